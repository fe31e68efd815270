#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <iostream>

#include "model/Translations.h"
#include "platform/headless/LocalizedBundle.h"

namespace skerrowin {
namespace {

// Runs in a child process: the interface language is settled once per process.
[[noreturn]] void lookUpInChild(const char* language, const char* text, const char* expected) {
    Translations::setLanguageSource([language] { return LanguageInputs{language, {}}; });
    int argc = 1;
    char name[] = "bundle";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    platform::LocalizedBundle::install(application);
    const QString found = QCoreApplication::translate("QPlatformTheme", text);
    if (found != QString::fromUtf8(expected)) std::cerr << "found " << found.toStdString();
    std::exit(found == QString::fromUtf8(expected) ? 0 : 1);
}

TEST(LocalizedBundle, QtLookupsAnswerFromTheTableUnderTheEnglishInterfaceOnly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* language;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "Senza titolo", "Untitled"},
        {"en", "&Cancel", "&Cancel"},  // not in the table: stands as it is
        {"it", "Senza titolo", "Senza titolo"},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(lookUpInChild(c.language, c.text, c.expected), testing::ExitedWithCode(0), "")
            << c.language << " " << c.text;
}

// Runs in a child process, as above. Qt may look up a text while the
// language is being settled (the error of the settings read): that text
// stands as it is, and the language is settled all the same.
[[noreturn]] void lookUpWhileSettlingInChild() {
    int argc = 1;
    char name[] = "bundle";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    platform::LocalizedBundle::install(application);
    QString duringSettling;
    Translations::setLanguageSource([&] {
        duringSettling = QCoreApplication::translate("QFile", "Senza titolo");
        return LanguageInputs{"en", {}};
    });
    const QString after = QCoreApplication::translate("QFile", "Senza titolo");
    const bool ok =
        duringSettling == "Senza titolo" && after == "Untitled" && Translations::language() == "en";
    if (!ok) std::cerr << "during " << duringSettling.toStdString() << ", after " << after.toStdString();
    std::exit(ok ? 0 : 1);
}

TEST(LocalizedBundle, ALookupWhileTheLanguageIsSettledLeavesItsText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(lookUpWhileSettlingInChild(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace skerrowin
