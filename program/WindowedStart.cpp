#include "program/WindowedStart.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppModel.h"
#include "model/Translations.h"
#include "platform/audio/PortAudioOutput.h"
#include "platform/desktop/DesktopWindowHost.h"
#include "platform/desktop/DialogFilePanels.h"
#include "platform/desktop/MessageBoxAlerts.h"
#include "platform/desktop/ProcessRelauncher.h"
#include "platform/desktop/StartupActivation.h"
#include "platform/desktop/SystemClipboard.h"
#include "platform/desktop/UserShellSettings.h"
#include "platform/desktop/WidgetBWWImportDialogs.h"
#include "platform/desktop/WidgetExportDialogs.h"
#include "platform/desktop/WidgetStorePrompts.h"
#include "platform/desktop/X11Stacking.h"
#include "platform/desktop/X11ToolWindows.h"
#include "platform/headless/LocalizedBundle.h"
#include "platform/headless/TimerScheduler.h"
#include "platform/headless/UserPrintMarginSettings.h"
#include "platform/session/ApplicationId.h"
#include "platform/session/ApplicationService.h"
#include "platform/session/LaterStart.h"
#include "platform/session/StartupId.h"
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

// The desktop's services; the single windows are `registry`'s, which shows
// them through `host`.
ShellServices desktopServices(const std::shared_ptr<WindowHost>& host,
                              const std::shared_ptr<WindowRegistry>& registry,
                              const std::shared_ptr<platform::ProcessRelauncher>& relauncher) {
    ShellServices services;
    services.host = host;
    services.windows = registry;
    services.alerts = std::make_shared<platform::MessageBoxAlerts>();
    services.panels = std::make_shared<platform::DialogFilePanels>();
    services.settings = std::make_shared<platform::UserShellSettings>();
    services.relauncher = relauncher;
    services.scheduler = std::make_shared<platform::TimerScheduler>();
    services.store.scheduler = services.scheduler;
    services.store.beep = std::make_shared<platform::WidgetBeep>();
    // A tune's save panel and alerts stand over the window that shows it.
    services.store.dialogs = std::make_shared<platform::WidgetDocumentDialogs>([](const ScoreStore& store) {
        const AppModel* app = AppModel::shared();
        DocumentWindowLink* window = app != nullptr ? app->windowOf(store) : nullptr;
        return window != nullptr ? window->widget() : nullptr;
    });
    services.store.clipboard = std::make_shared<platform::SystemClipboard>();
    services.store.audioOutput = [] { return std::make_unique<PortAudioOutput>(); };
    return services;
}

// The files the desktop hands over (Exec=skerrowin %F), among the
// arguments that Qt left.
std::vector<QString> launchFiles() {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdString());
    return LaunchFiles::of(arguments);
}

using platform::LaterStart::Outcome;

// What the front program's offer to a running program learnt; when this
// program was started directly, the offer is made here, before Qt starts.
Outcome offerOnce(int argc, char** argv, const platform::StartupId& startup) {
    if (const std::optional<Outcome> passed = platform::LaterStart::takePassed()) return *passed;
    const std::vector<std::string> arguments(argv, argv + argc);
    return platform::LaterStart::offer(LaunchFiles::of(arguments), startup,
                                       platform::LaterStart::Clock::now() + platform::LaterStart::answerTime,
                                       argc > 0 ? argv[0] : nullptr);
}

