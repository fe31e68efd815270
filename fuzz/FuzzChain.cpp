#include "fuzz/FuzzChain.h"

#include <QGuiApplication>
#include <cstdlib>
#include <optional>

#include "engraving/Glyphs.h"
#include "engraving/Pagination.h"
#include "engraving/RecordingCanvas.h"
#include "engraving/ScoreLayout.h"
#include "engraving/ScoreRenderer.h"
#include "playback/Sequencer.h"

namespace skerrowin::fuzzing {

void startGui() {
    // No display: the fuzzers run on machines without one.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "skerrowin-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    // The glyph cache holds fonts that must go before the application does,
    // as they do in the program: create the cache now, so that the
    // application's deletion, registered after it, runs first at exit.
    (void)Glyphs::outline(Glyphs::gClef, Glyphs::clefSize);
    std::atexit([] {
        delete app;
        app = nullptr;
    });
}

void exercise(const Score& score) {
    const PageFrame frame = PageFrame::of(score);
    const ScoreLayout layout = ScoreLayout::make(score, frame.layoutWidth());
    const std::vector<LayoutPage> pages = Pagination::pages(score, layout);
    for (const LayoutPage& page : pages) {
        ScoreRenderer::PageOptions options;
        options.systems = page.systems;
        options.yOffset = page.yOffset;
        options.page = page.index;
        options.pageCount = static_cast<std::int64_t>(pages.size());
        options.pageHeight = frame.pageHeightUnits();
        options.placeholders = true;
        RecordingCanvas canvas;
        ScoreRenderer::draw(canvas, score, layout, options);
    }
    (void)score.playbackNotes();
    (void)Sequencer::segments(score, std::nullopt, 120, 44'100, 1, true);
}

}  // namespace skerrowin::fuzzing
