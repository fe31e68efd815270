// The whole program, from process start to exit, in each headless mode: what
// a user waits for on the command line. The program is the one built beside
// these benchmarks; its output goes to /dev/null. BM_PdfFloor is the floor the
// PDF modes are measured against: a bare Qt program that starts, loads the
// music font and writes one PDF page.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs `program` with `arguments` to its end; false when it cannot start or
// ends otherwise than with exit code 0. `peakKilobytes`, when given, receives
// the most resident memory the process held (its ru_maxrss).
bool runProgram(const char* program, const std::vector<std::string>& arguments,
                long* peakKilobytes = nullptr) {
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    const bool ended = spawned == 0 && wait4(pid, &status, 0, &usage) == pid;
    if (peakKilobytes != nullptr) *peakKilobytes = usage.ru_maxrss;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runMode(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state)
        if (!runProgram(SKERROWIN_PROGRAM, arguments)) state.SkipWithError("the program failed");
}

const std::string data = SKERROWIN_TEST_DATA;
const std::string realBww = SKERROWIN_SHARED_BWW;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pages of a PDF that Qt wrote: its page objects.
std::ptrdiff_t pdfPageCount(const std::string& path) {
    const std::string pdf = contents(path);
    const std::regex page(R"(/Type\s*/Page[^s])");
    return std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator());
}

// Runs "--bww-pdf" on the file and checks that the PDF has `pages` pages.
void runBwwPdf(benchmark::State& state, const std::string& bwwPath, std::ptrdiff_t pages) {
    if (!std::filesystem::exists(bwwPath)) {
        state.SkipWithError("the collection of real BWW files is not beside the project");
        return;
    }
    QTemporaryDir folder;
    const std::string pdfPath = folder.filePath("out.pdf").toStdString();
    runMode(state, {"--bww-pdf", bwwPath, pdfPath});
    if (pdfPageCount(pdfPath) != pages) state.SkipWithError("the PDF does not have the pages expected");
}

// The real march "Cabar Feidh" (36 embellished measures, two pages alone)
// followed by `copies - 1` more copies of its music, as one tune: the copies
// drop the time signature, which would start a new tune.
std::string denseMarch(int copies) {
    const std::string text = contents(realBww + "/k-cabar.bww");
    const std::size_t music = text.find("\n&") + 1;
    std::string again = text.substr(music);
    const std::string opening = "& sharpf sharpc C I!";
    if (const std::size_t at = again.find(opening); at != std::string::npos)
        again.replace(at, opening.size(), "& sharpf sharpc I!");
    std::string tune = text;
    for (int n = 1; n < copies; ++n) tune += again;
    return tune;
}

void BM_DemoOrder(benchmark::State& state) { runMode(state, {"--demo-order"}); }

void BM_BwwTest(benchmark::State& state) { runMode(state, {"--bww-test", data + "/bww/l-repeats.bww"}); }

void BM_ScorePdf(benchmark::State& state) {
    QTemporaryDir folder;
    runMode(state,
            {"--score-pdf", data + "/store/two-part-march.skwin", folder.filePath("out.pdf").toStdString()});
}

void BM_EditScript(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string script = folder.filePath("script.json").toStdString();
    std::ofstream(script) << R"([{"op":"tapEnd","m":0,"pitch":5},{"op":"undo"}])";
    runMode(state, {"--edit-script", data + "/edit-script/small.skwin", script,
                    folder.filePath("state.json").toStdString()});
}

void BM_PdfFloor(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string pdfPath = folder.filePath("floor.pdf").toStdString();
    for (auto _ : state)
        if (!runProgram(SKERROWIN_PDF_FLOOR, {pdfPath})) state.SkipWithError("the floor program failed");
}

// "Bonnie Galloway", a short real 4/4 march of 25 measures on one page.
void BM_BwwPdfShortMarch(benchmark::State& state) { runBwwPdf(state, realBww + "/k-set1.bww", 1); }

// The dense march on state.range(0) pages, each copy of it adding one page
// of about 34 embellished measures: the cost of one more page is the
// difference of the two runs divided by 13.
void BM_BwwPdfDenseMarch(benchmark::State& state) {
    const std::ptrdiff_t pages = state.range(0);
    if (!std::filesystem::exists(realBww + "/k-cabar.bww")) {
        state.SkipWithError("the collection of real BWW files is not beside the project");
        return;
    }
    QTemporaryDir folder;
    const std::string bwwPath = folder.filePath("dense.bww").toStdString();
    std::ofstream(bwwPath, std::ios::binary) << denseMarch(static_cast<int>(pages - 1));
    runBwwPdf(state, bwwPath, pages);
}

// The peak resident memory of "--bww-pdf" on one long tune, the dense march
// `state.range(0)` times over (about 3.5 kB a copy), in megabytes: the mode
// should hold the tune once while it lays it out, not a copy beside the one
// it read.
void BM_BwwPdfPeakMemory(benchmark::State& state) {
    if (!std::filesystem::exists(realBww + "/k-cabar.bww")) {
        state.SkipWithError("the collection of real BWW files is not beside the project");
        return;
    }
    QTemporaryDir folder;
    const std::string bwwPath = folder.filePath("long.bww").toStdString();
    std::ofstream(bwwPath, std::ios::binary) << denseMarch(static_cast<int>(state.range(0)));
    const std::string pdfPath = folder.filePath("long.pdf").toStdString();
    long peak = 0;
    for (auto _ : state)
        if (!runProgram(SKERROWIN_PROGRAM, {"--bww-pdf", bwwPath, pdfPath}, &peak))
            state.SkipWithError("the program failed");
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(bwwPath)) / (1024 * 1024);
}

BENCHMARK(BM_PdfFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BwwPdfShortMarch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BwwPdfDenseMarch)->Arg(2)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BwwPdfPeakMemory)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DemoOrder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BwwTest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScorePdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditScript)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