// Takes the session's name, or a place in line for it behind a running
// program. Where the offer found no program but one has taken the name since
// (two starts at the same moment), the files go to that one; true when it
// took them. After a program that did not answer, nothing is asked again:
// a start waits for an answer once.
bool claimOrHandOver(platform::ApplicationService& session, Outcome offered,
                     const std::vector<QString>& files, const platform::StartupId& startup) {
    // The bus answered the offer; the claim is one more round trip, which
    // a start that has waited already gets only a moment for.
    constexpr std::chrono::milliseconds moment{250};
    const platform::ApplicationService::Claim claim =
        session.claim(offered == Outcome::programSilent ? moment : platform::LaterStart::answerTime);
    if (claim != platform::ApplicationService::Claim::queued || offered != Outcome::noProgram) return false;
    return platform::LaterStart::offerFromHere(
               files, startup, platform::LaterStart::Clock::now() + platform::LaterStart::answerTime) ==
           Outcome::handedOver;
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

// The later starts' requests, which the delegate carries out.
platform::ApplicationService::Requests laterStarts(AppDelegate& delegate, const WindowLevels& levels) {
    return {[&delegate, &levels](const std::vector<QString>& files, const platform::StartupId& startup) {
                cameForward(levels, delegate.openHandedOver(files), startup);
            },
            [&delegate, &levels](const platform::StartupId& startup) {
                cameForward(levels, delegate.activate(), startup);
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

}  // namespace

int startWindowed(int& argc, char** argv) {
    // Before Qt's X11 platform takes the startup id out of the environment.
    const platform::StartupId startup = platform::startupIdFromEnvironment();
    const Outcome offered = offerOnce(argc, argv, startup);
    if (offered == Outcome::handedOver) return 0;
    // Qt's own users of the bus would wait for it without end.
    if (offered == Outcome::busSilent) platform::LaterStart::keepOffTheBus();
    QApplication application(argc, argv);
    platform::LocalizedBundle::install(application);
    installQtTranslation(application);
    QApplication::setStyle(new ToolTipDelayStyle(StartUp::toolTipDelay()));
    ToolTips::install(application);
    // No display name: Qt would append it to every window title.
    QGuiApplication::setDesktopFileName(platform::ApplicationId::name());
    QCoreApplication::setApplicationVersion(QStringLiteral(SKERROWIN_VERSION));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(AppIcon::image())));

    const auto relauncher = std::make_shared<platform::ProcessRelauncher>(restartProgram());
    int exitCode = 0;
    {
        // The model opens windows through the registry, which it knows only
        // as its single windows (SceneWindows), and the registry serves the
        // model; the start keeps the registry itself.
        // Every window shows through the levels, which set how they stack.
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
        // The panels of the menus, the toolbars and the new-tune window.
        CommandServices commands;
        commands.bwwDialogs = [](QWidget* parent) -> std::unique_ptr<BWWImportDialogs> {
            return std::make_unique<platform::WidgetBWWImportDialogs>(parent);
        };
        commands.exportDialogs = [](QWidget* parent) -> std::unique_ptr<ExportDialogs> {
            return std::make_unique<platform::WidgetExportDialogs>(parent);
        };
        commands.printMargins = printMargins;
        registry->setContents(SingleWindows::contents(model, commands));
        const SheetHost::Factory sheets =
            [printMargins](SheetHost::Flag flag, const std::shared_ptr<ScoreStore>& store, QWidget* parent) {
                return EditSheets::make(flag, store, printMargins, parent);
            };
        AppDelegate delegate(model, application,
                             [&model, sheets, commands](std::shared_ptr<ScoreStore> store) {
                                 DocumentWindow::open(model, std::move(store), sheets, commands);
                             });
        const std::vector<QString> files = launchFiles();
        // Before anything shows: a program that started at the same moment
        // may own the session's name already, and takes the files instead.
        // Off a bus that did not answer, the program runs without the name.
        platform::ApplicationService session(QDBusConnection::sessionBus(), laterStarts(delegate, *levels));
        const bool handedOver =
            offered != Outcome::busSilent && claimOrHandOver(session, offered, files, startup);
        if (!handedOver) {
            delegate.launch(files);
            exitCode = QApplication::exec();
        }
        // An ending program takes no files: a start from now on, the
        // language restart's among them, runs on its own.
        session.release();
        // The windows go while the model they report to still exists; a
        // window with a parent goes with it.
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
        for (const QPointer<QWidget>& window : windows)
            if (window && window->parentWidget() == nullptr) delete window.data();
    }
    // The program started next finds the session's bus, whatever this one met.
    platform::LaterStart::restoreBus();
    relauncher->startPending();
    return exitCode;
}

}  // namespace skerrowin
