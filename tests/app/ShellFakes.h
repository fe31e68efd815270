#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppModel.h"
#include "app/DocTabs.h"
#include "platform/desktop/X11ToolWindows.h"
#include "store/HeadlessPrompts.h"
#include "store/ManualScheduler.h"
#include "store/ScoreStore.h"
#include "ui/shell/ToolWindows.h"
#include "ui/shell/WindowLevels.h"
#include "ui/shell/WindowRegistry.h"

namespace skerrowin::app_test {

// Windows shown without a desktop: present() shows the window and, unless it
// never takes focus, activates it; the available area is a fixed rectangle
// away from the origin; quitting is counted.
struct FakeHost final : WindowHost {
    std::vector<QWidget*> presented;
    QRect area{40, 30, 1200, 760};
    int quits = 0;

    void present(QWidget& window) override {
        presented.push_back(&window);
        window.show();
        if (!window.testAttribute(Qt::WA_ShowWithoutActivating)) window.activateWindow();
    }
    std::optional<QRect> availableGeometry(const QWidget&) const override { return area; }
    void quit() override { ++quits; }
};

// Alerts answered in advance, in order; with no answer left the alert ends
// without a button. Every alert asked and its parent are kept; `whileOpen`,
// when set, runs while each alert is open, as the event loop does.
struct FakeAlerts final : Alerts {
    std::deque<std::optional<int>> answers;
    std::vector<Alert> asked;
    std::vector<QWidget*> parents;
    std::function<void()> whileOpen;

    std::optional<int> choose(QWidget* parent, const Alert& alert) override {
        asked.push_back(alert);
        parents.push_back(parent);
        if (whileOpen) whileOpen();
        if (answers.empty()) return std::nullopt;
        const std::optional<int> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The open panel answers `answer` (nothing: cancelled).
struct FakePanels final : FilePanels {
    std::optional<QString> answer;
    std::optional<QString> chooseDocument(QWidget*) override { return answer; }
};

struct FakeSettings final : ShellSettings {
    std::map<QString, QString> values;
    void setValue(const QString& key, const QString& value) override { values[key] = value; }
};

struct FakeRelauncher final : Relauncher {
    int relaunches = 0;
    void relaunch() override { ++relaunches; }
};

// A plain widget standing in for a document window: on screen while
// visible, brought forward through the host.
struct WidgetLink final : DocumentWindowLink {
    QWidget& window;
    WindowHost* host = nullptr;

    explicit WidgetLink(QWidget& shown, WindowHost* presenter = nullptr) : window(shown), host(presenter) {}
    bool isOnScreen() const override { return window.isVisible(); }
    void bringToFront() override {
        if (host != nullptr) host->present(window);
    }
    QWidget* widget() override { return &window; }
};

// A document window reduced to what the model sees of one: a tab list and a
// visible window registered as showing the current tab's store.
struct FakeDocumentWindow {
    QWidget window;
    WidgetLink link;
    std::shared_ptr<DocTabs> tabs;
    ShownDocuments::Showing showing;
    Subscription tabsSubscription;

    FakeDocumentWindow(AppModel& app, std::shared_ptr<ScoreStore> first)
        : link(window, app.services().host.get()), tabs(DocTabs::make(app, first)) {
        showing = app.showDocument(first, link);
        tabsSubscription =
            tabs->subscribe([this, &app] { showing = app.showDocument(tabs->current(), link); });
        window.show();
    }
};

// An application model with fakes for every service; its open-window action
// makes FakeDocumentWindows.
struct ShellFixture {
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
    std::shared_ptr<FakePanels> panels = std::make_shared<FakePanels>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<FakeRelauncher> relauncher = std::make_shared<FakeRelauncher>();
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    // The save panel of every store: answers setSavePath(...), else cancels.
    std::shared_ptr<HeadlessDocumentDialogs> savePanel = std::make_shared<HeadlessDocumentDialogs>();
    std::shared_ptr<CountingBeep> beep = std::make_shared<CountingBeep>();
    // Every window presented through the fake, as the application presents
    // them: at their levels, on a desktop without a window manager.
    std::shared_ptr<WindowLevels> levels =
        std::make_shared<WindowLevels>(*QCoreApplication::instance(), host);
    // The single windows, serving the model as in the application.
    std::shared_ptr<WindowRegistry> registry = std::make_shared<WindowRegistry>(*levels);
    std::unique_ptr<AppModel> app = std::make_unique<AppModel>(services());
    // The floating windows' owner, telling the desktop through the program's
    // own platform layer (which has no desktop to tell offscreen).
    std::unique_ptr<ToolWindows> toolWindows = std::make_unique<ToolWindows>(*app, platform::markToolWindow);
    std::vector<std::unique_ptr<FakeDocumentWindow>> windows;

    ShellFixture() {
        registry->serve(*app);
        app->openAction = [this](std::shared_ptr<ScoreStore> store) { openWindow(std::move(store)); };
    }
    // The windows go while the model they report to still exists.
    ~ShellFixture() {
        windows.clear();
        for (const SceneRow& row : Scenes::table()) delete registry->window(row.scene);
        toolWindows.reset();
        app.reset();
    }

    ShellServices services() {
        ShellServices s;
        s.host = levels;
        s.windows = registry;
        s.alerts = alerts;
        s.panels = panels;
        s.settings = settings;
        s.relauncher = relauncher;
        s.scheduler = clock;
        s.store.scheduler = clock;
        s.store.dialogs = savePanel;
        s.store.beep = beep;
        return s;
    }

    FakeDocumentWindow& openWindow(std::shared_ptr<ScoreStore> store) {
        windows.push_back(std::make_unique<FakeDocumentWindow>(*app, std::move(store)));
        return *windows.back();
    }

    // A new store holding a fresh tune titled `title`, unchanged.
    std::shared_ptr<ScoreStore> tune(const std::string& title = "Reel") {
        std::shared_ptr<ScoreStore> store = app->makeStore();
        NewTuneSetup setup;
        setup.title = title;
        store->startNewScore(setup);
        return store;
    }
};

// Changes the tune so that it has unsaved changes.
inline void change(ScoreStore& store) {
    store.setPageText(PageTextField::composer, store.score().composer + "x");
}

// A folder of its own for each test's files, removed afterwards.
struct Scratch {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    // A document file holding a new tune titled `title`.
    QString document(const QString& name, const std::string& title) const {
        ScoreStore store;
        NewTuneSetup setup;
        setup.title = title;
        store.startNewScore(setup);
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly)) file.write(*store.fileData());
        return path(name);
    }
};

}  // namespace skerrowin::app_test
