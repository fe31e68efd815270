#include "script/CommandLineOptions.h"

#include "script/DemoModes.h"
#include "script/EditScript.h"
#include "script/FileModes.h"

namespace skerrowin {

using CommandLine::Invocation;
using CommandLine::option;

const std::vector<CommandLine::Option>& commandLineOptions() {
    // The order is the order of the tests: an earlier row wins even when a
    // later option stands before it in the argument list.
    static const std::vector<CommandLine::Option> table{
        option(
            "--edit-script", 3,
            [](const Invocation& call) { EditScript::run(call.values[0], call.values[1], call.values[2]); }),
        option("--demo-pdf", 1, [](const Invocation& call) { DemoModes::demoPdf(call.values[0]); }),
        option("--score-pdf", 2,
               [](const Invocation& call) { FileModes::scorePdf(call.values[0], call.values[1]); }),
        option("--demo-order", 0, [](const Invocation&) { DemoModes::demoOrder(); }),
        option("--demo-play", 0, [](const Invocation&) { DemoModes::demoPlay(); }),
    };
    return table;
}

}  // namespace skerrowin
