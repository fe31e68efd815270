#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GuiApplication.h"
#include "bww/BWWImporter.h"
#include "script/BWWModes.h"

namespace skerrowin {
namespace {

// The largest file of the collection of real BWW files beside the project.
const char* const largestRealFile = SKERROWIN_SHARED_BWW "/p-beginner.bww";

// A 4/4 march of four measures with embellishments, dots, a tie and a triplet.
const char* const marchLines =
    "& sharpf sharpc 4_4 I!'' gg LAr_8 'la Bl_16 dbc Cr_8 eg LAl_8 grp B_4 strlg LA_4 !\n"
    "gg Cr_8 'c Dl_16 thrd D_4 ^ts E_8 E_8 ^te ^3s F_8 E_8 D_8 ^3e !\n"
    "'1 dbha HA_4 gg Fr_8 'f El_16 tar C_4 dbe E_4 ''!I\n"
    "'2 gg LA_4 brl LA_4 tg B_4 gg LA_4 !I\n";

// About `bytes` of BWW text: one header, then the march again and again, so
// that the whole is one tune of many measures.
std::string longTune(std::size_t bytes) {
    std::string text = "\"Long March\",(T,L,0,0,Times New Roman,16,700)\nTuneTempo,80\n";
    while (text.size() < bytes) text += marchLines;
    return text;
}

// About `bytes` of notes on one line with no barline: one measure.
std::string oneLongLine(std::size_t bytes) {
    std::string text = "& 2_4";
    while (text.size() < bytes) text += " gg LA_8 dbe E_16";
    return text;
}

void parseText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(BWWImporter::parse(text, "it"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void parseLargestRealFile(benchmark::State& state) {
    std::ifstream in(largestRealFile, std::ios::binary);
    if (!in) {
        state.SkipWithError("the collection of real BWW files is not beside the project");
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    parseText(state, BWWImporter::decode(bytes.str()));
}
BENCHMARK(parseLargestRealFile)->Unit(benchmark::kMicrosecond);

// Time per byte stays flat from 256 KiB to 1 MiB when the cost is linear.
void parseLongTune(benchmark::State& state) {
    parseText(state, longTune(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(parseLongTune)->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void parseOneLongLine(benchmark::State& state) {
    parseText(state, oneLongLine(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(parseOneLongLine)->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

// Tunes of many short measures: after a full first measure either none is a
// pickup, or each opens a part and is one. The layout that chooses the
// orientation should cost the same per measure however long the tune.
std::string shortMeasures(std::size_t bytes, std::string_view measure) {
    std::string text = "& 2_4 LA_4 LA_4 !";
    while (text.size() < bytes) text += measure;
    return text;
}

void parseShortMeasures(benchmark::State& state) {
    parseText(state, shortMeasures(static_cast<std::size_t>(state.range(0)), " LA_8 !"));
}
BENCHMARK(parseShortMeasures)->RangeMultiplier(2)->Range(16 << 10, 64 << 10)->Unit(benchmark::kMillisecond);

void parsePickupMeasures(benchmark::State& state) {
    parseText(state, shortMeasures(static_cast<std::size_t>(state.range(0)), " I! LA_8 !"));
}
BENCHMARK(parsePickupMeasures)->RangeMultiplier(2)->Range(16 << 10, 64 << 10)->Unit(benchmark::kMillisecond);

// The whole "--bww-pdf" path in process: read, decode and parse the file,
// adopt the first tune in a store, lay it out, draw its pages and write the PDF.
void writePdf(benchmark::State& state, const std::string& bwwPath) {
    bench::ensureGuiApplication();
    const QTemporaryDir folder;
    const std::string pdfPath = folder.filePath(QStringLiteral("tune.pdf")).toStdString();
    for (auto _ : state) BWWModes::bwwPdf(bwwPath, pdfPath, false);
    if (!std::filesystem::exists(pdfPath)) state.SkipWithError("no PDF was written");
}

void bwwPdfLargestRealFile(benchmark::State& state) {
    if (!std::filesystem::exists(largestRealFile)) {
        state.SkipWithError("the collection of real BWW files is not beside the project");
        return;
    }
    writePdf(state, largestRealFile);
}
BENCHMARK(bwwPdfLargestRealFile)->Unit(benchmark::kMillisecond);

// A second-time ending of 2 000 notes shared by `parts` repeated parts: the
// playing order would multiply it, but nothing on the way to the PDF plays
// the tune, so the cost follows the file's size.
void bwwPdfSharedEndingBlowUp(benchmark::State& state) {
    const QTemporaryDir folder;
    const std::string bwwPath = folder.filePath(QStringLiteral("blow-up.bww")).toStdString();
    std::string text = "& 2_4 '21";
    for (int n = 0; n < 2000; ++n) text += " LA_8";
    text += " !I\n";
    for (std::int64_t part = 0; part < state.range(0); ++part) text += "B_4 B_4 ''! ";
    std::ofstream(bwwPath, std::ios::binary) << text;
    writePdf(state, bwwPath);
}
BENCHMARK(bwwPdfSharedEndingBlowUp)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void decodeLatin1(benchmark::State& state) {
    std::string bytes = longTune(1 << 20);
    bytes += "\xE9";
    for (auto _ : state) benchmark::DoNotOptimize(BWWImporter::decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(decodeLatin1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skerrowin
