// The windowed program, which the front program `skerrowin` replaces itself
// with when no command-line option applies, with the same arguments.
#include "program/StartUp.h"
#include "program/WindowedStart.h"

int main(int argc, char** argv) {
    skerrowin::StartUp::run();
    return skerrowin::startWindowed(argc, argv);
}
