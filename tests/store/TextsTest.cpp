// Free texts (adding, hitting, moving within the page), page texts moved off
// their anchors, and the font and style of the text being worked on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "MeasureFixtures.h"
#include "engraving/PageTexts.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// Drives the store's text operations: free texts are added, typed into, hit, dragged and styled,
// and page texts are typed into, shifted by an offset and styled. Undo steps are counted
// throughout, since typing and dropping an empty text take none and a whole drag takes one. A drag
// must begin before it moves, because each move is measured from the origin kept in the store's
// input state. Style and font changes find their target in that same state, through selectedFree
// and editingText. The infinity below serves as a coordinate or size that a document cannot store.
constexpr double inf = std::numeric_limits<double>::infinity();

// Gives every text a new id, so two with the same words and place still differ; font and style
// stay unset.
FreeText freeTextOf(std::string text, std::int64_t page, double x, double y) {
    FreeText t;
    t.id = Uuid::make();
    t.text = std::move(text);
    t.page = page;
    t.x = x;
    t.y = y;
    return t;
}

// Follows one text from its addition to the end of its editing, first left empty, then filled.
TEST(AddFreeText, AddsAnEmptyTextBeingEditedThatGoesIfLeftEmpty) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, emptyTune(2));
    const Score before = s.score();
    s.addFreeText(1, {120.5, 300});
    ASSERT_EQ(s.score().freeTexts.size(), 1u);
    // A copy, because the list it comes from is emptied further down while its id and values are
    // still compared.
    const FreeText added = s.score().freeTexts[0];
    EXPECT_EQ(added.page, 1);
    EXPECT_EQ(added.x, 120.5);
    EXPECT_EQ(added.y, 300);
    EXPECT_EQ(added.text, "");
    EXPECT_FALSE(added.fontName);
    EXPECT_EQ(added.style, TextStyle{});
    // Adding both selects the text and opens it for editing, so the user can type at once.
    EXPECT_EQ(s.input.selectedFree(), added.id);
    EXPECT_EQ(s.input.editingFree(), added.id);
    EXPECT_TRUE(s.isEditingText());
    EXPECT_EQ(s.undoStack().size(), 1u);

    // Nothing was typed, so the text goes and the selection with it. The one undo step left is the
    // addition's, and undoing it gives the score from before.
    s.finishFreeEdit();
    EXPECT_TRUE(s.score().freeTexts.empty());
    EXPECT_FALSE(s.input.selectedFree());
    EXPECT_FALSE(s.isEditingText());
    EXPECT_EQ(s.undoStack().size(), 1u) << "the removal takes no snapshot of its own";
    s.undo();
    EXPECT_EQ(s.score(), before);

    // A text written meanwhile stays, selected.
    s.addFreeText(0, {10, 10});
    s.setFreeText(*s.input.editingFree(), "Bis");
    // Taken after the typing, so the comparison shows that ending the editing of a filled text
    // leaves the document untouched.
    Score written = s.score();
    s.finishFreeEdit();
    EXPECT_EQ(s.score(), written);
    EXPECT_EQ(s.input.selectedFree(), written.freeTexts[0].id);

    // A position a document cannot store adds nothing.
    for (const QPointF point : {QPointF(std::nan(""), 3), QPointF(4, inf)}) {
        // One bad coordinate is enough: in the first point only x is not a number, in the second
        // only y is infinite.
        s.addFreeText(0, point);
        EXPECT_EQ(s.score(), written);
    }
}

// Typing reaches the document at once without an undo step of its own: it
// closes no note-choice menu, and an undo takes it back with the step before.
TEST(TypedTexts, APageTextTakesWhatIsTypedWithoutAnUndoStep) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, scoreOf({{Pitch::c}}));
    const Score before = s.score();
    // Takes the one undo step of this part. Typing adds none, so the undo below removes the zoom
    // and all the typed texts together.
    s.setZoom(1.5);
    // Set after the zoom change, so that only the typing could close the menu.
    s.input.menuNoteID = noteAt(s.score(), 0, 0).id;
    for (const PageTextField field : PageTextFields::all) {
        // Different for each field, so a text written to the wrong field would not pass.
        const std::string typed = "Typed " + std::string(PageTextFields::key(field));
        // A new listener in each round, so that exactly one notification per typed text is
        // checked.
        Heard heard(s);
        s.setPageText(field, typed);
        EXPECT_EQ(PageTextFields::text(field, s.score()), typed);
        EXPECT_EQ(heard.fields, std::vector<FieldId>{DocumentField::score});
    }
    EXPECT_EQ(s.undoStack().size(), 1u);
    EXPECT_TRUE(s.input.menuNoteID());
    s.undo();
    EXPECT_EQ(s.score(), before);

    // With nothing to undo, the text typed stays.
    s.setPageText(PageTextField::title, "Reel");
    // The undo stack was emptied by the undo before, so there is no step for the typing to go back
    // with.
    s.undo();
    EXPECT_EQ(s.score().title, "Reel");
}

