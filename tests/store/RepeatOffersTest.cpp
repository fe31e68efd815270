// The store's rule of the end-repeat kinds, which the dialog, the edit-script
// runner and closeRepeat() all read: which kinds there are, which the
// selection allows, and the label each writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "store/RepeatOffers.h"

namespace skerrowin {
namespace {

// The dialog shows a button for every kind, in this order, and asks each
// whether the selection allows it; the edit-script runner asks the same.
TEST(RepeatOffers, OffersTheKindsTheSelectionAllows) {
    EXPECT_EQ(RepeatOffers::allEndRepeatKinds(), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    struct Case {
        std::size_t selected;
        bool canMakeTail;
        std::vector<std::int64_t> kinds;
    };
    const Case cases[] = {
        {1, false, {0, 1, 2}},      {0, false, {0, 1, 2}},   {2, false, {0, 1, 2, 3}},
        {3, false, {0, 1, 2, 3}},   {0, true, {0, 1, 2, 4}}, {1, true, {0, 1, 2, 4}},
        {2, true, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " measures, tail " << c.canMakeTail);
        EXPECT_EQ(RepeatOffers::canSplitIntoEndings(c.selected), c.selected >= 2);
        for (std::int64_t kind = -1; kind <= 5; ++kind) {
            const bool listed = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(RepeatOffers::isOffered(kind, c.selected, c.canMakeTail), listed) << kind;
        }
    }
}

TEST(RepeatOffers, EachKindHasItsTextAndOtherNumbersAreNoKind) {
    struct Case {
        std::int64_t kind;
        bool isKind;
        const char* text;
    };
    const Case cases[] = {
        {0, true, ""},
        {1, true, "1."},
        {2, true, "2."},
        {3, true, ""},
        {4, true, ""},
        {5, false, ""},
        {-1, false, ""},
        {std::numeric_limits<std::int64_t>::min(), false, ""},
        {std::numeric_limits<std::int64_t>::max(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(RepeatOffers::isEndRepeatKind(c.kind), c.isKind);
        EXPECT_EQ(RepeatOffers::textForKind(c.kind), c.text);
    }
}

}  // namespace
}  // namespace skerrowin
