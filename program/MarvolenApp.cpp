#include "program/MarvolenApp.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/PortAudioOutput.h"
#include "platform/headless/LocalizedBundle.h"
#include "platform/session/LaterStart.h"
#include "platform/session/StartupId.h"
#include "program/LaunchFiles.h"
#include "program/StartUp.h"
#include "script/CommandLineOptions.h"

namespace skerrowin::MarvolenApp {

namespace {

// A mode, or the hand-over to the running program, runs under a Qt
// application object but never shows a window. Qt is handed the program
// path alone, so that it interprets none of the arguments (the modes have
// already taken theirs).
template <typename Application, typename Work>
auto runUnder(char* programPath, const Work& work) {
    char fallbackPath[] = "skerrowin";
    int qtArgc = 1;
    char* qtArgv[] = {programPath != nullptr ? programPath : fallbackPath, nullptr};
    Application application(qtArgc, qtArgv);
    platform::LocalizedBundle::install(application);
    return work();
}

// Fonts, glyphs and PDF output need the GUI application, whose platform
// plugin and font database take long to set up; a mode that draws nothing
// runs under the plain one.
void runMode(char* programPath, const CommandLine::Choice& choice) {
    if (choice.drawsNothing) return runUnder<QCoreApplication>(programPath, choice.run);
    // Qt reads the platform when the GUI application is built.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    runUnder<QGuiApplication>(programPath, choice.run);
}

// Here, before the windowed program is even loaded, so that a second start
// ends quickly. What the offer learnt goes on to the windowed program, which
// then does not ask again.
bool handedOver(char* programPath, const std::vector<std::string>& arguments) {
    using platform::LaterStart::Outcome;
    const auto deadline = platform::LaterStart::Clock::now() + platform::LaterStart::answerTime;
    const Outcome outcome = platform::LaterStart::offer(
        LaunchFiles::of(arguments), platform::startupIdFromEnvironment(), deadline, programPath);
    if (outcome == Outcome::handedOver) return true;
    platform::LaterStart::passOn({outcome, deadline});
    return false;
}

}  // namespace

int start(int& argc, char** argv, const WindowedStart& windowed) {
    StartUp::run();

    const std::vector<std::string> arguments(argv, argv + argc);
    ModeServices services;
    services.audioOutput = [] { return std::make_unique<PortAudioOutput>(); };
    if (const std::optional<CommandLine::Choice> choice =
            CommandLine::choose(arguments, commandLineOptions(services))) {
        runMode(argc > 0 ? argv[0] : nullptr, *choice);
        return 0;
    }
    if (handedOver(argc > 0 ? argv[0] : nullptr, arguments)) return 0;
    return windowed(argc, argv);
}

}  // namespace skerrowin::MarvolenApp
