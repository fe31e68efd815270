#include "script/MarvolenApp.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QVariant>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalizedBundle.h"
#include "platform/Settings.h"
#include "script/CommandLineOptions.h"

namespace skerrowin::MarvolenApp {

namespace {

const QString toolTipDelayKey = QStringLiteral("NSInitialToolTipDelay");
constexpr int toolTipDelayMilliseconds = 150;

// A mode drives layout, fonts and PDF output, which need a Qt application
// object, but never a window.
void runMode(char* programPath, const CommandLine::ModeRun& mode) {
    // Qt reads the platform when the application object is built. Qt is
    // handed the program path alone, so that it interprets none of the
    // arguments (the modes have already taken theirs).
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    char fallbackPath[] = "skerrowin";
    int qtArgc = 1;
    char* qtArgv[] = {programPath != nullptr ? programPath : fallbackPath, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    platform::LocalizedBundle::install(application);
    mode();
}

}  // namespace

int start(int& argc, char** argv, const WindowedStart& windowed) {
    platform::Settings::installLanguageSource();
    platform::Settings::setValue(toolTipDelayKey, toolTipDelayMilliseconds);

    const std::vector<std::string> arguments(argv, argv + argc);
    if (const std::optional<CommandLine::ModeRun> mode =
            CommandLine::choose(arguments, commandLineOptions())) {
        runMode(argc > 0 ? argv[0] : nullptr, *mode);
        return 0;
    }
    return windowed(argc, argv);
}

int toolTipDelay() { return platform::Settings::value(toolTipDelayKey, toolTipDelayMilliseconds).toInt(); }

}  // namespace skerrowin::MarvolenApp
