// Notation size, orientation, staff spacing, top margin and footer: stored
// as given, one undo step per change, and any value drawn and exported.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Downstream.h"
#include "MeasureFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/engraving/RichTune.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// Page settings are changed through the store and compared with the score that results. Zoom,
// staff spacing and top margin share one table of setters and score fields, which drives both the
// undo test and the test with unusable numbers, so a new numeric setting needs only a new row
// there. Orientation and footer are switches and have checks of their own.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Pairs the way a setting is changed with the member of Score it ends up in. The pointer to member
// lets one loop read whichever field the row names.
struct Setting {
    const char* name;
    std::function<void(ScoreStore&, double)> set;
    double Score::*field;
};

const Setting settings[] = {
    {"zoom", [](ScoreStore& s, double v) { s.setZoom(v); }, &Score::zoom},
    {"staff spacing",
     [](ScoreStore& s, double v) {
         // The apply call takes no argument and reads the dialog's value, so the value has to be
         // written first.
         s.dialogs.spacingValue = v;
         s.applySpacing();
     },
     &Score::systemGap},
    {"top margin",
     [](ScoreStore& s, double v) {
         s.dialogs.topMarginValue = v;
         s.applyTopMargin();
     },
     &Score::topOffset},
};

TEST(PageSettings, ChangedValuesTakeOneUndoStepEqualOnesNone) {
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, scoreOf({{Pitch::c}}));
        const Score before = s.score();
        setting.set(s, before.*setting.field);
        EXPECT_TRUE(s.undoStack().empty());
        setting.set(s, 250);  // beyond any dialog's slider: stored as typed
        EXPECT_EQ(s.score().*setting.field, 250);
        // Setting 250 a second time changes nothing, so the stack must still hold the single step
        // of the first time.
        setting.set(s, 250);
        EXPECT_EQ(s.undoStack().size(), 1u);
        s.undo();
        EXPECT_EQ(s.score(), before);

        // The score itself stays in the store and only the flag is cleared, so the setter must go
        // by the flag and leave the old score alone.
        StoreTestAccess::setHasScore(s, false);
        setting.set(s, 3);
        EXPECT_EQ(s.score(), before);
    }

    StoreFixture f;
    ScoreStore& s = *f.store;
    s.setLandscape(true);
    EXPECT_FALSE(s.score().landscape);  // no tune
    openTune(s, scoreOf({{Pitch::c}}));
    // The tune opened is portrait already, so this equals the current state and must not add an
    // undo step.
    s.setLandscape(false);
    EXPECT_TRUE(s.undoStack().empty());
    s.setLandscape(true);
    EXPECT_TRUE(s.score().landscape);
    s.undo();
    EXPECT_FALSE(s.score().landscape);
}

TEST(PageSettings, FooterSwitchedOnOpensTheLeftFooterOfTheFirstPage) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    s.toggleFooter();
    // The footer of a store without a tune starts switched on, so a toggle that took effect would
    // show up here as false.
    EXPECT_TRUE(s.score().footerEnabled);  // no tune: nothing
    Score tune = scoreOf({{Pitch::c}});
    tune.footerEnabled = false;
    openTune(s, tune);
    s.toggleFooter();
    EXPECT_TRUE(s.score().footerEnabled);
    EXPECT_EQ(s.input.editingText(), (PageTextTarget{PageTextField::footerLeft, 0}));

    // Another field on another page is being edited now. Switching the footer off ends that
    // editing too, not only editing in a footer.
    s.input.editingText = PageTextTarget{PageTextField::title, 2};
    s.toggleFooter();
    EXPECT_FALSE(s.score().footerEnabled);
    EXPECT_FALSE(s.input.editingText());
    // Two toggles made two steps, so two undos are needed to get back to the tune as opened.
    s.undo();
    s.undo();
    EXPECT_EQ(s.score(), tune);
}

TEST(PageSettings, UnusableValuesAreStoredAndEverythingDownstreamCopes) {
    // With 3 settings, 2 orientations and 6 values this makes 36 runs, each on a fresh store so
    // that one odd value cannot affect the next run.
    const double values[] = {0, -5, -1e300, nan, inf, -inf};
    for (const Setting& setting : settings)
        for (bool landscape : {false, true})
            for (double value : values) {
                SCOPED_TRACE(std::string(setting.name) + " " + std::to_string(value) +
                             (landscape ? " landscape" : " portrait"));
                StoreFixture f;
                ScoreStore& s = *f.store;
                openTune(s, drawing_test::richTune(landscape));
                setting.set(s, value);
                const double stored = s.score().*setting.field;
                // NaN is not equal to itself, so a stored NaN has to be recognised with isnan.
                EXPECT_TRUE(stored == value || (std::isnan(stored) && std::isnan(value)));
                useEverywhere(s.score());
            }
}

}  // namespace
}  // namespace skerrowin::store_test
