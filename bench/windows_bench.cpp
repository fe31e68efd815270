// Many documents opened at once, as a command line, a later start's hand-over
// or a file manager's selection hands them over: N small documents in one
// flush of the files handed over, into one new document window, on Qt's
// offscreen platform, until the event loop has shown the window with its
// tabs. The cost should grow in proportion to N; the counter "MB" is what
// the process grew by meanwhile, before the window goes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "GuiApplication.h"
#include "app/AppModel.h"
#include "platform/desktop/DesktopWindowHost.h"
#include "platform/desktop/ProcessRelauncher.h"
#include "program/DesktopServices.h"
#include "store/ScoreStore.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/WindowLevels.h"
#include "ui/shell/WindowRegistry.h"

namespace skerrowin {
namespace {

// The windowed start's services and model; nothing here asks the user.
struct Shell {
    std::shared_ptr<WindowLevels> host = std::make_shared<WindowLevels>(
        *QCoreApplication::instance(), std::make_shared<platform::DesktopWindowHost>());
    std::shared_ptr<WindowRegistry> registry = std::make_shared<WindowRegistry>(*host);
    AppModel app{services()};

    Shell() {
        registry->serve(app);
        app.openAction = [this](std::shared_ptr<ScoreStore> store) {
            DocumentWindow::open(app, std::move(store));
        };
    }
    ~Shell() { closeDocuments(); }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    ShellServices services() {
        return desktopServices(host, registry, std::make_shared<platform::ProcessRelauncher>(QString()));
    }

    // Every document window goes, with the work it left for later.
    static void closeDocuments() {
        std::vector<QPointer<QWidget>> documents;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<DocumentWindow*>(window) != nullptr) documents.emplace_back(window);
        for (const QPointer<QWidget>& window : documents) delete window.data();
        settle();
    }
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// `count` small documents, each a new tune of its own title.
std::vector<QString> smallDocuments(const QTemporaryDir& folder, std::int64_t count) {
    std::vector<QString> files;
    for (std::int64_t i = 0; i < count; ++i) {
        ScoreStore store;
        NewTuneSetup setup;
        setup.title = "Reel " + std::to_string(i + 1);
        store.startNewScore(setup);
        files.push_back(folder.filePath(QStringLiteral("reel-%1.skwin").arg(i + 1)));
        QFile file(files.back());
        if (file.open(QIODevice::WriteOnly)) file.write(*store.fileData());
    }
    return files;
}

// The resident memory of the process, in megabytes.
double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void BM_OpenFilesInOneFlush(benchmark::State& state) {
    bench::ensureWidgetApplication();
    const QTemporaryDir folder;
    const std::vector<QString> files = smallDocuments(folder, state.range(0));
    Shell shell;
    double grown = 0;
    for (auto _ : state) {
        const double before = residentMegabytes();
        shell.app.pendingFiles = files;
        if (!shell.app.flushPendingFiles()) state.SkipWithError("no file opened");
        QCoreApplication::processEvents();
        state.PauseTiming();
        grown = std::max(grown, residentMegabytes() - before);
        Shell::closeDocuments();
        state.ResumeTiming();
    }
    state.counters["MB"] = grown;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenFilesInOneFlush)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace skerrowin
