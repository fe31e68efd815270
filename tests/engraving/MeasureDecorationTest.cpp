// Barlines by kind, the red barline of a measure of wrong length, repeat
// signs, measure highlights, first- and second-time brackets and the
// brackets of in-measure variants.
#include <gtest/gtest.h>

#include "DrawingFixtures.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

// Searches by the measure's index in the score, not by its place on a line. The reference points
// into laid, which must outlive it; a missing measure throws, which fails the test.
const LayoutMeasure& laidMeasure(const LaidOut& laid, std::int64_t index) {
    for (const LayoutSystem& system : laid.layout.systems)
        for (const LayoutMeasure& m : system.measures)
            if (m.index == index) return m;
    throw std::out_of_range("measure not laid out");
}

// Returns the element inside laid, not a copy, so two results can be compared by address to tell
// whether two measures share a line.
const LayoutSystem& systemOfMeasure(const LaidOut& laid, std::int64_t index) {
    for (const LayoutSystem& system : laid.layout.systems)
        for (const LayoutMeasure& m : system.measures)
            if (m.index == index) return system;
    throw std::out_of_range("measure not laid out");
}

// The full-height lines (staff top to bottom) at x.
std::vector<DrawItem> barlinesAt(const RecordingCanvas& canvas, double x, double t) {
    // The five staff lines lie 10 apart from t + 28 to t + 68, so shorter vertical lines such as
    // note stems do not count as barlines here.
    return linesAt(canvas, x, t + 68, x, t + 28);
}

TEST(Barlines, EachKindDrawsItsLines) {
    struct Line {
        double dx;  // from x1
        double width;
        std::vector<double> dash;
    };
    struct Case {
        const char* name;
        // No value means the standard barline, whose look depends on whether the measure is the
        // last one.
        std::optional<Barline> barline;
        bool last;  // the measure is the tune's last
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"standard inside the tune: single", std::nullopt, false, {{0, 1, {}}}},
        {"standard at the end: final", std::nullopt, true, {{-2, 4, {}}, {-6.5, 1, {}}}},
        {"single at the end stays single", Barline::single, true, {{0, 1, {}}}},
        {"double", Barline::double_, false, {{0, 1, {}}, {-4, 1, {}}}},
        {"dashed", Barline::dashed, false, {{0, 1, {4, 3}}}},
        {"final inside the tune", Barline::final, false, {{-2, 4, {}}, {-6.5, 1, {}}}},
    };
    for (const Case& c : cases) {
        Score score = plainScore(5);
        // Of the five measures, index 4 is the last and index 1 lies inside the tune.
        const std::int64_t index = c.last ? 4 : 1;
        score.measures[static_cast<std::size_t>(index)].barline = c.barline;
        const LaidOut laid = layOut(score);
        const RecordingCanvas canvas = drawnPage(laid, 0);
        const double x1 = laidMeasure(laid, index).x1;
        const double t = systemOfMeasure(laid, index).top;
        std::size_t found = 0;
        // Probes the offsets of all the kinds for each case, so a line that belongs to another
        // kind is noticed too: a single barline must leave -2, -4 and -6.5 empty.
        for (double dx : {0.0, -2.0, -4.0, -6.5}) {
            const auto lines = barlinesAt(canvas, x1 + dx, t);
            const auto want =
                std::find_if(c.lines.begin(), c.lines.end(), [dx](const Line& l) { return l.dx == dx; });
            if (want == c.lines.end()) {
                EXPECT_TRUE(lines.empty()) << c.name << " no line at x1" << dx;
                continue;
            }
            // Stops the test here, because the checks below read lines[0].
            ASSERT_EQ(lines.size(), 1u) << c.name << " at x1" << dx;
            EXPECT_DOUBLE_EQ(lines[0].stroke.width, want->width) << c.name;
            EXPECT_EQ(lines[0].stroke.dash, want->dash) << c.name;
            EXPECT_EQ(lines[0].color, QColor(Qt::black)) << c.name;
            ++found;
        }
        // Guards the table itself: a case with an offset missing from the probed list would never
        // be looked up, and found would stay too low.
        EXPECT_EQ(found, c.lines.size()) << c.name;
    }
}

