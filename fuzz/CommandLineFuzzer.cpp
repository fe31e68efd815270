// Command-line arguments (the input split at NUL bytes, the program path
// first): the option a mode would be chosen by, bound to its arguments but
// never run (the modes write files), and the operands the windowed start
// would open.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "script/CommandLine.h"
#include "script/CommandLineOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skerrowin;
    std::vector<std::string> arguments{"skerrowin"};
    std::string argument;
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] != 0) {
            argument.push_back(static_cast<char>(data[k]));
            continue;
        }
        arguments.push_back(argument);
        argument.clear();
    }
    arguments.push_back(argument);
    (void)CommandLine::choose(arguments, commandLineOptions());
    (void)CommandLine::operands(arguments, commandLineOptions());
    return 0;
}
