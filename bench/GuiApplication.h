#pragma once

#include <QGuiApplication>
#include <memory>

namespace skerrowin::bench {

// Fonts, text measures and the PDF writer need a GUI application: one for the
// whole run, on the offscreen platform unless the environment names one.
inline void ensureGuiApplication() {
    static std::unique_ptr<QGuiApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "skerrowin_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

}  // namespace skerrowin::bench
