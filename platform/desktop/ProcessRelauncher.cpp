#include "platform/desktop/ProcessRelauncher.h"

#include <QProcess>
#include <thread>

namespace skerrowin::platform {

void ProcessRelauncher::relaunch() { requested_ = std::chrono::steady_clock::now(); }

void ProcessRelauncher::startPending() {
    if (!requested_) return;
    // Every window of this instance is gone by now; the new one starts a
    // moment after the user chose to restart, as on the desktop it was made for.
    std::this_thread::sleep_until(*requested_ + delay);
    QProcess::startDetached(program_, {});
    requested_.reset();
}

}  // namespace skerrowin::platform
