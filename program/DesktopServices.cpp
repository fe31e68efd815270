/*
 * Fills one ShellServices value with the desktop implementations. The host, registry and
 * relauncher are the caller's, shared with it; the others are created here, some of them placed in
 * the nested store group.
 */
#include "program/DesktopServices.h"

#include "app/AppModel.h"
#include "app/DocumentWindowLink.h"
#include "platform/audio/PortAudioOutput.h"
#include "platform/desktop/DialogFilePanels.h"
#include "platform/desktop/MessageBoxAlerts.h"
#include "platform/desktop/ProcessRelauncher.h"
#include "platform/desktop/SystemClipboard.h"
#include "platform/desktop/UserShellSettings.h"
#include "platform/desktop/WidgetStorePrompts.h"
#include "platform/headless/TimerScheduler.h"
#include "ui/shell/WindowRegistry.h"

namespace skerrowin {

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
    // Shell and store share one scheduler object, so services.scheduler has to be set before this
    // copy.
    services.store.scheduler = services.scheduler;
    services.store.beep = std::make_shared<platform::WidgetBeep>();
    // A tune's save panel and alerts stand over the window that shows it.
    services.store.dialogs = std::make_shared<platform::WidgetDocumentDialogs>([](const ScoreStore& store) {
        // Looked up at each call, so the model need not exist when the services are built; with no
        // model, or no window for the store, the result is null.
        const AppModel* app = AppModel::shared();
        DocumentWindowLink* window = app != nullptr ? app->windowOf(store) : nullptr;
        return window != nullptr ? window->widget() : nullptr;
    });
    services.store.clipboard = std::make_shared<platform::SystemClipboard>();
    // A factory rather than an instance: each call makes a new output, owned by whoever called it.
    services.store.audioOutput = [] { return std::make_unique<PortAudioOutput>(); };
    return services;
}

}  // namespace skerrowin
