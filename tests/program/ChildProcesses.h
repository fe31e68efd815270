#pragma once

#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>
#include <csignal>

namespace skerrowin::testing {

// Makes `process`, once started, end with this test program however the
// test program ends (a test runner's time limit kills it): a program left
// stopped by a test, or a bus daemon, never outlives it. A test program that
// has ended before the child could ask for that starts nothing.
inline void endWithThisProgram(QProcess& process) {
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
    });
}

}  // namespace skerrowin::testing
