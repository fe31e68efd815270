#include "program/MarvolenApp.h"
#include "program/WindowedStart.h"

int main(int argc, char** argv) {
    return skerrowin::MarvolenApp::start(argc, argv, skerrowin::startWindowed);
}
