#pragma once

#include <memory>

#include "app/ShellServices.h"

namespace skerrowin {

namespace platform {
class ProcessRelauncher;
}
class WindowRegistry;

// The desktop's services of the windowed program: alerts, file panels,
// settings, timers, the beep, the document dialogs, the clipboard and the
// sound device. Windows show through `host`; the single windows are
// `registry`'s.
ShellServices desktopServices(const std::shared_ptr<WindowHost>& host,
                              const std::shared_ptr<WindowRegistry>& registry,
                              const std::shared_ptr<platform::ProcessRelauncher>& relauncher);

}  // namespace skerrowin
