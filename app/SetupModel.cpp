#include "app/SetupModel.h"

#include <algorithm>

namespace skerrowin {

SetupModel::SetupModel(std::string language) : language_(std::move(language)) {}

void SetupModel::assign(NewTuneSetup values) {
    values_ = std::move(values);
    announce();
}

void SetupModel::announce() {
    // A copy: an observer may add or remove observers while being told.
    const auto observers = observers_;
    for (const auto& [id, observer] : observers) {
        const bool stillThere = std::any_of(observers_.begin(), observers_.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) observer();
    }
}

SetupModel::ObserverId SetupModel::observe(std::function<void()> observer) {
    observers_.emplace_back(nextId_, std::move(observer));
    return nextId_++;
}

void SetupModel::stopObserving(ObserverId id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const auto& entry) { return entry.first == id; }),
                     observers_.end());
}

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
