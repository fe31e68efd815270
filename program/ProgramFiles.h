#pragma once

#include <optional>
#include <string>
#include <vector>

// The two programs find each other from their own file (/proc/self/exe),
// never from the arguments, the environment or the search path: in the build
// tree they stand side by side; installed, the front program `skerrowin` is
// in the binaries folder and the windowed program in the program's folder
// under libexec.
namespace skerrowin::ProgramFiles {

// The windowed program, seen from the front program; nothing when neither
// place holds an executable file of that name.
std::optional<std::string> windowed();
// The front program, seen from the windowed program.
std::optional<std::string> front();

// Replaces this process with the windowed program (execv: the same process,
// the same arguments). Returns only when that fails: with exit code 1,
// after one line on standard error saying why.
int replaceWithWindowed(int& argc, char** argv);

// Replaces this process with a new start of this same program file with
// `arguments` (the first its name), as execv does. Returns only when that
// fails, after one line on standard error saying why.
void replaceWithItself(const std::vector<std::string>& arguments);

}  // namespace skerrowin::ProgramFiles
