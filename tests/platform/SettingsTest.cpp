#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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

// The bytes this process has read so far, from whatever file.
long long bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string field;
    long long count = -1;
    while (io >> field >> count && field != "rchar:") {
    }
    return count;
}

struct CappedFile {
    const char* name;
    std::uintmax_t size;   // the settings file's size: the text below, then zero bytes or blank lines
    bool sparse;           // zero bytes, a hole in the file: a damaged file
    const char* language;  // the "language" read from it; nullptr: the fallback
};

// Runs in a child process, as the cases above.
[[noreturn]] void checkCappedInChild(const CappedFile& c) {
    const std::filesystem::path home = std::filesystem::path(SKERROWIN_TEST_SCRATCH) / c.name;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "skerrowin");
    const std::filesystem::path file = home / "skerrowin" / "skerrowin.conf";
    {
        std::ofstream out(file);
        out << "[General]\nlanguage=de\nprintMarginLeft=7\n";
        if (!c.sparse) out << std::string(c.size - static_cast<std::uintmax_t>(out.tellp()), '\n');
    }
    if (c.sparse) std::filesystem::resize_file(file, c.size);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    std::ostringstream faults;

    const long long before = bytesRead();
    const QVariant language = platform::Settings::value(QStringLiteral("language"));
    const QVariant margin = platform::Settings::value(QStringLiteral("printMarginLeft"), 5);
    const long long read = bytesRead() - before;
    if (language.toString().toStdString() != (c.language ? c.language : ""))
        faults << "language " << language.toString().toStdString() << "; ";
    if (margin.toInt() != (c.language ? 7 : 5)) faults << "margin " << margin.toInt() << "; ";
    // Read whole when it is read at all; otherwise not even in part.
    if (c.language ? read < static_cast<long long>(c.size) : read >= platform::Settings::maxFileBytes)
        faults << read << " bytes read; ";

    // A stored value reads back, from a small file without the damage.
    platform::Settings::setValue(QStringLiteral("language"), QStringLiteral("it"));
    if (platform::Settings::value(QStringLiteral("language")).toString() != "it") faults << "not stored; ";
    const QVariant kept =
        QSettings(QString::fromStdString(file), QSettings::IniFormat).value("printMarginLeft");
    if (kept.isValid() != (c.language != nullptr)) faults << "margin kept: " << kept.isValid() << "; ";
    if (std::filesystem::file_size(file) > 1024)
        faults << std::filesystem::file_size(file) << " bytes left; ";
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home / "skerrowin"))
        ++entries;
    if (entries != 1) faults << entries << " files; ";

    std::cerr << faults.str();
    std::exit(faults.str().empty() ? 0 : 1);
}

// A settings file over the cap is a damaged one: nothing of it is read, every
// value is the fallback, and a value stored replaces it with a small file.
// One at the cap is read as any other.
TEST(Settings, AFileOverTheCapIsPassedOverAndReplacedByTheFirstValueStored) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto cap = static_cast<std::uintmax_t>(platform::Settings::maxFileBytes);
    const CappedFile cases[] = {
        {"over-cap", 1024 * cap, true, nullptr},
        {"just-over-cap", cap + 1, false, nullptr},
        {"at-cap", cap, false, "de"},
    };
    for (const CappedFile& c : cases)
        EXPECT_EXIT(checkCappedInChild(c), testing::ExitedWithCode(0), "") << c.name;
}

enum class Occupant { folder, fifo, noPermission };

struct UnreadableFile {
    const char* name;
    Occupant occupant;
    bool replacedByAStore;  // the first value stored replaces it with a new file
};

// Makes `path` readable and writable by every user, so that a process that
// has left root's user can still reach the settings folder.
void openToEveryone(const std::filesystem::path& path) {
    std::filesystem::permissions(path, std::filesystem::perms::all, std::filesystem::perm_options::add);
}

// Runs in a child process, as the cases above. A file without permission
// is one another user left (root's, mode 600): when the test runs as root,
// the child leaves root's user for nobody's, who cannot read it.
[[noreturn]] void checkUnreadableInChild(const UnreadableFile& c) {
    const std::filesystem::path home = std::filesystem::path(SKERROWIN_TEST_SCRATCH) / c.name;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "skerrowin");
    const std::filesystem::path file = home / "skerrowin" / "skerrowin.conf";
    switch (c.occupant) {
        case Occupant::folder:
            std::filesystem::create_directory(file);
            break;
        case Occupant::fifo:
            ::mkfifo(file.c_str(), 0600);
            break;
        case Occupant::noPermission:
            std::ofstream(file) << "[General]\nlanguage=de\n";
            std::filesystem::permissions(file, std::filesystem::perms::owner_write);
            if (::geteuid() == 0) {
                openToEveryone(home);
                openToEveryone(home / "skerrowin");
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    std::exit(2);
            }
            break;
    }
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    std::ostringstream faults;

    if (platform::Settings::value(QStringLiteral("language"), QStringLiteral("none")) != "none")
        faults << "read; ";
    platform::Settings::setValue(QStringLiteral("language"), QStringLiteral("it"));
    const QString stored = platform::Settings::value(QStringLiteral("language")).toString();
    if ((stored == "it") != c.replacedByAStore) faults << "stored: " << stored.toStdString() << "; ";
    const auto type = std::filesystem::symlink_status(file).type();
    const auto kept = c.occupant == Occupant::folder ? std::filesystem::file_type::directory
                      : c.occupant == Occupant::fifo ? std::filesystem::file_type::fifo
                                                     : std::filesystem::file_type::regular;
    if (type != kept) faults << "replaced; ";

    std::cerr << faults.str();
    std::exit(faults.str().empty() ? 0 : 1);
}

// What cannot be read where the settings file goes is passed over: every
// value is its fallback, and nothing waits or aborts. A file is replaced by
// the first value stored, as a damaged one; a folder or a FIFO never is.
TEST(Settings, AFileThatCannotBeReadIsPassedOver) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const UnreadableFile cases[] = {
        {"folder", Occupant::folder, false},
        {"fifo", Occupant::fifo, false},
        {"no-permission", Occupant::noPermission, true},
    };
    for (const UnreadableFile& c : cases)
        EXPECT_EXIT(checkUnreadableInChild(c), testing::ExitedWithCode(0), "") << c.name;
}

}  // namespace
}  // namespace skerrowin
