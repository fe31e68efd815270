#pragma once

namespace skerrowin::bench {

// Makes the one QGuiApplication of the run, on Qt's offscreen platform unless
// another is set: fonts and the PDF writer need it. Later calls do nothing.
void ensureGuiApplication();

// The same for the benchmarks of windows, whose widgets need a QApplication
// (WidgetApplication.cpp, library bench_widgets). A run makes one or the
// other, never both.
void ensureWidgetApplication();

// The command line of the run's application (Qt keeps a reference to it);
// asking for it sets the offscreen platform unless another is set.
struct ApplicationArguments {
    int& argc;
    char** argv;
};
ApplicationArguments applicationArguments();

}  // namespace skerrowin::bench
