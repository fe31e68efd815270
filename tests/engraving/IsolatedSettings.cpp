// Each test process keeps its user settings (the print margins) in a folder
// of its own, so that tests running side by side never see each other's.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string& folder() {
    static std::string path;
    return path;
}

const bool isolated = [] {
    char pattern[] = "/tmp/skerrowin-drawing-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    folder() = pattern;
    setenv("XDG_CONFIG_HOME", pattern, 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
    });
    return true;
}();

}  // namespace