TEST(TypedTexts, AFreeTextTakesWhatIsTypedUnlessItIsGone) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, emptyTune(2));
    const Score before = s.score();
    s.addFreeText(1, {40, 50});
    // Copied out, because the id is used again after the undo has removed the text.
    const Uuid id = *s.input.editingFree();
    s.setFreeText(id, "Slow");
    // Each call passes the whole text and replaces the one before; it does not append.
    s.setFreeText(id, "Slow air");
    ASSERT_EQ(s.score().freeTexts.size(), 1u);
    EXPECT_EQ(s.score().freeTexts[0].text, "Slow air");
    EXPECT_EQ(s.undoStack().size(), 1u) << "the addition's snapshot covers the typing";
    s.undo();
    EXPECT_EQ(s.score(), before);

    // The text went (undone, deleted) while its editor was open.
    Heard heard(s);
    s.setFreeText(id, "Late");
    EXPECT_EQ(s.score(), before);
    // Assigning even an equal score would be heard, so a count of 0 shows that an unknown id leads
    // to no assignment at all.
    EXPECT_EQ(heard.count(DocumentField::score), 0);
}

TEST(FreeTextAt, TheLastAddedNonEmptyTextOfThePageWhoseBoxHoldsThePoint) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(1);
    // The same text twice, so that both boxes have one size.
    tune.freeTexts = {freeTextOf("Da capo", 0, 100, 200), freeTextOf("Da capo", 0, 110, 200),
                      freeTextOf("", 0, 300, 400), freeTextOf("Page two", 1, 300, 400)};
    openTune(s, tune);
    // The later of the two overlapping texts, at x 110. The first one, at x 100, is the fallback
    // where this box ends.
    const FreeText& upper = tune.freeTexts[1];
    // Measured rather than written as numbers, because the size depends on the fonts at hand.
    const QSizeF size = FreeTexts::textSize(upper);
    // The box is centred on y with 2 to spare above and below, and reaches 4 beyond the text on
    // both sides. A text measuring 40 by 16 at (110, 200) would have a box from 106 to 154 across
    // and from 190 to 210 down.
    const double top = upper.y - size.height() / 2 - 2;
    const double right = upper.x - 4 + size.width() + 8;
    struct Case {
        const char* name;
        QPointF point;
        std::int64_t page;
        // An index into the tune's free texts, or nothing where no text should be found. The top
        // edge belongs to the box, the bottom and right edges do not.
        std::optional<std::size_t> hit;
    };
    const Case cases[] = {
        {"where both overlap the last added wins", {112, 200}, 0, 1},
        {"3 left of its x", {110 - 3, 200}, 0, 1},
        {"5 left of its x: the other one", {110 - 5, 200}, 0, 0},
        {"5 left of the first one", {100 - 5, 200}, 0, std::nullopt},
        {"on the top edge", {115, top}, 0, 1},
        {"on the bottom edge", {115, top + size.height() + 4}, 0, std::nullopt},
        {"just inside the right edge", {right - 0.01, 200}, 0, 1},
        {"on the right edge", {right, 200}, 0, std::nullopt},
        {"an empty text is never hit", {300, 400}, 0, std::nullopt},
        {"the text of another page", {302, 400}, 1, 3},
        {"not a number", {std::nan(""), 200}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FreeText> found = s.freeText(c.point, c.page);
        ASSERT_EQ(found.has_value(), c.hit.has_value());
        if (found) {
            // The store returns a copy of the text, equal in every field including its id.
            EXPECT_EQ(*found, tune.freeTexts[*c.hit]);
        }
    }
}

