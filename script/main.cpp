/*
 * The process exits with what MarvolenApp::start returns, given startWindowed as callback.
 */
#include "script/MarvolenApp.h"
#include "script/WindowedStart.h"

int main(int argc, char** argv) {
    return skerrowin::MarvolenApp::start(argc, argv, skerrowin::startWindowed);
}
