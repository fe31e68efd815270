// Beam groups, stems, beams, flags, gracenotes, heads and triplet marks of
// one measure, checked as numbers on the recording canvas. Hand-made systems:
// top T = 100, B = 178, heads at x = 60, 120, 180, ...
#include <gtest/gtest.h>

#include "DrawingFixtures.h"
#include "engraving/BeamGroups.h"
#include "engraving/Glyphs.h"

namespace skerrowin {
namespace {

using namespace drawing_test;
using Groups = std::vector<std::vector<std::size_t>>;

Note eighth(Pitch p = Pitch::lowA) { return Note(p, Value::eighth); }
Note sixteenth(Pitch p = Pitch::lowA) { return Note(p, Value::sixteenth); }

// Tags all the notes with the same id without checking how many there are, so a test can also
// build a group that is no valid triplet.
std::vector<Note> inTriplet(std::vector<Note> notes, const Uuid& id) {
    for (Note& n : notes) n.triplet = id;
    return notes;
}

// Groups the first measure only. The notes come from the layout and the triplets from the score,
// and the results are note positions within the measure.
Groups groupsOf(const Score& score) {
    const LayoutSystem system = systemOf(score);
    return BeamGroups::of(system.measures[0].notes, Measure::validTriplets(score.measures[0].notes),
                          score.timeNumerator, score.timeDenominator);
}

TEST(BeamGroups, FollowTheBeatOfTheTimeSignature) {
    const Uuid triplet = Uuid::make();
    // Lengths count in thirty-seconds: an eighth is 4, so the dotted one is 6, and a sixteenth of
    // 2 completes a quarter beat of 8.
    Note dotted = eighth();
    dotted.dotted = true;
    // The leading eighth fills half of the first beat, so the triplet starts at 4 and runs over
    // the beat's end at 8. A cut at 8 would split it.
    std::vector<Note> straddling = {eighth()};
    for (const Note& n : inTriplet({sixteenth(), eighth(), eighth()}, triplet)) straddling.push_back(n);
    straddling.push_back(eighth());
    // 6/8: a common eighth, a first-time quarter, three second-time eighths
    // counted again from where the first time began (4, 8 | 12).
    std::vector<Note> variants = {eighth(), Note(Pitch::lowA, Value::quarter), eighth(), eighth(), eighth()};
    variants[1].variant = 1;
    // Had the count gone on after the first-time quarter, these eighths would start at 12, 16 and
    // 20, all within the second beat, and form one group of three.
    for (int i = 2; i < 5; ++i) variants[i].variant = 2;
    struct Case {
        const char* name;
        std::vector<Note> notes;
        std::int64_t numerator, denominator;
        // Note positions by group. A lone eighth is a group of one, while a quarter belongs to no
        // group, which is why {{0}, {2}} skips position 1.
        Groups expected;
    };
    // The beat is 8 in 4/4 and 2/4, 12 in 6/8 and 4 in 5/8. In the case with the quarter, 2 + 8 +
    // 2 fill just one 6/8 beat, so it is the quarter and not a beat boundary that separates the
    // sixteenths.
    const Case cases[] = {
        {"4/4 eighths pair by quarters",
         std::vector<Note>(8, eighth()),
         4,
         4,
         {{0, 1}, {2, 3}, {4, 5}, {6, 7}}},
        {"6/8 eighths go by three", std::vector<Note>(6, eighth()), 6, 8, {{0, 1, 2}, {3, 4, 5}}},
        {"5/8 eighths stand alone", std::vector<Note>(5, eighth()), 5, 8, {{0}, {1}, {2}, {3}, {4}}},
        {"a quarter breaks the run inside a beat",
         {sixteenth(), Note(Pitch::lowA, Value::quarter), sixteenth()},
         6,
         8,
         {{0}, {2}}},
        {"dotted eighth and sixteenth share a beat",
         {dotted, sixteenth(), sixteenth(), dotted},
         2,
         4,
         {{0, 1}, {2, 3}}},
        {"a triplet straddling the beat stays whole", straddling, 2, 4, {{0, 1, 2, 3, 4}}},
        {"the second time restarts the count", variants, 6, 8, {{0}, {2, 3}, {4}}},
    };
    for (const Case& c : cases) {
        const std::vector<Note> notes = c.notes;  // fresh ids per case are not needed
        EXPECT_EQ(groupsOf(scoreWith(notes, c.numerator, c.denominator)), c.expected) << c.name;
    }
}

TEST(NoteDrawing, BeamedStemsEndOnTheBeamLineAndLoneNotesGetFlags) {
    // Four eighths in 4/4 fill two quarter beats, so two beams of two notes are expected.
    const RecordingCanvas beamed = drawnNotes(scoreWith(std::vector<Note>(4, eighth(Pitch::d))));
    const double y = Staff::pitchY(top, Pitch::d);
    for (double x : {60.0, 120.0, 180.0, 240.0}) {
        // Stems hang 5 left of the head's centre. They start 1 below it and all end at the same
        // height, whatever the pitch.
        const auto stems = linesAt(beamed, x - 5, y + 1, x - 5, beamY);
        ASSERT_EQ(stems.size(), 1u) << x;
        EXPECT_DOUBLE_EQ(stems[0].stroke.width, 1.1);
    }
    const auto beams = horizontalsAt(beamed, beamY);
    ASSERT_EQ(beams.size(), 2u);
    // A beam runs from its first stem to its last. The empty stretch from 115 to 175 shows that
    // the two groups are not joined.
    EXPECT_TRUE(sameLine(beams[0], 55, beamY, 115, beamY));
    EXPECT_TRUE(sameLine(beams[1], 175, beamY, 235, beamY));
    EXPECT_DOUBLE_EQ(beams[0].stroke.width, 3);
    EXPECT_TRUE(beamed.glyphs(Glyphs::flagDown(1)).empty());

    // A note alone in its beat: stem to y + 32 and the flag glyph of its value.
    const double ya = Staff::pitchY(top, Pitch::lowA);
    const std::pair<Value, char32_t> flags[] = {{Value::eighth, Glyphs::flag8thDown},
                                                {Value::sixteenth, Glyphs::flag16thDown},
                                                {Value::thirtysecond, Glyphs::flag32ndDown}};
    for (const auto& [value, flag] : flags) {
        // In 5/8 the beat is a single eighth, so the note has no neighbour to beam with.
        const RecordingCanvas alone = drawnNotes(scoreWith({Note(Pitch::lowA, value)}, 5, 8));
        // The stem length is fixed here: low A is at 153, so the stem ends at 185 and not on the
        // beam line at 178.
        EXPECT_EQ(linesAt(alone, 55, ya + 1, 55, ya + 32).size(), 1u) << rawValue(value);
        const auto glyph = alone.glyphs(flag);
        ASSERT_EQ(glyph.size(), 1u) << rawValue(value);
        // The flag is placed at the lower end of the stem, half a unit left of the stem's own x of
        // 55.
        EXPECT_EQ(glyph[0].origin, QPointF(60 - 5.5, ya + 32));
        EXPECT_EQ(glyph[0].size, 30);
        EXPECT_EQ(alone.glyphs(Glyphs::noteheadBlack).size(), 1u);
        EXPECT_TRUE(horizontalsAt(alone, beamY).empty());
    }
    // A lone sixteenth shows its value by its flags, not by a beam stub.
    EXPECT_TRUE(horizontalsAt(drawnNotes(scoreWith({sixteenth()}, 5, 8)), beamY - 6).empty());
}

TEST(NoteDrawing, HeadsStemsAndLedgerLinesByValue) {
    // Whole, half and quarter add up to 4 + 2 + 1 quarters, which fills 7/4 exactly.
    const RecordingCanvas canvas = drawnNotes(scoreWith(
        {Note(Pitch::highA, Value::whole), Note(Pitch::lowG, Value::half), Note(Pitch::c, Value::quarter)}, 7,
        4));
    // The two arrays run in parallel with the notes of the score: entry i describes the note at 60
    // * (i + 1).
    const char32_t heads[] = {Glyphs::noteheadWhole, Glyphs::noteheadHalf, Glyphs::noteheadBlack};
    const Pitch pitches[] = {Pitch::highA, Pitch::lowG, Pitch::c};
    for (int i = 0; i < 3; ++i) {
        const auto glyph = canvas.glyphs(heads[i]);
        ASSERT_EQ(glyph.size(), 1u) << i;
        // The glyph's outline has to be centred, so its box is measured instead of its origin,
        // which would shift with the width of the head.
        const QRectF box = glyph[0].path.boundingRect();
        EXPECT_NEAR(box.center().x(), 60.0 * (i + 1), 1e-6) << "head centred on its x";
        EXPECT_DOUBLE_EQ(glyph[0].origin.y(), Staff::pitchY(top, pitches[i]));
    }
    // The high A whole note: ledger line 18 wide at T + 18, no stem.
    const auto ledger = linesAt(canvas, 51, top + 18, 69, top + 18);
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_DOUBLE_EQ(ledger[0].stroke.width, 0.9);
    // At 55 a stem for the first note would stand.
    EXPECT_TRUE(verticalsAt(canvas, 55).empty());
    for (int i = 1; i < 3; ++i) {
        const double x = 60.0 * (i + 1);
        const double y = Staff::pitchY(top, pitches[i]);
        // Half and quarter stems are 28 long, against 32 for a flagged note.
        EXPECT_EQ(linesAt(canvas, x - 5, y + 1, x - 5, y + 28).size(), 1u) << i;
    }
}

TEST(NoteDrawing, SecondaryBeamsJoinNeighboursAndStubTowardsTheDot) {
    Note dotted = eighth();
    dotted.dotted = true;
    const Note thirtySecond(Pitch::lowA, Value::thirtysecond);
    struct Case {
        const char* name;
        std::vector<Note> notes;
        // Each line starts at the stem and QLineF compares its ends in order, so 115 to 105 is a
        // stub of 10 to the left and 55 to 65 one to the right.
        std::vector<QLineF> level2;  // at B - 6
        // Only thirty-seconds reach this level; the list is empty for the other cases.
        std::vector<QLineF> level3;  // at B - 12
    };
    // 6/8: every case fits in one beat of a dotted quarter.
    const double b2 = beamY - 6;
    const double b3 = beamY - 12;
    // A stub turns towards a dotted neighbour, and to the right where there is none. Neighbours
    // are joined pair by pair, so three notes sharing a level give two segments, 55 to 115 and 115
    // to 175, and not one long line. The third level stops at 115 because the sixteenth does not
    // have it.
    const Case cases[] = {
        {"dotted eighth, sixteenth: stub left on the last", {dotted, sixteenth()}, {{115, b2, 105, b2}}, {}},
        {"sixteenth, dotted eighth: stub right on the first", {sixteenth(), dotted}, {{55, b2, 65, b2}}, {}},
        {"sixteenth pair then an eighth: one segment",
         {sixteenth(), sixteenth(), eighth()},
         {{55, b2, 115, b2}},
         {}},
        {"eighth, sixteenth, eighth: middle stub right",
         {eighth(), sixteenth(), eighth()},
         {{115, b2, 125, b2}},
         {}},
        {"dotted eighth, sixteenth, eighth: stub left after the dot",
         {dotted, sixteenth(), eighth()},
         {{115, b2, 105, b2}},
         {}},
        {"thirty-seconds beam on two levels",
         {thirtySecond, thirtySecond, sixteenth()},
         {{55, b2, 115, b2}, {115, b2, 175, b2}},
         {{55, b3, 115, b3}}},
    };
    for (const Case& c : cases) {
        const RecordingCanvas canvas = drawnNotes(scoreWith(c.notes, 6, 8));
        for (const auto& [y, expected] : {std::pair{b2, c.level2}, std::pair{b3, c.level3}}) {
            const auto lines = horizontalsAt(canvas, y);
            // Both lists must have the same length before they are compared by position; the
            // expected segments are listed from left to right.
            ASSERT_EQ(lines.size(), expected.size()) << c.name << " at " << y;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].line, expected[i]) << c.name;
                EXPECT_DOUBLE_EQ(lines[i].stroke.width, 3) << c.name;
            }
        }
    }
}