TEST(MoveFree, FollowsTheDragWithinThePageBox) {
    struct Case {
        const char* name;
        bool landscape;
        double zoom;
        // Measured from where the drag began, in the same units as the position: (100, 50) moved
        // by (20.5, -10) gives (120.5, 40).
        QSizeF translation;
        QPointF at;
    };
    // From (100, 50). Portrait at 0.75: 555 / 0.75 = 740 across, 822 / 0.75 = 1096 down.
    const Case cases[] = {
        {"inside", false, 0.75, {20.5, -10}, {120.5, 40}},
        {"beyond the right edge of a portrait page", false, 0.75, {5000, 0}, {740, 50}},
        {"above and left of the page", false, 0.75, {-500, -500}, {0, 0}},
        {"below a landscape page at zoom 1", true, 1, {0, 5000}, {100, 575}},
        {"zoom 0 counts as the default", false, 0, {5000, 5000}, {740, 1096}},
        {"a negative zoom counts as the default", false, -2, {5000, 0}, {740, 50}},
        {"a zoom that is not a number counts as the default", false, std::nan(""), {5000, 0}, {740, 50}},
        {"an infinite translation stops at the edge", false, 0.75, {inf, -inf}, {740, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score tune = emptyTune(1);
        tune.landscape = c.landscape;
        tune.zoom = c.zoom;
        tune.freeTexts = {freeTextOf("Fine", 0, 100, 50)};
        openTune(s, tune);
        const Uuid id = tune.freeTexts[0].id;
        s.beginFreeDrag(id);
        EXPECT_EQ(s.input.freeDragOrigin, QPointF(100, 50));
        // A first small move shows that moves do not add up: if they did, the inside case would
        // end at (121.5, 41).
        s.moveFree(id, {1, 1});
        s.moveFree(id, c.translation);
        EXPECT_EQ(QPointF(s.score().freeTexts[0].x, s.score().freeTexts[0].y), c.at);
        EXPECT_EQ(s.undoStack().size(), 1u) << "one snapshot for the whole drag";
        s.undo();
        // Only the free texts are compared, because one case has a zoom that is not a number, and
        // such a value never equals itself.
        EXPECT_EQ(s.score().freeTexts, tune.freeTexts);
    }
}

TEST(MoveFree, WithoutADragOrATextNothingMoves) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(1);
    tune.freeTexts = {freeTextOf("Fine", 0, 100, 50)};
    openTune(s, tune);
    const Uuid id = tune.freeTexts[0].id;
    s.moveFree(id, {10, 10});  // no origin
    // An id that belongs to no text sets no origin, so moves after it have nothing to start from.
    s.beginFreeDrag(Uuid::make());
    EXPECT_FALSE(s.input.freeDragOrigin);
    // Set by hand so that the moves below get past the missing origin and are refused for their
    // own reasons.
    s.input.freeDragOrigin = QPointF(0, 0);
    s.moveFree(Uuid::make(), {10, 10});
    s.moveFree(id, {std::nan(""), 10});
    // The y here is infinity minus infinity, which is not a number. An infinite x alone would stop
    // at the page edge, but a single coordinate that is not a number refuses the whole move.
    s.moveFree(id, {inf, -inf + inf});
    EXPECT_EQ(s.score(), tune);
    // A refused move or drag start takes no undo step either.
    EXPECT_TRUE(s.undoStack().empty());
}

TEST(MoveField, KeepsThePageTextsOffsetAndDropsItBackOnTheAnchor) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(1);
    // Offsets are stored under the field's key and count from the place the layout gives the text,
    // not from the page corner.
    tune.textOffsets["composer"] = {10, -5};
    openTune(s, tune);

    s.beginFieldDrag(PageTextField::composer);
    EXPECT_EQ(s.input.fieldDragOrigin, QSizeF(10, -5));
    // 10 + 2000 = 2010 and -5 + 3 = -2. Unlike a free text, a page text is not held within the
    // page box.
    s.moveField(PageTextField::composer, {2000, 3});
    EXPECT_EQ(s.score().textOffsets.at("composer"), (TextOffset{2010, -2})) << "no limit";
    // With no edge to stop at, an infinite move is refused and the last offset stays.
    s.moveField(PageTextField::composer, {inf, 0});
    EXPECT_EQ(s.score().textOffsets.at("composer"), (TextOffset{2010, -2})) << "a document cannot store it";
    // From the origin (10, -5) this comes to exactly (0, 0), and the entry is removed instead of
    // being stored as zero.
    s.moveField(PageTextField::composer, {-10, 5});
    EXPECT_FALSE(s.score().textOffsets.contains("composer"));
    EXPECT_EQ(s.undoStack().size(), 1u);
    s.undo();
    EXPECT_EQ(s.score(), tune);

    // A field without an offset starts from (0, 0); without an origin nothing moves.
    s.beginFieldDrag(PageTextField::footerLeft);
    EXPECT_EQ(s.input.fieldDragOrigin, QSizeF(0, 0));
    // Without the origin a move does nothing, even though beginFieldDrag has been called.
    s.input.fieldDragOrigin = std::nullopt;
    s.moveField(PageTextField::footerLeft, {4, 4});
    EXPECT_FALSE(s.score().textOffsets.contains("footerLeft"));
}