TEST(Barlines, ARepeatStartTakesThePlaceOfASingleOrDashedLineBeforeIt) {
    // Single and dashed lines vanish in front of the repeat start, while the double barline keeps
    // its line at x1.
    for (const Barline kind : {Barline::single, Barline::dashed, Barline::double_}) {
        Score score = plainScore(4);
        score.measures[1].barline = kind;
        score.measures[2].repeatStart = true;
        const LaidOut laid = layOut(score);
        const LayoutSystem& system = systemOfMeasure(laid, 1);
        // On separate lines the two signs would not meet, and the expectations below would test
        // something else.
        ASSERT_EQ(&system, &systemOfMeasure(laid, 2)) << "both measures on one line";
        const RecordingCanvas canvas = drawnPage(laid, 0);
        const double x = laidMeasure(laid, 1).x1;
        EXPECT_EQ(barlinesAt(canvas, x, system.top).size(), kind == Barline::double_ ? 1u : 0u)
            << rawValue(kind);
        // The repeat start: thick at x0 + 2, thin at x0 + 6.5, dots at x0 + 11.
        const double x0 = laidMeasure(laid, 2).x0;
        // Mirrors the final barline: the thick line covers x0 to x0 + 4, then come a gap of 2 and
        // the thin line.
        ASSERT_EQ(barlinesAt(canvas, x0 + 2, system.top).size(), 1u);
        EXPECT_DOUBLE_EQ(barlinesAt(canvas, x0 + 2, system.top)[0].stroke.width, 4);
        EXPECT_DOUBLE_EQ(barlinesAt(canvas, x0 + 6.5, system.top)[0].stroke.width, 1);
        // The dots are recognised by their diameter of 3.4 and their distance from x0, which keeps
        // other filled shapes out.
        const auto dots = canvas.select([&](const DrawItem& item) {
            return item.kind == DrawItem::Kind::fillPath && near(item.bounds().width(), 3.4) &&
                   near(item.bounds().center().x(), x0 + 11);
        });
        ASSERT_EQ(dots.size(), 2u);
        // The middle staff line is at 48, so centres at 43 and 53 put the dots in the spaces just
        // above and below it.
        EXPECT_NEAR(dots[0].bounds().center().y(), system.top + 43, 1e-6);
        EXPECT_NEAR(dots[1].bounds().center().y(), system.top + 53, 1e-6);
    }
}

TEST(Barlines, ARepeatEndDrawsOnlyItsOwnLinesWhateverTheStyle) {
    Score score = plainScore(3);
    score.measures[1].repeatEnd = true;
    score.measures[1].barline = Barline::double_;
    const LaidOut laid = layOut(score);
    const RecordingCanvas canvas = drawnPage(laid, 0);
    const double x1 = laidMeasure(laid, 1).x1;
    const double t = systemOfMeasure(laid, 1).top;
    // One line at x1 is expected beside the thick and thin pair; only the line that the double
    // style would add at x1 - 4 must be missing.
    EXPECT_EQ(barlinesAt(canvas, x1, t).size(), 1u);
    EXPECT_TRUE(barlinesAt(canvas, x1 - 4, t).empty()) << "no double line";
    EXPECT_DOUBLE_EQ(barlinesAt(canvas, x1 - 2, t)[0].stroke.width, 4);
    EXPECT_DOUBLE_EQ(barlinesAt(canvas, x1 - 6.5, t)[0].stroke.width, 1);
}

