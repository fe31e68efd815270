#pragma once

namespace skerrowin::InheritedDescriptors {

// Whether `descriptor` is one of the descriptors this process was started
// with (its standard output, or one a shell opened for it with 3>>log), and
// still stands for the file it stood for then. They are noted before any
// library's start-up code runs, so a descriptor the program or a library
// opened itself (Qt's eventfd, a file held open for writing) never counts,
// nor one reopened on a number that was closed at the start (>&-).
bool holds(int descriptor);

}  // namespace skerrowin::InheritedDescriptors
