// The gracenotes that depend on the previous pitch, as the command-line modes
// draw and play them: a document read as --score-pdf reads it, and the demo
// tune as the demos build it. The PDF pages are drawn onto a recording canvas
// the way Exporter::pdfData draws them; the playing is the demos' sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engraving/Glyphs.h"
#include "engraving/PdfPageView.h"
#include "engraving/RecordingCanvas.h"
#include "playback/Sequencer.h"
#include "script/DemoModes.h"
#include "script/ModeFiles.h"

namespace skerrowin {
namespace {

// The first PDF page of the tune, as recorded drawing calls in points.
RecordingCanvas firstPdfPage(const Score& score) {
    const PDFPages pages = PDFPages::of(score);
    RecordingCanvas canvas;
    pages.view(score, 0).draw(canvas);
    return canvas;
}

std::vector<DrawItem> headsOfSize(const RecordingCanvas& canvas, double size) {
    std::vector<DrawItem> heads = canvas.glyphs(Glyphs::noteheadBlack);
    std::erase_if(heads, [size](const DrawItem& head) { return head.size != size; });
    std::sort(heads.begin(), heads.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.origin.x() < b.origin.x(); });
    return heads;
}

// The pitches (case names) of the gracenote heads drawn between the black
// melody heads `before` and `after` (counted left to right on one system),
// read from their heights against those two heads, whose pitches are known.
std::vector<std::string_view> gracesDrawnBetween(const RecordingCanvas& canvas, std::size_t before,
                                                 Pitch beforePitch, std::size_t after, Pitch afterPitch) {
    const std::vector<DrawItem> heads = headsOfSize(canvas, Glyphs::headSize);
    if (after >= heads.size() || before >= after) return {};
    const double left = heads[before].origin.x();
    const double right = heads[after].origin.x();
    // Higher pitches stand higher: y grows downwards.
    const double stepHeight =
        (heads[after].origin.y() - heads[before].origin.y()) / (rawValue(beforePitch) - rawValue(afterPitch));
    std::vector<std::string_view> pitches;
    for (const DrawItem& grace : headsOfSize(canvas, Glyphs::graceHeadSize)) {
        if (grace.origin.x() <= left || grace.origin.x() >= right) continue;
        const double steps = (heads[after].origin.y() - grace.origin.y()) / stepHeight;
        const std::optional<Pitch> pitch = pitchFromRaw(rawValue(afterPitch) + std::llround(steps));
        pitches.push_back(pitch ? caseName(*pitch) : "off the staff");
    }
    return pitches;
}

// The frequencies a note sounds, gracenotes first, as the demos sequence the
// tune (120 beats per minute, no count-in, no intro).
std::vector<double> soundedBy(const Score& score, const Uuid& note) {
    std::vector<double> frequencies;
    for (const PlaySegment& segment : Sequencer::segments(score, std::nullopt, 120, 44100, 0, false).segments)
        if (segment.noteID == note && segment.freq > 0) frequencies.push_back(segment.freq);
    return frequencies;
}

// Low G, B, low G, then the B itself: the grip after a D. Read without the
// previous pitch it would be low G, D, low G.
const std::vector<std::string_view> gripAfterD{"lowG", "b", "lowG"};
constexpr double lowGHz = 423;
constexpr double bHz = 528.75;
const std::vector<double> gripOnBSounds{lowGHz, bHz, lowGHz, bHz};

TEST(DrawnAndPlayedContext, ADocumentReadByTheModesDrawsAndPlaysTheGripAfterItsD) {
    const std::optional<Score> score =
        ModeFiles::readDocument(SKERROWIN_TEST_DATA "/context/grip-after-d.skwin");
    ASSERT_TRUE(score);
    EXPECT_EQ(gracesDrawnBetween(firstPdfPage(*score), 0, Pitch::d, 1, Pitch::b), gripAfterD);
    EXPECT_EQ(soundedBy(*score, score->measures.at(0).notes.at(1).id), gripOnBSounds);
}

TEST(DrawnAndPlayedContext, TheDemoTuneDrawsAndPlaysItsGripAfterTheD) {
    // Its first melody heads: low A, E, D, then the B with the grip.
    const Score demo = DemoModes::demoTune();
    EXPECT_EQ(gracesDrawnBetween(firstPdfPage(demo), 2, Pitch::d, 3, Pitch::b), gripAfterD);
    // Measure 1 is played on both passes of the repeat, each time after the D.
    std::vector<double> bothPasses = gripOnBSounds;
    bothPasses.insert(bothPasses.end(), gripOnBSounds.begin(), gripOnBSounds.end());
    EXPECT_EQ(soundedBy(demo, demo.measures.at(1).notes.at(0).id), bothPasses);
}

}  // namespace
}  // namespace skerrowin
