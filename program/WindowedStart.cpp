#include "program/WindowedStart.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppModel.h"
#include "model/Translations.h"
#include "platform/desktop/DesktopWindowHost.h"
#include "platform/desktop/ProcessRelauncher.h"
#include "platform/desktop/StartupActivation.h"
#include "platform/desktop/WidgetBWWImportDialogs.h"
#include "platform/desktop/WidgetExportDialogs.h"
#include "platform/desktop/X11Stacking.h"
#include "platform/desktop/X11ToolWindows.h"
#include "platform/headless/LocalizedBundle.h"
#include "platform/headless/UserPrintMarginSettings.h"
#include "platform/session/ApplicationId.h"
#include "platform/session/ApplicationService.h"
#include "platform/session/LaterStart.h"
#include "platform/session/SessionConnection.h"
#include "platform/session/StartupId.h"
#include "program/DesktopServices.h"
#include "program/LaunchFiles.h"
#include "program/ProgramFiles.h"
#include "program/StartUp.h"
#include "ui/common/ToolTips.h"
#include "ui/dialogs/AppIcon.h"
#include "ui/dialogs/EditSheets.h"
#include "ui/shell/AppDelegate.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/FloatingPalettes.h"
#include "ui/shell/SingleWindows.h"
#include "ui/shell/ToolWindows.h"
#include "ui/shell/WindowLevels.h"
#include "ui/shell/WindowRegistry.h"