TEST(NoteDrawing, GracenotesHaveStemsUpOneFlagOrTwoBeams) {
    // A single G gracenote on low A: flag glyph at (x + 2.6, stemTop).
    const RecordingCanvas single =
        drawnNotes(scoreWith({Note(Pitch::lowA, Value::quarter, false, Ornament::graceG)}));
    // A single gracenote sits 15 left of the melody head, so at 45.
    const double gx = 60 - 15;
    const double gy = Staff::pitchY(top, Pitch::highG);
    // High G is at 123, so a stem 20 long rises to 103.
    const double stemTop = gy - 20;
    const auto flag = single.glyphs(Glyphs::flag16thUp);
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].origin, QPointF(gx + 2.6, stemTop));
    EXPECT_EQ(flag[0].size, 20);
    // The gracenote's stem is on the right of its head and goes up, the opposite of a melody
    // note's.
    const auto stem = linesAt(single, gx + 3, gy, gx + 3, stemTop);
    ASSERT_EQ(stem.size(), 1u);
    EXPECT_DOUBLE_EQ(stem[0].stroke.width, 0.8);
    ASSERT_EQ(single.glyphs(Glyphs::noteheadBlack).size(), 2u);  // gracenote and melody head
    // Gracenote glyphs have size 20, against 30 for the melody note's. The small head is expected
    // first.
    EXPECT_EQ(single.glyphs(Glyphs::noteheadBlack)[0].size, 20);

    // A doubling on low A (high G, low A, D): two beams at stemTop and stemTop + 3.
    const RecordingCanvas doubling =
        drawnNotes(scoreWith({Note(Pitch::lowA, Value::quarter, false, Ornament::doubling)}));
    // The outer gracenotes stand at 30 and 45, and their stems 3 further right, so the beams run
    // from 33 to 48.
    const double first = 60 - 15 - 15 + 3;
    const double last = 60 - 15 + 3;
    // High G is the highest note of the doubling, so its stem top sets the height of the beams,
    // and the second lies 3 below the first.
    for (double y : {stemTop, stemTop + 3}) {
        const auto beam = linesAt(doubling, first, y, last, y);
        ASSERT_EQ(beam.size(), 1u) << y;
        EXPECT_DOUBLE_EQ(beam[0].stroke.width, 1.6);
    }
    // Beams take the place of the flag.
    EXPECT_TRUE(doubling.glyphs(Glyphs::flag16thUp).empty());

    // A high A gracenote stands on a ledger line 12 wide.
    const RecordingCanvas highA =
        drawnNotes(scoreWith({Note(Pitch::e, Value::quarter, false, Ornament::graceHiA)}));
    // The ledger line reaches 6 to each side of the gracenote, against 9 for a melody head.
    EXPECT_EQ(linesAt(highA, gx - 6, top + 18, gx + 6, top + 18).size(), 1u);
}

