#pragma once

#include <QCoreApplication>

namespace skerrowin::testing {

// QProcess wants an application object on the thread that waits: one for
// the whole test program, made by the first helper that needs it.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "desktop-tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
}

}  // namespace skerrowin::testing