// Lengths count in thirty-seconds: a 2/4 measure holds 16, a quarter 8 and an eighth 4.
TEST(Barlines, AMeasureOfWrongLengthIsRed) {
    const Note quarter(Pitch::b, Value::quarter);
    const Note eighth(Pitch::b, Value::eighth);
    struct Case {
        const char* name;
        std::function<void(Score&)> change;  // applied to a 6-measure 2/4 tune
        std::int64_t measure;
        bool red;
    };
    const Case cases[] = {
        {"full measure", [](Score&) {}, 1, false},
        {"a beat missing in the middle", [&](Score& s) { s.measures[1].notes = {quarter}; }, 1, true},
        {"a beat too many", [&](Score& s) { s.measures[1].notes.push_back(quarter); }, 1, true},
        {"empty measures are never flagged", [&](Score& s) { s.measures[1].notes.clear(); }, 1, false},
        {"short by the next measure's pickup",
         [&](Score& s) {
             // Measure 1 holds 8 of 16, and the pickup of 8 in measure 2 makes up the rest. The
             // quarter in measure 2 fills that pickup, so it is complete as well.
             s.measures[1].notes = {quarter};
             s.measures[2].pickup = 8;
             s.measures[2].notes = {quarter};
         },
         1, false},
        {"short by the tune's first pickup",
         [&](Score& s) {
             // Measure 4 has no pickup, so measure 3 is weighed against the tune's first one: its
             // own 8 and the opening 8 make 16.
             s.measures[0].pickup = 8;
             s.measures[0].notes = {quarter};
             s.measures[3].notes = {quarter};
         },
         3, false},
        {"a pickup measure holding its own length",
         [&](Score& s) {
             // A pickup measure is compared with its pickup, not with the time signature: 8 of 8
             // is full.
             s.measures[0].pickup = 8;
             s.measures[0].notes = {quarter};
         },
         0, false},
        {"a pickup measure holding more",
         [&](Score& s) {
             // The quarter is 8 long where the pickup allows 4.
             s.measures[0].pickup = 4;
             s.measures[0].notes = {quarter};
         },
         0, true},
        {"the last two measures may be short", [&](Score& s) { s.measures[4].notes = {eighth}; }, 4, false},
        {"one version short of the time",
         [&](Score& s) {
             // Each version is counted with the common notes: the first time gives 8 + 8 = 16, the
             // second 8 + 4 = 12. One short version is enough to turn the barline red.
             Note first = quarter, second = eighth;
             first.variant = 1;
             second.variant = 2;
             s.measures[1].notes = {quarter, first, second};
         },
         1, true},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh score with measures 0 to 5, so index 4 is the last but one.
        Score score = plainScore(6);
        c.change(score);
        const LaidOut laid = layOut(score);
        const RecordingCanvas canvas = drawnPage(laid, 0);
        const auto line =
            barlinesAt(canvas, laidMeasure(laid, c.measure).x1, systemOfMeasure(laid, c.measure).top);
        // Exactly one line: the red barline replaces the black one instead of being drawn over it.
        ASSERT_EQ(line.size(), 1u) << c.name;
        EXPECT_EQ(line[0].color, c.red ? ScoreRenderer::warningColor() : QColor(Qt::black)) << c.name;
        EXPECT_DOUBLE_EQ(line[0].stroke.width, c.red ? 1.6 : 1.0) << c.name;
    }
}

TEST(MeasureHighlight, ASelectedMeasureIsTintedInTheAccentColour) {
    const LaidOut laid = layOut(plainScore(3));
    ScoreRenderer::PageOptions options;
    // The selection goes by measure id, so the id has to come from the score that was laid out.
    options.selectedMeasures = {laid.score.measures[1].id};
    const RecordingCanvas canvas = drawnPage(laid, 0, options);
    const LayoutMeasure& m = laidMeasure(laid, 1);
    const double t = systemOfMeasure(laid, 1).top;
    // The tint is the only filled shape expected to be translucent, which tells it from the opaque
    // heads and dots.
    const auto tint = canvas.select([](const DrawItem& item) {
        return item.kind == DrawItem::Kind::fillPath && item.color.alpha() < 255;
    });
    ASSERT_EQ(tint.size(), 1u);
    // The tint spans the measure's full width and reaches from 12 above the staff to 26 below it.
    EXPECT_EQ(tint[0].bounds(), QRectF(m.x0, t + 16, m.x1 - m.x0, 78));
    // rgb() leaves the alpha out, so the opacity needs its own check. QColor stores alpha as an
    // integer, hence the tolerance.
    EXPECT_EQ(tint[0].color.rgb(), ScoreRenderer::accentColor().rgb());
    EXPECT_NEAR(tint[0].color.alphaF(), 0.16, 0.01);
}

}  // namespace
}  // namespace skerrowin
