#pragma once

#include <functional>
#include <memory>

#include "bww/BWWImport.h"

class QWidget;

namespace skerrowin {

// What the single windows need of the desktop beyond the shell's services:
// the windowed start gives the widget forms, the tests their fakes.
struct DialogServices {
    // The open panel and alerts of a BWW import, modal over `parent`.
    std::function<std::unique_ptr<BWWImportDialogs>(QWidget* parent)> bwwDialogs;
};

}  // namespace skerrowin
