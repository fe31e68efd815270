// The whole program, from process start to exit, in each headless mode: what
// a user waits for on the command line. The program is the one built beside
// these benchmarks; its output goes to /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with `arguments` to its end; false when it cannot start
// or ends otherwise than with exit code 0.
bool runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(SKERROWIN_PROGRAM)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SKERROWIN_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runMode(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state)
        if (!runProgram(arguments)) state.SkipWithError("the program failed");
}

const std::string data = SKERROWIN_TEST_DATA;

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

BENCHMARK(BM_DemoOrder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BwwTest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScorePdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditScript)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
