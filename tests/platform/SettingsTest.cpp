#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/headless/Settings.h"

namespace skerrowin {
namespace {

struct Environment {
    const char* name;
    // The settings file's text; nullptr: no file.
    const char* settingsFile;
    const char* languageVariable;  // LANGUAGE; nullptr: unset
    const char* langVariable;      // LANG; nullptr: unset
};

// Runs in a child process: QSettings and QLocale read the environment once
// per process, so every case needs a fresh one.
[[noreturn]] void checkInChild(const Environment& env, const std::optional<std::string>& setting,
                               const char* firstPreferred, const char* chosen) {
    const std::filesystem::path home = std::filesystem::path(SKERROWIN_TEST_SCRATCH) / env.name;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "skerrowin");
    if (env.settingsFile) std::ofstream(home / "skerrowin" / "skerrowin.conf") << env.settingsFile;
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& [variable, value] :
         {std::pair{"LANGUAGE", env.languageVariable}, {"LANG", env.langVariable}}) {
        if (value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    }
    const LanguageInputs inputs = platform::Settings::languageInputs();
    const std::string first = inputs.preferredLanguages.empty() ? "" : inputs.preferredLanguages.front();
    const std::string language = Translations::chooseLanguage(inputs);
    const bool ok = inputs.languageSetting == setting && first == firstPreferred && language == chosen;
    if (!ok)
        std::cerr << "setting " << inputs.languageSetting.value_or("(none)") << ", first preferred " << first
                  << ", language " << language;
    std::exit(ok ? 0 : 1);
}

TEST(Settings, LanguageInputsReadTheSettingsFileAndTheLocaleEnvironment) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        Environment env;
        std::optional<std::string> setting;
        const char* firstPreferred;
        const char* chosen;
    };
    const Case cases[] = {
        {{"setting-it", "[General]\nlanguage=it\n", "en_GB", "en_GB.UTF-8"}, "it", "en-GB", "it"},
        {{"setting-de", "[General]\nlanguage=de\n", "it_CH:en", "C"}, "de", "it-CH", "it"},
        {{"no-file-lang", nullptr, nullptr, "it_IT.UTF-8"}, std::nullopt, "it-IT", "it"},
        {{"other-key", "[General]\nprintMarginLeft=5\n", "pt_BR:it", "it_IT.UTF-8"},
         std::nullopt,
         "pt-BR",
         "en"},
        {{"c-locale", nullptr, nullptr, "C"}, std::nullopt, "C", "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(checkInChild(c.env, c.setting, c.firstPreferred, c.chosen), testing::ExitedWithCode(0),
                    "")
            << c.env.name;
    }
}

}  // namespace
}  // namespace skerrowin
