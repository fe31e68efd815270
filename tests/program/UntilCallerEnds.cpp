// Runs a command that ends when its caller ends, however the caller ends
// (killed by a test runner's time limit included):
//
//   until-caller-ends CALLER COMMAND ARGS...
//
// CALLER is the process id of the process that started this one: the
// command is sent SIGKILL as soon as that process ends. When the caller
// has ended before this program could ask for that, the command never runs.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    char* end = nullptr;
    const long caller = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0') return 2;
    // The signal is asked for first, the caller looked at after: either
    // the caller is still there and its end sends it, or this ends now.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != caller) return 1;
    // The death signal stays through exec (the commands are not set-user-id).
    ::execvp(argv[2], argv + 2);
    return 127;
}
