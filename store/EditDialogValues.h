#pragma once

#include <cstdint>
#include <string>

#include "model/Pitch.h"
#include "store/Published.h"

namespace skerrowin {

// The published fields of a store's EditDialogValues, as its subscribers
// hear them.
enum class DialogField : std::uint8_t {
    showPickup,
    showInsert,
    showAddLine,
    addLineChoice,
    showSpacing,
    showPrintMargins,
    showArrange,
    arrangePerLine,
    spacingValue,
    showTopMargin,
    topMarginValue,
    showCloseRepeat,
    showOpenRepeat,
    openCount,
    openSignOnly,
    closeText,
    closeCount,
    closeKind,
    insertAfter,
    insertCount,
    pickupValue,
    pickupDotted,
    pickupEverySection,
};
constexpr FieldGroup fieldGroup(DialogField) { return storeGroup(StoreGroup::dialogs); }

// The edit dialogs of a store (ScoreStore::dialogs): each show... flag
// presents its dialog while true; the dialogs bind the values, and the
// store's confirming operations read them.
struct EditDialogValues {
private:
    // Declared first: every published field below reports to it.
    StoreNotifier& notifier_;

public:
    explicit EditDialogValues(StoreNotifier& notifier) : notifier_(notifier) {}
    EditDialogValues(const EditDialogValues&) = delete;
    EditDialogValues& operator=(const EditDialogValues&) = delete;

    Published<bool> showPickup{notifier_, DialogField::showPickup, false};
    Published<bool> showInsert{notifier_, DialogField::showInsert, false};
    Published<bool> showAddLine{notifier_, DialogField::showAddLine, false};
    // 0 before the selected system, 1 after it, 2 at the end.
    Published<std::int64_t> addLineChoice{notifier_, DialogField::addLineChoice, 1};
    Published<bool> showSpacing{notifier_, DialogField::showSpacing, false};
    Published<bool> showPrintMargins{notifier_, DialogField::showPrintMargins, false};
    Published<bool> showArrange{notifier_, DialogField::showArrange, false};
    Published<std::int64_t> arrangePerLine{notifier_, DialogField::arrangePerLine, 4};
    Published<double> spacingValue{notifier_, DialogField::spacingValue, 0};
    Published<bool> showTopMargin{notifier_, DialogField::showTopMargin, false};
    Published<double> topMarginValue{notifier_, DialogField::topMarginValue, 0};
    Published<bool> showCloseRepeat{notifier_, DialogField::showCloseRepeat, false};
    Published<bool> showOpenRepeat{notifier_, DialogField::showOpenRepeat, false};
    Published<std::int64_t> openCount{notifier_, DialogField::openCount, 8};
    Published<bool> openSignOnly{notifier_, DialogField::openSignOnly, false};
    Published<std::string> closeText{notifier_, DialogField::closeText, "2."};
    Published<std::int64_t> closeCount{notifier_, DialogField::closeCount, 1};
    // 0 end repeat, 1 first-time ending, 2 second-time ending, 3 both
    // endings, 4 in-measure variant.
    Published<std::int64_t> closeKind{notifier_, DialogField::closeKind, 0};
    Published<bool> insertAfter{notifier_, DialogField::insertAfter, false};
    Published<std::int64_t> insertCount{notifier_, DialogField::insertCount, 1};
    Published<Value> pickupValue{notifier_, DialogField::pickupValue, Value::quarter};
    Published<bool> pickupDotted{notifier_, DialogField::pickupDotted, false};
    Published<bool> pickupEverySection{notifier_, DialogField::pickupEverySection, false};
};

}  // namespace skerrowin
