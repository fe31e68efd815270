/*
 * Builds the table that ties each developer option to the function of its mode. Building it runs
 * no mode: a row's lambda only unpacks the invocation's values into the mode's parameters once the
 * chosen run is called. find() supplies exactly as many values as the row declares, so an index
 * used in a lambda must stay below that number. The --demo-tail row brings its own bind, because
 * it can still decline after looking at its arguments.
 */
#include "script/CommandLineOptions.h"

#include "script/ArrangeModes.h"
#include "script/BWWModes.h"
#include "script/DemoModes.h"
#include "script/DemoTail.h"
#include "script/EditScript.h"
#include "script/FileModes.h"
#include "script/SelfTestModes.h"

namespace skerrowin {

using CommandLine::drawingNothing;
using CommandLine::Invocation;
using CommandLine::option;

// The services are read only while the table is built, so the table may outlive them, as it does
// with the default argument.
std::vector<CommandLine::Option> commandLineOptions(const ModeServices& services) {
    // The order is the order of the tests: an earlier row wins even when a
    // later option stands before it in the argument list. Only the modes
    // that print orders, counts or positions are marked as drawing nothing.
    return {
        option(
            "--edit-script", 3,
            [](const Invocation& call) { EditScript::run(call.values[0], call.values[1], call.values[2]); }),
        option("--demo-pdf", 1, [](const Invocation& call) { DemoModes::demoPdf(call.values[0]); }),
        {"--demo-tail", 2, DemoTail::bind},
        option("--demo-tail-blank", 2,
               [](const Invocation& call) { SelfTestModes::tailBlank(call.values[0], call.values[1]); }),
        option("--demo-triplet-beam", 1,
               [](const Invocation& call) { SelfTestModes::tripletBeam(call.values[0]); }),
        option("--demo-triplet-quarter", 1,
               [](const Invocation& call) { SelfTestModes::tripletQuarter(call.values[0]); }),
        option("--demo-remove", 0, [](const Invocation&) { SelfTestModes::removeRepeat(); }),
        option("--demo-gde", 0, [](const Invocation&) { SelfTestModes::gde(); }),
        option("--score-pdf", 2,
               [](const Invocation& call) { FileModes::scorePdf(call.values[0], call.values[1]); }),
        drawingNothing(
            option("--bww-test", 1, [](const Invocation& call) { BWWModes::bwwTest(call.values[0]); })),
        option("--bww-pdf", 2,
               [](const Invocation& call) {
                   // The flag is looked up in the whole list, so it may stand before or after the
                   // option and is not one of its 2 arguments.
                   BWWModes::bwwPdf(call.values[0], call.values[1],
                                    CommandLine::present(call.arguments, "--tie-same"));
               }),
        option("--bww-arrange", 4,
               [](const Invocation& call) {
                   // The four values go on in the order they were typed; the flag is again
                   // searched for anywhere in the list.
                   ArrangeModes::bwwArrange(call.values[0], call.values[1], call.values[2], call.values[3],
                                            CommandLine::present(call.arguments, "--landscape"));
               }),
        option("--arrange-test", 4,
               [](const Invocation& call) {
                   // Takes four values like the row above, but no orientation flag is passed on.
                   ArrangeModes::arrangeTest(call.values[0], call.values[1], call.values[2], call.values[3]);
               }),
        drawingNothing(option("--demo-order", 0, [](const Invocation&) { DemoModes::demoOrder(); })),
        option("--demo-drag", 0, [](const Invocation&) { SelfTestModes::drag(); }),
        option("--demo-menu", 0, [](const Invocation&) { SelfTestModes::menu(); }),
        drawingNothing(option("--demo-play", 0,
                              [audio = services.audioOutput](const Invocation&) {
                                  // The output is created when the mode runs, not when the table
                                  // is built, so choosing another mode never asks for one. The
                                  // test comes first because calling an empty std::function
                                  // throws.
                                  DemoModes::demoPlay(audio ? audio() : nullptr);
                              })),
    };
}

}  // namespace skerrowin