namespace skerrowin {

namespace {

// Qt's widgets wait SH_ToolTip_WakeUpDelay before showing a tooltip; the
// setting stands in for it.
class ToolTipDelayStyle final : public QProxyStyle {
public:
    explicit ToolTipDelayStyle(int delay) : delay_(delay) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return delay_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int delay_;
};

// Qt's own texts (file panels, standard buttons, the text fields' menu) in
// Italian when the interface is; English needs none.
void installQtTranslation(QApplication& application) {
    if (Translations::language() != "it") return;
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

// The files the desktop hands over (Exec=skerrowin %F), among the
// arguments that Qt left.
std::vector<QString> launchFiles() {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdString());
    return LaunchFiles::of(arguments);
}

using platform::LaterStart::Offered;
using platform::LaterStart::Outcome;

// What the front program's offer to a running program learnt; when this
// program was started directly, the offer is made here, before Qt starts.
Offered offerOnce(const std::vector<std::string>& arguments, const platform::StartupId& startup) {
    if (const std::optional<Offered> passed = platform::LaterStart::takePassed()) return *passed;
    const auto deadline = platform::LaterStart::Clock::now() + platform::LaterStart::answerTime;
    return {platform::LaterStart::offer(LaunchFiles::of(arguments), startup, deadline,
                                        arguments.empty() ? nullptr : arguments.front().c_str()),
            deadline};
}

// Replaces this process with a start of this program that keeps off the
// bus and runs on its own (with the same arguments and startup ids): a bus
// that stopped answering can no longer be used here, nor can Qt use it,
// whose own calls on it (accessibility, the global menu) would each wait
// out its long timeout. Should that fail, this process runs on, without
// the name.
void startAgainOffTheBus(platform::LaterStart::Clock::time_point deadline,
                         const std::vector<std::string>& arguments, const platform::StartupId& startup) {
    platform::LaterStart::passOn({Outcome::busSilent, deadline});
    platform::restoreToEnvironment(startup);
    ProgramFiles::replaceWithItself(arguments);
}

// This program's own connection to the session bus, within what is left of
// the start's wait; none for a bus that did not answer the offer, nor for
// one that stops answering in between (the process then starts again off
// the bus).
QDBusConnection ownConnection(const Offered& offered, const std::vector<std::string>& arguments,
                              const platform::StartupId& startup) {
    if (offered.outcome == Outcome::busSilent) return QDBusConnection(QString());
    const auto deadline = platform::LaterStart::nextStepDeadline(offered.deadline);
    if (std::optional<QDBusConnection> connection = platform::connectSessionBus(deadline)) return *connection;
    startAgainOffTheBus(deadline, arguments, startup);
    return QDBusConnection(QString());
}

// Takes the session's name, or a place in line for it behind a running
// program. Where the offer found no program but one has taken the name since
// (two starts at the same moment), the files go to that one; true when it
// took them. After a program that did not take them, nothing is asked again:
// a start waits for an answer once. A claim the bus leaves unanswered within
// the start's wait is a bus that stopped answering: the process starts
// again off the bus.
bool claimOrHandOver(platform::ApplicationService& session, const QDBusConnection& bus,
                     const Offered& offered, const std::vector<QString>& files,
                     const std::vector<std::string>& arguments, const platform::StartupId& startup) {
    const auto deadline = platform::LaterStart::nextStepDeadline(offered.deadline);
    const platform::ApplicationService::Claim claim = session.claim(
        std::chrono::ceil<std::chrono::milliseconds>(deadline - platform::LaterStart::Clock::now()));
    if (claim == platform::ApplicationService::Claim::unanswered) {
        startAgainOffTheBus(deadline, arguments, startup);
        return false;
    }
    if (claim != platform::ApplicationService::Claim::queued || offered.outcome != Outcome::noProgram)
        return false;
    return platform::LaterStart::offerOn(
               bus, files, startup, platform::LaterStart::nextStepDeadline(deadline)) == Outcome::handedOver;
}

// The window that came forward for a later start takes the focus with that
// start's id (the modal window open over it when there is one), and the
// start's launch ends: it showed no window of its own.
void cameForward(const WindowLevels& levels, QWidget* window, const platform::StartupId& startup) {
    if (window != nullptr)
        platform::activateForStartup(levels.inFront(*window), startup.desktopStartupId,
                                     startup.activationToken);
    platform::completeLaunch(startup.desktopStartupId);
}

// The later starts' requests, which the delegate carries out. Files taken
// join the files waiting at once; opening them, like coming forward, waits
// for the next turn of the event loop, after the start has its answer.
platform::ApplicationService::Requests laterStarts(AppModel& model, AppDelegate& delegate,
                                                   const WindowLevels& levels) {
    return {[&model] { return model.takesFiles(); },
            [&delegate, &levels](const std::vector<QString>& files, const platform::StartupId& startup) {
                delegate.takeHandedOver(files);
                QTimer::singleShot(0, &delegate, [&delegate, &levels, startup] {
                    cameForward(levels, delegate.openHandedOver(), startup);
                });
            },
            [&delegate, &levels](const platform::StartupId& startup) {
                QTimer::singleShot(0, &delegate, [&delegate, &levels, startup] {
                    cameForward(levels, delegate.activate(), startup);
                });
            }};
}

// The language restart starts the program as the user did: the front
// program, which hands over to this one; this one itself when the front
// program is not where it was installed.
QString restartProgram() {
    if (const std::optional<std::string> program = ProgramFiles::front())
        return QString::fromStdString(*program);
    return QCoreApplication::applicationFilePath();
}

// The application object's settings: translations, tooltips, the desktop
// file's name, the version and the icon.
void configure(QApplication& application) {
    platform::LocalizedBundle::install(application);
    installQtTranslation(application);
    QApplication::setStyle(new ToolTipDelayStyle(StartUp::toolTipDelay()));
    ToolTips::install(application);
    // No display name: Qt would append it to every window title.
    QGuiApplication::setDesktopFileName(platform::ApplicationId::name());
    QCoreApplication::setApplicationVersion(QStringLiteral(SKERROWIN_VERSION));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(AppIcon::image())));
}

// The panels of the menus, the toolbars and the new-tune window.
CommandServices commandServices(const std::shared_ptr<platform::UserPrintMarginSettings>& printMargins) {
    CommandServices commands;
    commands.bwwDialogs = [](QWidget* parent) -> std::unique_ptr<BWWImportDialogs> {
        return std::make_unique<platform::WidgetBWWImportDialogs>(parent);
    };
    commands.exportDialogs = [](QWidget* parent) -> std::unique_ptr<ExportDialogs> {
        return std::make_unique<platform::WidgetExportDialogs>(parent);
    };
    commands.printMargins = printMargins;
    return commands;
}

