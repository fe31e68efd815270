// The fixed texts of the guide, the release notes and the about window:
// their number, and an English text for every one of them.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "app/Commands.h"
#include "model/Translations.h"
#include "ui/dialogs/AboutTexts.h"
#include "ui/dialogs/GuideTexts.h"

namespace skerrowin {
namespace {

// Every text shown must have its own English text in the table.
void expectEnglish(std::string_view italian) {
    // The lookup goes to the table itself and not through the translation call, so a missing pair
    // is seen as missing whatever that call returns for an unknown text.
    const auto& table = Translations::en();
    const auto found = table.find(std::string(italian));
    // A failed assertion leaves only this helper, so the calling test goes on with its other
    // texts. It also keeps the lines below from reading through the end iterator.
    ASSERT_NE(found, table.end()) << "no English for: " << italian;
    // A pair whose two sides are equal fails, so a text that reads the same in both languages
    // cannot be checked with this helper.
    EXPECT_NE(found->second, italian);
    EXPECT_FALSE(found->second.empty());
}

TEST(GuideTexts, TheGuideHasNineSectionsWithTheirLines) {
    // Titles are compared by position and lines only by their number. Adding, removing or moving a
    // section, or changing how many lines it has, means changing this list too.
    const std::vector<std::pair<std::string_view, std::size_t>> expected{
        {"Iniziare", 3},
        {"Scrivere le note", 10},
        {"Abbellimenti", 6},
        {"Ritornelli e finali", 7},
        {"Selezionare e disporre le battute", 4},
        {"Testi", 3},
        {"Ascolto (Playback)", 4},
        {"Stampa ed esportazione", 2},
        {"Barre degli strumenti", 2},
    };
    const auto& sections = GuideTexts::helpSections();
    // The sizes must agree before the loop, which runs over the real sections but also indexes
    // `expected` with the same number.
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(std::string(expected[i].first));
        EXPECT_EQ(sections[i].title, expected[i].first);
        EXPECT_EQ(sections[i].lines.size(), expected[i].second);
        expectEnglish(sections[i].title);
        for (const std::string_view line : sections[i].lines) expectEnglish(line);
    }
    expectEnglish("Guida di Skerrowin");
}

TEST(GuideTexts, ThreeReleasesNewestFirstWithOneTwoAndSevenNotes) {
    const std::vector<std::pair<std::string_view, std::size_t>> expected{
        {"0.1.4", 1}, {"0.1.2", 2}, {"0.1", 7}};
    const auto& releases = GuideTexts::releases();
    ASSERT_EQ(releases.size(), expected.size());
    for (std::size_t i = 0; i < releases.size(); ++i) {
        SCOPED_TRACE(std::string(expected[i].first));
        EXPECT_EQ(releases[i].version, expected[i].first);
        EXPECT_EQ(releases[i].notes.size(), expected[i].second);
        // Only the notes are looked up in the table; the version numbers are compared as they
        // stand above.
        for (const std::string_view note : releases[i].notes) expectEnglish(note);
    }
    expectEnglish("Novità di Skerrowin");
    // The placeholder has to come through the translation unchanged, since the version number is
    // put in its place.
    EXPECT_EQ(Translations::translate("Versione %@", "en"), "Version %@");
}

TEST(GuideTexts, TheLaterPairOfTheRepeatedToolbarLineWins) {
    // The line is found by position, as the last one of the last section. A line or section added
    // after it would make this test look at another text.
    EXPECT_EQ(Translations::translate(GuideTexts::helpSections().back().lines.back(), "en"),
              "Hovering over the toolbar icons shows a tooltip.");
}

// The Ctrl keys that a text names, in order ("Ctrl+X", ...).
QStringList ctrlKeysOf(std::string_view text) {
    // Exactly one character after the plus sign is taken, so "Ctrl+N, then" gives "Ctrl+N" without
    // the comma.
    static const QRegularExpression ctrlKey(QStringLiteral("Ctrl\\+\\S"));
    QStringList keys;
    // A string view need not end in a null character, so its length is passed along with the
    // pointer.
    for (const QRegularExpressionMatch& key :
         ctrlKey.globalMatch(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))))
        keys << key.captured();
    return keys;
}