// The text styled: the selected free text, else the page text being edited.
struct StyleTarget {
    const char* name;
    bool freeText;
    std::optional<PageTextField> field;
};

// Sets both fields every time, clearing the one not wanted, so a target never mixes with an
// earlier one. The score must hold at least one free text when that is the target.
void aim(ScoreStore& s, const StyleTarget& target) {
    s.input.selectedFree = target.freeText ? std::optional(s.score().freeTexts.at(0).id) : std::nullopt;
    s.input.editingText = target.field ? std::optional(PageTextTarget{*target.field, 0}) : std::nullopt;
}

// The free text has a font and italic but no size, and the tune type has a font but no style
// entry, so what is missing must come from the defaults.
Score styledTune() {
    Score tune = emptyTune(1);
    FreeText text = freeTextOf("Fine", 0, 10, 10);
    text.fontName = "Georgia";
    text.style.italic = true;
    tune.freeTexts = {text};
    tune.textFonts["tuneType"] = "Optima";
    return tune;
}

TEST(ActiveTextStyle, ReadsTheSelectedFreeTextElseTheEditedPageText) {
    struct Case {
        StyleTarget target;
        // Empty when neither a free text nor a page text is the target.
        std::optional<ActiveTextStyle> style;
    };
    const Case cases[] = {
        {{"free text: absent size reads 14", true, std::nullopt},
         ActiveTextStyle{"Georgia", 14, false, true}},
        {{"the free text wins over the page text", true, PageTextField::title},
         ActiveTextStyle{"Georgia", 14, false, true}},
        {{"title: 22 bold", false, PageTextField::title}, ActiveTextStyle{std::nullopt, 22, true, false}},
        {{"tune type: its font, 12 italic", false, PageTextField::tuneType},
         ActiveTextStyle{"Optima", 12, false, true}},
        {{"nothing", false, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.name);
        StoreFixture f;
        openTune(*f.store, styledTune());
        // Runs after the tune is open, because it takes the id of the tune's first free text.
        aim(*f.store, c.target);
        EXPECT_EQ(f.store->activeTextStyle(), c.style);
    }
    StoreFixture f;
    openTune(*f.store, styledTune());
    f.store->input.selectedFree = Uuid::make();  // gone: the page text is styled
    f.store->input.editingText = PageTextTarget{PageTextField::composer, 0};
    // Composer has neither font nor style entry here, so its plain default of 12 shows, and not
    // the free text's Georgia.
    EXPECT_EQ(f.store->activeTextStyle(), (ActiveTextStyle{std::nullopt, 12, false, false}));
}

TEST(SetTextStyle, AppliesTheChangeToTheTargetsStyle) {
    struct Case {
        StyleTarget target;
        // Applied in order, each with an undo step of its own, a reset included.
        std::vector<TextStyleChange> changes;
        // Holds only what was changed explicitly; an unset member falls back to the field's
        // default, and no value means the field has no entry.
        std::optional<TextStyle> pageStyle;  // the entry of the field afterwards
        TextStyle freeStyle;                 // the free text's style afterwards
        std::optional<ActiveTextStyle> shown;
    };
    // The style the free text starts with, expected unchanged wherever a page text is the target.
    const TextStyle italic{std::nullopt, std::nullopt, true};
    // A toggle is given the value now shown and stores its opposite. The title is bold by default,
    // so false has to be stored: an unset member would show bold again. A reset empties the style
    // but leaves the font, so the free text stays in Georgia while its size goes back to 14.
    const Case cases[] = {
        {{"size 18 on the tune type: it stays italic", false, PageTextField::tuneType},
         {TextStyleChanges::size(18)},
         TextStyle{18, std::nullopt, std::nullopt},
         italic,
         ActiveTextStyle{"Optima", 18, false, true}},
        {{"bold toggled on the title stores false", false, PageTextField::title},
         {TextStyleChanges::boldToggled(true)},
         TextStyle{std::nullopt, false, std::nullopt},
         italic,
         ActiveTextStyle{std::nullopt, 22, false, false}},
        {{"size then reset: the entry goes", false, PageTextField::composer},
         {TextStyleChanges::size(20), TextStyleChanges::reset()},
         std::nullopt,
         italic,
         ActiveTextStyle{std::nullopt, 12, false, false}},
        {{"italic toggled on the free text", true, std::nullopt},
         {TextStyleChanges::italicToggled(true)},
         std::nullopt,
         TextStyle{std::nullopt, std::nullopt, false},
         ActiveTextStyle{"Georgia", 14, false, false}},
        {{"reset on the free text", true, PageTextField::title},
         {TextStyleChanges::size(30), TextStyleChanges::reset()},
         std::nullopt,
         TextStyle{},
         ActiveTextStyle{"Georgia", 14, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, styledTune());
        aim(s, c.target);
        for (const TextStyleChange& change : c.changes) s.setTextStyle(change);
        // A target without a page text looks up the title, which must then have no entry.
        const std::string key(PageTextFields::key(c.target.field.value_or(PageTextField::title)));
        const auto entry = s.score().textStyles.find(key);
        EXPECT_EQ(entry == s.score().textStyles.end() ? std::nullopt : std::optional(entry->second),
                  c.pageStyle);
        EXPECT_EQ(s.score().freeTexts[0].style, c.freeStyle);
        EXPECT_EQ(s.activeTextStyle(), c.shown);
        EXPECT_EQ(s.undoStack().size(), c.changes.size());
    }
}

TEST(TextStyleOperations, WithoutATargetOrWithASizeThatIsNotANumberChangeNothing) {
    const std::pair<const char*, std::function<void(ScoreStore&)>> cases[] = {
        {"style without a target", [](ScoreStore& s) { s.setTextStyle(TextStyleChanges::size(18)); }},
        {"font without a target", [](ScoreStore& s) { s.setTextFont("Georgia"); }},
        {"a size that is not a number on a page text",
         [](ScoreStore& s) {
             // A valid target is set first, so the size alone is the reason for the refusal.
             s.input.editingText = PageTextTarget{PageTextField::title, 0};
             s.setTextStyle(TextStyleChanges::size(std::nan("")));
         }},
        {"an infinite size on a free text",
         [](ScoreStore& s) {
             s.input.selectedFree = s.score().freeTexts[0].id;
             s.setTextStyle(TextStyleChanges::size(inf));
         }},
    };
    for (const auto& [name, operation] : cases) {
        SCOPED_TRACE(name);
        StoreFixture f;
        openTune(*f.store, styledTune());
        const Score before = f.store->score();
        operation(*f.store);
        EXPECT_EQ(f.store->score(), before);
        // The check comes before the snapshot, so a refused change leaves no undo step that would
        // seem to do nothing.
        EXPECT_TRUE(f.store->undoStack().empty());
    }
}

TEST(SetTextFont, SetsOrClearsTheTargetsFont) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, styledTune());
    s.input.editingText = PageTextTarget{PageTextField::tuneType, 0};
    // No font means the entry is removed, and the tune type goes back to its default font.
    s.setTextFont(std::nullopt);
    EXPECT_FALSE(s.score().textFonts.contains("tuneType"));
    s.setTextFont("Didot");
    EXPECT_EQ(s.score().textFonts.at("tuneType"), "Didot");
    // editingText still names the tune type, but a selected free text comes first, so the next
    // call clears that text's font and "Didot" stays.
    s.input.selectedFree = s.score().freeTexts[0].id;
    s.setTextFont(std::nullopt);
    EXPECT_FALSE(s.score().freeTexts[0].fontName);
    EXPECT_EQ(s.score().textFonts.at("tuneType"), "Didot");
    // One step for each of the three font changes; choosing the target takes none.
    EXPECT_EQ(s.undoStack().size(), 3u);
}

}  // namespace
}  // namespace skerrowin::store_test
