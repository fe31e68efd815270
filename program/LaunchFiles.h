#pragma once

#include <QString>
#include <string>
#include <vector>

namespace skerrowin::LaunchFiles {

// The files a start names, as the desktop passes them (Exec=skerrowin %F):
// the operands of `arguments` (program path first) that are no option of
// the command-line table nor an option's argument, in their order, as
// absolute paths against the working folder.
std::vector<QString> of(const std::vector<std::string>& arguments);

}  // namespace skerrowin::LaunchFiles