// The windows go while the model they report to still exists; a window with
// a parent goes with it.
void deleteWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
    for (const QPointer<QWidget>& window : windows)
        if (window && window->parentWidget() == nullptr) delete window.data();
}

// The windows, from the model to the delegate, on `bus`; runs the program
// unless a program that started at the same moment takes the files. Returns
// the exit code.
int runWindows(QApplication& application, const QDBusConnection& bus, const Offered& offered,
               const std::vector<std::string>& arguments, const platform::StartupId& startup,
               const std::shared_ptr<platform::ProcessRelauncher>& relauncher) {
    // Every window shows through the levels, which set how they stack. The
    // model opens windows through the registry, which it knows only as its
    // single windows (SceneWindows), and the registry serves the model.
    const auto levels = std::make_shared<WindowLevels>(
        application, std::make_shared<platform::DesktopWindowHost>(),
        WindowLevels::Desktop{platform::X11Stacking::windowManagerRuns, platform::X11Stacking::topFirst,
                              platform::X11Stacking::watch, platform::X11Stacking::keyboardLost});
    const auto registry = std::make_shared<WindowRegistry>(*levels);
    AppModel model(desktopServices(levels, registry, relauncher));
    model.makeShared();
    registry->serve(model);
    const FloatingPalettes palettes(model);
    const ToolWindows toolWindows(model, platform::markToolWindow);
    // One set of print margins for every document: they are the user's.
    const auto printMargins = std::make_shared<platform::UserPrintMarginSettings>();
    const CommandServices commands = commandServices(printMargins);
    registry->setContents(SingleWindows::contents(model, commands));
    const SheetHost::Factory sheets =
        [printMargins](SheetHost::Flag flag, const std::shared_ptr<ScoreStore>& store, QWidget* parent) {
            return EditSheets::make(flag, store, printMargins, parent);
        };
    AppDelegate delegate(model, application, [&model, sheets, commands](std::shared_ptr<ScoreStore> store) {
        DocumentWindow::open(model, std::move(store), sheets, commands);
    });
    const std::vector<QString> files = launchFiles();
    // Before anything shows: a program that started at the same moment may
    // own the session's name already, and takes the files instead.
    platform::ApplicationService session(bus, laterStarts(model, delegate, *levels));
    int exitCode = 0;
    if (!claimOrHandOver(session, bus, offered, files, arguments, startup)) {
        delegate.launch(files);
        exitCode = QApplication::exec();
    }
    // An ending program takes no files: a start from now on, the language
    // restart's among them, runs on its own.
    session.release();
    deleteWindows();
    return exitCode;
}

}  // namespace

int startWindowed(int& argc, char** argv) {
    // Before Qt's X11 platform takes the startup id out of the environment,
    // and Qt its own options out of the arguments.
    const platform::StartupId startup = platform::startupIdFromEnvironment();
    const std::vector<std::string> arguments(argv, argv + argc);
    const Offered offered = offerOnce(arguments, startup);
    if (offered.outcome == Outcome::handedOver) return 0;
    // Qt's own users of a bus that did not answer would wait for it without
    // end; the program started next finds the bus again.
    std::optional<platform::LaterStart::BusKeptOff> keptOff;
    if (offered.outcome == Outcome::busSilent) keptOff.emplace();
    QApplication application(argc, argv);
    configure(application);
    const QDBusConnection bus = ownConnection(offered, arguments, startup);
    const auto relauncher = std::make_shared<platform::ProcessRelauncher>(restartProgram());
    const int exitCode = runWindows(application, bus, offered, arguments, startup, relauncher);
    keptOff.reset();
    relauncher->startPending();
    return exitCode;
}

}  // namespace skerrowin
