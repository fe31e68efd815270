#include "program/ProgramFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace skerrowin::ProgramFiles {

namespace {

namespace fs = std::filesystem;

// The first of `folders` (relative to this program's own folder) that holds
// an executable file `name`.
std::optional<std::string> beside(const char* name, std::initializer_list<const char*> folders) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    for (const char* folder : folders) {
        const fs::path candidate = (self.parent_path() / folder / name).lexically_normal();
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

}  // namespace

// The build tree first: an installed program never has the other beside it.
std::optional<std::string> windowed() {
    return beside(SKERROWIN_WINDOWED_FILE, {".", SKERROWIN_WINDOWED_DIR});
}

std::optional<std::string> front() { return beside(SKERROWIN_FRONT_FILE, {".", SKERROWIN_FRONT_DIR}); }

int replaceWithWindowed(int&, char** argv) {
    const std::optional<std::string> program = windowed();
    if (!program) {
        std::fprintf(
            stderr,
            "skerrowin: cannot start the windowed application: %s is neither beside this program nor in %s\n",
            SKERROWIN_WINDOWED_FILE, SKERROWIN_WINDOWED_DIR);
        return 1;
    }
    // Whatever a mode's choice wrote must not be lost with this image.
    std::fflush(nullptr);
    ::execv(program->c_str(), argv);
    std::fprintf(stderr, "skerrowin: cannot start the windowed application: %s: %s\n", program->c_str(),
                 std::strerror(errno));
    return 1;
}

void replaceWithItself(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "skerrowin: cannot start again: %s\n", std::strerror(errno));
}

}  // namespace skerrowin::ProgramFiles