TEST(NoteDrawing, DotsGoToTheSpaceAboveALine) {
    // Low G is on a staff line at T + 58 and low A in the space above it at T + 53. Only the first
    // dot is raised, by 5, so both end at the same height.
    Note onLine(Pitch::lowG, Value::quarter, true);
    Note inSpace(Pitch::lowA, Value::quarter, true);
    const RecordingCanvas canvas = drawnNotes(scoreWith({onLine, inSpace}));
    // The diameter of 3.2 tells the dots from other filled shapes; their centres lie 9.6 right of
    // the heads.
    const auto dots = canvas.select([](const DrawItem& item) {
        return item.kind == DrawItem::Kind::fillPath && near(item.bounds().width(), 3.2);
    });
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_TRUE(near(dots[0].bounds().center().x(), 69.6) &&
                near(dots[0].bounds().center().y(), top + 58 - 5));
    EXPECT_TRUE(near(dots[1].bounds().center().x(), 129.6) && near(dots[1].bounds().center().y(), top + 53));
}

TEST(NoteDrawing, TripletsGetANumeralUnderTheBeamOrABracket) {
    const Uuid id = Uuid::make();
    // A triplet takes two thirds of its written length: three eighths of 4 give 8, one beat, so
    // they share a single beam.
    const RecordingCanvas beamed = drawnNotes(scoreWith(inTriplet({eighth(), eighth(), eighth()}, id), 2, 4));
    ASSERT_EQ(horizontalsAt(beamed, beamY).size(), 1u) << "three triplet eighths fill one beat";
    const auto numeral = beamed.texts(QStringLiteral("3"));
    ASSERT_EQ(numeral.size(), 1u);
    // The numeral is centred between the outer stems at 55 and 175, not between the heads, which
    // is where the 5 comes from.
    EXPECT_EQ(numeral[0].origin, QPointF((60 + 180) / 2.0 - 5, beamY + 11));
    EXPECT_EQ(numeral[0].align, TextAlign::center);

    // Quarters have no beam to carry the numeral, so a bracket is needed.
    const Note quarter(Pitch::b, Value::quarter);
    const RecordingCanvas bracketed = drawnNotes(scoreWith(inTriplet({quarter, quarter, quarter}, id), 2, 4));
    const double a = 55;
    const double b = 175;
    const double mid = 115;
    // The bracket lies 8 under the lower of two heights: for B at 148 these are 180 and the beam
    // line at 178, so y is 188.
    const double y = std::max(Staff::pitchY(top, Pitch::b) + 32, beamY) + 8;
    const auto brackets = bracketed.ofKind(DrawItem::Kind::strokePath);
    ASSERT_EQ(brackets.size(), 1u);
    const QPainterPath& path = brackets[0].path;
    ASSERT_EQ(path.elementCount(), 6);
    // Both ends hook upwards by 5, towards the notes. The line is open from mid - 9 to mid + 9,
    // which leaves room 18 wide for the numeral.
    const QPointF expected[] = {{a, y - 5}, {a, y}, {mid - 9, y}, {mid + 9, y}, {b, y}, {b, y - 5}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(QPointF(path.elementAt(i)), expected[i]) << i;
    ASSERT_EQ(bracketed.texts(QStringLiteral("3")).size(), 1u);
    EXPECT_EQ(bracketed.texts(QStringLiteral("3"))[0].origin, QPointF(mid, y));

    // Four notes with one id are no triplet: no numeral, no bracket.
    const RecordingCanvas invalid =
        drawnNotes(scoreWith(inTriplet({quarter, quarter, quarter, quarter}, id), 4, 4));
    EXPECT_TRUE(invalid.texts(QStringLiteral("3")).empty());
    EXPECT_TRUE(invalid.ofKind(DrawItem::Kind::strokePath).empty());
}

TEST(NoteDrawing, TheSelectedNoteIsDrawnInTheAccentColourWithAFrame) {
    const Score score = scoreWith({eighth(), eighth()});
    // The id must come from the very score that is drawn, since the selection is matched by note
    // id.
    const Uuid selected = score.measures[0].notes[1].id;
    const RecordingCanvas canvas = drawnNotes(score, selected);
    const auto heads = canvas.glyphs(Glyphs::noteheadBlack);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].color, QColor(Qt::black));
    EXPECT_EQ(heads[1].color, ScoreRenderer::accentColor());
    const double y = Staff::pitchY(top, Pitch::lowA);
    // The stem takes the accent colour along with the head, while the beam belongs to both notes
    // and stays black.
    EXPECT_EQ(linesAt(canvas, 115, y + 1, 115, beamY)[0].color, ScoreRenderer::accentColor());
    EXPECT_EQ(horizontalsAt(canvas, beamY)[0].color, QColor(Qt::black)) << "beams stay ink";
    const auto frames = canvas.ofKind(DrawItem::Kind::strokePath);
    ASSERT_EQ(frames.size(), 1u);
    // The frame is 22 by 20 and centred on the head at 120, drawn at half opacity.
    EXPECT_EQ(frames[0].bounds(), QRectF(120 - 11, y - 10, 22, 20));
    EXPECT_NEAR(frames[0].color.alphaF(), 0.5, 0.01);
}

