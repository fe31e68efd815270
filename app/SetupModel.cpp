#include "app/SetupModel.h"

#include <algorithm>

namespace skerrowin {

SetupModel::SetupModel(std::string language) : language_(std::move(language)) {}

void SetupModel::assign(NewTuneSetup values) {
    values_ = std::move(values);
    announce();
}

void SetupModel::announce() { observers_.tell({}); }

SetupRefusal refusalOf(const NewTuneSetup& values) {
    if (values.tune != TuneTemplate::custom) return SetupRefusal::none;
    // Counts below 1 are built as one measure; only a count beyond the
    // largest tune is refused.
    if (values.measures > NewTuneSetup::maxMeasures) return SetupRefusal::measures;
    const auto& offered = TimeSignature::all();
    if (std::find(offered.begin(), offered.end(), values.time) == offered.end()) return SetupRefusal::time;
    return SetupRefusal::none;
}

}  // namespace skerrowin
