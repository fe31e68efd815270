/*
 * Runs the front program; a successful replaceWithWindowed never returns here.
 */
#include "program/MarvolenApp.h"
#include "program/ProgramFiles.h"

int main(int argc, char** argv) {
    return skerrowin::MarvolenApp::start(argc, argv, skerrowin::ProgramFiles::replaceWithWindowed);
}