TEST(NoteDrawing, DrawsTheGracenotesAndBeamGroupsTheLayoutRecorded) {
    // Four plain eighths in 4/4 would pair by beats; the records say one
    // group of four, and a high A gracenote before the first note.
    const Score score = scoreWith(std::vector<Note>(4, eighth(Pitch::d)));
    // A copy that can be changed: the test edits the layout's records and leaves the score as it
    // is, so whatever differs in the drawing comes from the records.
    LayoutSystem system = systemOf(score);
    LayoutMeasure& measure = system.measures[0];
    // Without two groups to begin with, the single beam checked below would prove nothing.
    ASSERT_EQ(measure.beamGroups.size(), 2u) << "the layout's own grouping";
    measure.beamGroups = {NoteRun{0, 4}};
    // Pitches and positions go in pairs, one x for each gracenote. The note in the score has no
    // ornament, so this gracenote exists in the record only.
    measure.notes[0].graces = {Pitch::highA};
    measure.notes[0].graceXs = {45};
    RecordingCanvas canvas;
    // Calls the renderer directly with the edited measure; a new layout would replace the edits.
    ScoreRenderer::drawNotes(canvas, measure, system, score, Qt::black, std::nullopt, {});
    const auto beams = horizontalsAt(canvas, beamY);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_TRUE(sameLine(beams[0], 55, beamY, 235, beamY));
    EXPECT_EQ(linesAt(canvas, 45 - 6, top + 18, 45 + 6, top + 18).size(), 1u)
        << "the gracenote's ledger line";
    EXPECT_EQ(canvas.glyphs(Glyphs::flag16thUp).size(), 1u);

    // Groups that name notes the measure does not hold are left out.
    measure.beamGroups = {NoteRun{2, 5}};
    // A fresh canvas, because the first one already holds a beam.
    RecordingCanvas none;
    ScoreRenderer::drawNotes(none, measure, system, score, Qt::black, std::nullopt, {});
    // The whole run is dropped and not cut down to notes 2 and 3, which would have left a beam
    // from 175 to 235.
    EXPECT_TRUE(horizontalsAt(none, beamY).empty());
}

}  // namespace
}  // namespace skerrowin
