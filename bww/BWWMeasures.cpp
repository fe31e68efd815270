// Closing the measure under construction at a barline.

#include <utility>

#include "bww/BWWReader.h"

namespace skerrowin {

void BWWReader::finishMeasure(bool repeatEnd, std::optional<Barline> barline) {
    if (notes_.empty() && !repeatEnd) return;
    holdHeaders();
    Measure measure(std::move(notes_));
    notes_.clear();
    measure.repeatStart = repeatStart_;
    measure.repeatEnd = repeatEnd;
    measure.barline = barline;
    // The measure carries the ending as it was before this barline ended it.
    measure.ending = ending_;
    if (ending_ != 0) measure.endingText = std::exchange(endingText_, std::nullopt);
    measures_.push_back(std::move(measure));

    variant_ = 0;
    if (endingStops_) {
        setEnding(0, std::nullopt);
        endingStops_ = false;
    }
    if (partStart_) partStarts_.insert(measures_.size() - 1);
    partStart_ = false;
    // A first ending closes at its repeat sign, a later one also at a double barline.
    if ((ending_ == 1 && repeatEnd) || (ending_ >= 2 && (repeatEnd || barline == Barline::double_)))
        setEnding(0, std::nullopt);
    repeatStart_ = false;
    if (tripletStart_) {
        ignoreReason("terzina interrotta da una stanghetta");
        tripletStart_.reset();
    }
}

}  // namespace skerrowin
