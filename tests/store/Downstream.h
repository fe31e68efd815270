#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engraving/Exporter.h"
#include "engraving/PdfPageView.h"
#include "engraving/RecordingCanvas.h"
#include "engraving/ScoreRenderer.h"
#include "playback/Player.h"
#include "tests/playback/FakeOutput.h"

namespace skerrowin::store_test {

// Takes a score the store produced through everything that reads it: the
// page layout and pagination, the editing and PDF drawing of every page onto
// a recording canvas, the hit tests at every laid-out note and across each
// system, the PDF export, and a second of playback rendered through a fake
// output. The sanitizers turn any undefined step into a failure; the checks
// here are that each part still produces its result.
inline void useEverywhere(const Score& given) {
    Score score = given;
    score.refreshContext();
    const PDFPages pdf = PDFPages::of(score);
    ASSERT_FALSE(pdf.pages.empty());
    for (std::size_t k = 0; k < pdf.pages.size(); ++k) {
        RecordingCanvas pageCanvas;
        pdf.view(score, k).draw(pageCanvas);
        EXPECT_FALSE(pageCanvas.items().empty());

        ScoreRenderer::PageOptions editing;
        editing.systems = pdf.pages[k].systems;
        editing.yOffset = pdf.pages[k].yOffset;
        editing.page = static_cast<std::int64_t>(k);
        editing.pageCount = static_cast<std::int64_t>(pdf.pages.size());
        editing.pageHeight = pdf.frame.pageHeightUnits();
        editing.placeholders = true;
        RecordingCanvas editCanvas;
        ScoreRenderer::draw(editCanvas, score, pdf.layout, editing);
    }
    for (const LayoutSystem& system : pdf.layout.systems) {
        for (const LayoutMeasure& measure : system.measures)
            for (const LayoutNote& note : measure.notes) {
                const QPointF at(note.x, note.y);
                pdf.layout.hitNote(at);
                pdf.layout.hitFreeGrace(at);
                pdf.layout.insertionPoint(at);
                pdf.layout.insertionPoint(at, note.note.id);
            }
        const QPointF middle(pdf.layout.width / 2, system.top + 48);
        pdf.layout.measureIndex(middle);
        pdf.layout.tail2Placeholder(middle);
        pdf.layout.insertionPoint(middle);
        const QRectF band(0, system.top, pdf.layout.width, pdf.layout.systemHeight);
        pdf.layout.measureIndices(band);
        pdf.layout.noteIDs(band);
    }
    EXPECT_TRUE(Exporter::pdfData(score).startsWith("%PDF"));

    auto log = std::make_shared<FakeOutput::Log>();
    Player player(std::make_unique<FakeOutput>(log));
    const SequencedTune tune =
        Sequencer::segments(score, std::nullopt, 80, Player::defaultSampleRate, 1, true);
    player.start(tune.segments, tune.total, true, true, tune.firstBeat, 33075, 4,
                 IntroTiming{tune.introStart, 33075});
    if (log->source) {
        std::vector<float> left(4410), right(4410);
        float* channels[] = {left.data(), right.data()};
        for (int buffer = 0; buffer < 10; ++buffer) log->source->render(channels, 2, left.size());
    }
    player.stop();
}

}  // namespace skerrowin::store_test