// The keys the guide names are this desktop's, the menus' own, the same in
// both languages; no text of the table names a Mac key.
TEST(GuideTexts, TheKeysNamedAreTheMenusCtrlKeys) {
    // A command can have several shortcuts in one text, joined by "; ". They are split into
    // separate entries because the check below looks for a whole key, not for part of a text.
    QStringList shortcuts;
    for (const CommandRow& row : Commands::rows())
        shortcuts << QString::fromUtf8(row.shortcut.data(), static_cast<qsizetype>(row.shortcut.size()))
                         .split(QStringLiteral("; "));
    std::vector<std::string_view> lines;
    for (const GuideTexts::Section& section : GuideTexts::helpSections())
        lines.insert(lines.end(), section.lines.begin(), section.lines.end());
    for (const GuideTexts::Release& release : GuideTexts::releases())
        lines.insert(lines.end(), release.notes.begin(), release.notes.end());
    QStringList named;
    for (const std::string_view line : lines) {
        const QStringList keys = ctrlKeysOf(line);
        // The lists are compared in order, so an English text that drops a key, adds one or swaps
        // two of them fails, even if every key it names is a real shortcut.
        EXPECT_EQ(ctrlKeysOf(Translations::translate(line, "en")), keys) << line;
        for (const QString& key : keys) EXPECT_TRUE(shortcuts.contains(key)) << key.toStdString();
        named << keys;
    }
    // This is the full list in reading order, guide first and release notes after, with repeats
    // counted. Naming one more key in a text, even one already listed, means extending it.
    EXPECT_EQ(named, (QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+P"}));

    // The words match only when they stand alone, so "Options" is not taken for "Option"; the two
    // symbols match anywhere.
    static const QRegularExpression macKey(QStringLiteral("\\bCmd\\b|⌘|⌥|\\bOption\\b|\\bOpzione\\b"));
    for (const auto& [italian, english] : Translations::en())
        for (const std::string& text : {italian, english})
            EXPECT_FALSE(QString::fromStdString(text).contains(macKey)) << text;
}

TEST(AboutTexts, EveryTextOfTheAboutWindowHasItsEnglish) {
    // The titles are in the order of the window's credits, and each credit is checked against the
    // title at the same position.
    const std::vector<std::string_view> titles{"Notazione musicale", "Suono del Playback",
                                               "Interfaccia e sistema", "Importazione dei file BWW", "Icona"};
    const auto& credits = AboutTexts::credits();
    ASSERT_EQ(credits.size(), titles.size());
    for (std::size_t i = 0; i < credits.size(); ++i) {
        SCOPED_TRACE(std::string(titles[i]));
        EXPECT_EQ(credits[i].title, titles[i]);
        expectEnglish(credits[i].title);
        expectEnglish(credits[i].text);
    }
    for (const std::string_view text :
         {AboutTexts::licenseIntro, AboutTexts::builtInNotice, std::string_view("Crediti"),
          std::string_view("Licenze"), std::string_view("Scegli Crediti o Licenze per leggere i testi."),
          std::string_view("Scrivi, ascolta e stampa la musica per marvolen scozzese."),
          std::string_view("Informazioni su Skerrowin")})
        expectEnglish(text);
}

TEST(AboutTexts, TheCreditsNameTheLibrariesInUseWithTheirLicences) {
    // The line break keeps the end of one credit and the start of the next from forming a name
    // together. The search is case-sensitive and does not mind which credit holds the name.
    std::string all;
    for (const AboutTexts::Credit& credit : AboutTexts::credits()) all += std::string(credit.text) + "\n";
    for (const char* name :
         {"Bravura", "SIL Open Font License", "PortAudio", "Qt 6", "LGPL", "nlohmann/json", "MIT"})
        EXPECT_NE(all.find(name), std::string::npos) << name;
}

TEST(AboutTexts, TheLicenceIsTheFontsFileElseTheBuiltInNotice) {
    QTemporaryDir folder;
    const QString latin1 = folder.filePath(QStringLiteral("latin1.txt"));
    QFile file(latin1);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Copyright \xA9 2019\n");  // not UTF-8
    // Closing writes out the buffered bytes, so the text is really on disk when it is read back
    // through its path.
    file.close();
    const QString notice = QString::fromStdString(Translations::translate(AboutTexts::builtInNotice));
    struct Case {
        const char* what;
        QString path;
        bool notice;
    };
    const std::vector<Case> cases{
        {"the file inside the binary", AboutTexts::licenseResource, false},
        {"a missing file", folder.filePath(QStringLiteral("missing.txt")), true},
        {"a file that is not UTF-8", latin1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = AboutTexts::licenseText(c.path);
        // The two failing files must give exactly the notice, and the loop moves on; only the file
        // inside the binary reaches the checks of the licence's own wording.
        if (c.notice) {
            EXPECT_EQ(text, notice);
            continue;
        }
        EXPECT_TRUE(text.startsWith(QStringLiteral("Copyright © 2019, Steinberg Media Technologies GmbH")));
        EXPECT_TRUE(text.contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
    }
}

TEST(AboutTexts, EachButtonShowsItsTextAndHidesItWhenPressedAgain) {
    struct Case {
        AboutSection shown;
        AboutSection pressed;
        AboutSection result;
    };
    // At most one text is shown at a time: pressing the button of the shown text gives none, and
    // pressing the other one switches straight to it without passing through none.
    const std::vector<Case> cases{
        {AboutSection::none, AboutSection::credits, AboutSection::credits},
        {AboutSection::credits, AboutSection::credits, AboutSection::none},
        {AboutSection::credits, AboutSection::licenses, AboutSection::licenses},
        {AboutSection::licenses, AboutSection::licenses, AboutSection::none},
        {AboutSection::licenses, AboutSection::credits, AboutSection::credits},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toggled(c.shown, c.pressed), c.result)
            << static_cast<int>(c.shown) << " then " << static_cast<int>(c.pressed);
}

}  // namespace
}  // namespace skerrowin
