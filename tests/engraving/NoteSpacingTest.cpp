#include <gtest/gtest.h>

#include <thread>

#include "LayoutFixtures.h"
#include "engraving/ScoreLayout.h"

namespace skerrowin {
namespace {

using test::note;

// Sets the previous pitch the rules read, as Score::refreshContext would.
Note after(Note n, std::optional<Pitch> previous) {
    n.prevPitch = previous;
    return n;
}

TEST(NoteSpacing, SlotWidths) {
    Note threeGraces = note(Pitch::c, Value::half, false, Ornament::grip);  // G, D, G
    ASSERT_EQ(threeGraces.graces().size(), 3u);
    const struct {
        const char* name;
        Note n;
        double width;
    } cases[] = {
        {"quarter", note(Pitch::b, Value::quarter), 32},
        {"dotted quarter", note(Pitch::b, Value::quarter, true), 38},
        {"whole", note(Pitch::b, Value::whole), 56},
        {"dotted half", note(Pitch::b, Value::half, true), 50},
        {"thirty-second", note(Pitch::b, Value::thirtysecond), 32},
        {"half with a grip", threeGraces, 7.5 * 3 + 32 + 12},
        {"eighth with a G gracenote", note(Pitch::d, Value::eighth, false, Ornament::graceG), 39.5},
        {"G D E: no gracenotes of its own", note(Pitch::d, Value::eighth, false, Ornament::gde), 32},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ScoreLayout::slotWidth(c.n), c.width) << c.name;
}

TEST(NoteSpacing, GraceToHead) {
    const struct {
        Note n;
        double distance;
    } cases[] = {
        {note(Pitch::b, Value::quarter), 0},
        {note(Pitch::b, Value::quarter, false, Ornament::graceD), 15},
        {after(note(Pitch::d, Value::quarter, false, Ornament::strike), Pitch::d), 15},
        {after(note(Pitch::c, Value::quarter, false, Ornament::fullStrike), Pitch::e), 15},
        {note(Pitch::b, Value::quarter, false, Ornament::freeGrace), 15},
        // Doublings: last gracenote above the note 11, at or below 12.
        {note(Pitch::c, Value::quarter, false, Ornament::doubling), 11},                           // G c d
        {after(note(Pitch::highA, Value::quarter, false, Ornament::doubling), Pitch::highA), 12},  // [G]
        {after(note(Pitch::highG, Value::quarter, false, Ornament::doubling), Pitch::highA), 12},  // [F]
        // Others: two or more steps above 7, one step 11, at or below 12.
        {note(Pitch::lowA, Value::quarter, false, Ornament::taorluath), 7},                        // G D G E
        {after(note(Pitch::d, Value::quarter, false, Ornament::throwD), Pitch::lowG), 12},         // D C
        {note(Pitch::b, Value::quarter, false, Ornament::grip), 12},                               // G D G
        {after(note(Pitch::b, Value::quarter, false, Ornament::darado), Pitch::lowG), 12},         // D G C G
        {note(Pitch::lowA, Value::quarter, false, Ornament::birl4), 12},                           // A G A G
        {after(note(Pitch::e, Value::quarter, false, Ornament::halfDoubling), Pitch::highG), 11},  // E F
        // A doubling keeps 11 however far above its last gracenote stands,
        // where any other embellishment would close in to 7.
        {note(Pitch::lowG, Value::quarter, false, Ornament::doubling), 11},                        // G g d
        {after(note(Pitch::highG, Value::quarter, false, Ornament::doubling), Pitch::highG), 12},  // G F
        {note(Pitch::b, Value::quarter, false, Ornament::highADoubling), 7},  // A b d: exactly two steps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.n.ornament)) + " on " + std::string(caseName(c.n.pitch)) +
                     " after " + (c.n.prevPitch ? std::string(caseName(*c.n.prevPitch)) : "nothing"));
        EXPECT_EQ(Metrics::graceToHead(c.n), c.distance);
    }
}

TEST(NoteSpacing, AlignedMinimums) {
    const Note dotted = note(Pitch::b, Value::eighth, true);
    const Note doubling = note(Pitch::c, Value::sixteenth, false, Ornament::doubling);  // 3 graces, 11
    const ScoreLayout::AlignedMinimums plain = ScoreLayout::alignedMinimums(test::quarters(3));
    EXPECT_EQ(plain.first, 8);
    EXPECT_EQ(plain.gaps, (std::vector<double>{0, 16, 16}));
    const ScoreLayout::AlignedMinimums mixed = ScoreLayout::alignedMinimums({doubling, dotted, doubling});
    EXPECT_EQ(mixed.first, 11 + 15 + 5);
    EXPECT_EQ(mixed.gaps, (std::vector<double>{0, 16, 16 + 11 + 15 + 6}));
    EXPECT_EQ(ScoreLayout::alignedMinimums({}).first, 8);
}

TEST(NoteSpacing, HeadsByDurationWorkedExamples) {
    struct Case {
        const char* name;
        std::vector<Note> notes;
        double left, right;
        std::int64_t missing;
        std::vector<double> heads;
    };
    const Note whole = note(Pitch::b, Value::whole);
    std::vector<Note> triplet = {note(Pitch::b, Value::eighth), note(Pitch::c, Value::eighth),
                                 note(Pitch::d, Value::eighth), note(Pitch::e, Value::quarter)};
    for (int i = 0; i < 3; ++i) triplet[i].triplet = Uuid::make();
    const Case cases[] = {
        {"four quarters", test::quarters(4), 100, 300, 0, {108, 158, 208, 258}},
        {"three quarters, a quarter missing", test::quarters(3), 100, 300, 8, {108, 162, 216}},
        {"a lone full note stands midway", {whole}, 100, 300, 0, {(108 + 300) / 2.0}},
        {"a lone note of a short measure does not", {note(Pitch::b, Value::half)}, 100, 300, 16, {108}},
        // Fixed 30, spare 162, total 32.
        {"a dotted last note closes with 14 instead of 8",
         {test::quarter(), note(Pitch::c, Value::half, true)},
         100,
         300,
         0,
         {108, 108 + 16 + 8 * 162 / 32.0}},
        // Gaps 0, 16, 16, 16 and the closing 8: fixed 56; room 192; spare 136; total 8 + 8 = 16.
        {"triplet eighths weigh 8/3 each: three of them share what one quarter does",
         triplet,
         100,
         300,
         0,
         {108, 108 + 16 + 136 / 6.0, 108 + 32 + 136 / 3.0, 108 + 48 + 136 / 2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto heads = ScoreLayout::alignedHeads(c.notes, c.left, c.right, c.missing);
        ASSERT_TRUE(heads.has_value());
        ASSERT_EQ(heads->size(), c.heads.size());
        for (std::size_t i = 0; i < c.heads.size(); ++i) EXPECT_NEAR((*heads)[i], c.heads[i], 1e-9);
    }
}

TEST(NoteSpacing, HeadsByDurationSqueezeOrGiveUp) {
    // Too little room: the fixed gaps shrink in proportion, no spare is shared.
    const auto squeezed = ScoreLayout::alignedHeads(test::quarters(4), 0, 36, 0);
    ASSERT_TRUE(squeezed.has_value());
    EXPECT_EQ(*squeezed, (std::vector<double>{8, 16, 24, 32}));  // room 28 of 56
    EXPECT_FALSE(ScoreLayout::alignedHeads({}, 0, 300, 0).has_value());
    EXPECT_FALSE(
        ScoreLayout::alignedHeads(test::quarters(2), 100, 108, 0).has_value());  // right not past start
    // No weight at all: nothing to share by (a negative missing cancels the notes).
    EXPECT_FALSE(ScoreLayout::alignedHeads(test::quarters(2), 0, 300, -16).has_value());
}

TEST(NoteSpacing, SpareFreeGraceSlot) {
    Note free = note(Pitch::b, Value::quarter, false, Ornament::freeGrace);
    free.gracePitch = Pitch::e;
    free.moreGraces = std::vector<Pitch>{Pitch::d};  // two gracenotes
    const LayoutOptions spare{.spareFreeGrace = true};
    EXPECT_EQ(ScoreLayout::slotWidth(free), 7.5 * 2 + 32);
    EXPECT_EQ(ScoreLayout::slotWidth(free, spare), 7.5 * 3 + 32);
    EXPECT_EQ(ScoreLayout::slotWidth(note(Pitch::b, Value::quarter, false, Ornament::graceG), spare), 39.5);
    EXPECT_EQ(ScoreLayout::alignedMinimums({free}).first, 15 + 7.5 + 5);
    EXPECT_EQ(ScoreLayout::alignedMinimums({free}, spare).first, 15 + 15 + 5);
    EXPECT_EQ(Metrics::graceToHead(free), 15);  // the spare slot is not a gracenote
}

TEST(NoteSpacing, SpareSlotMovesTheGracenotesLeftInALayout) {
    Note free = note(Pitch::b, Value::quarter, false, Ornament::freeGrace);
    free.gracePitch = Pitch::e;
    free.moreGraces = std::vector<Pitch>{Pitch::d};
    const Score score = test::tune(2, 4, {test::measure({free, test::quarter()})});
    const auto graceXs = [&](bool spare) {
        const ScoreLayout layout = ScoreLayout::make(score, 740, {.spareFreeGrace = spare});
        const LayoutNote& n = layout.systems.at(0).measures.at(0).notes.at(0);
        const std::vector<double> expected = spare ? std::vector<double>{n.x - 15 - 15, n.x - 15 - 7.5}
                                                   : std::vector<double>{n.x - 15 - 7.5, n.x - 15};
        EXPECT_EQ(n.graceXs, expected) << (spare ? "with" : "without") << " the spare slot";
        return n.graceXs;
    };
    const std::vector<double> plain = graceXs(false);
    const std::vector<double> spared = graceXs(true);
    // Runs at the same time on two threads, one with the slot and one
    // without, each space by their own options.
    std::vector<double> fromThread;
    std::thread other([&] { fromThread = graceXs(true); });
    EXPECT_EQ(graceXs(false), plain);
    other.join();
    EXPECT_EQ(fromThread, spared);
}

}  // namespace
}  // namespace skerrowin
