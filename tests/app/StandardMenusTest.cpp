// The standard-menu titles: the pair lookup in both directions and the walk
// over a synthetic menu bar.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "app/StandardMenus.h"
#include "ui/shell/MenuRetitling.h"

namespace skerrowin {
namespace {

const QString name = QStringLiteral("Skerrowin");

TEST(StandardMenus, TitlesAreFoundInEitherLanguage) {
    struct Case {
        const char* title;
        const char* language;
        std::optional<const char*> expected;
    };
    const Case cases[] = {
        {"Modifica", "en", "Edit"},
        {"Edit", "it", "Modifica"},
        {"Esci da Skerrowin", "en", "Quit Skerrowin"},
        {"About Skerrowin", "it", "Informazioni su Skerrowin"},
        // Two pairs share the English text; the first one wins.
        {"Show All", "it", "Mostra tutte"},
        {"Mostra tutto", "en", "Show All"},
        {"File", "it", "File"},
        {"Salva", "en", std::nullopt},
        // The name stands for "%@" only where the table has it.
        {"Esci da Other", "en", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " -> " + c.language);
        const std::optional<QString> found =
            StandardMenus::retitled(QString::fromUtf8(c.title), name, c.language);
        if (c.expected)
            EXPECT_EQ(found, QString::fromUtf8(*c.expected));
        else
            EXPECT_EQ(found, std::nullopt);
    }
}

// A menu bar with an Edit menu holding quit, an own item with a submenu
// (holding "Aiuto"), a separator and "Show All".
struct SyntheticBar {
    QMenuBar bar;
    QMenu* edit;
    QMenu* own;
    QAction* quit;
    QAction* help;
    QAction* showAll;

    explicit SyntheticBar(const QString& editTitle, const QString& quitTitle, const QString& helpTitle) {
        edit = bar.addMenu(editTitle);
        quit = edit->addAction(quitTitle);
        own = edit->addMenu(QStringLiteral("Dimensione notazione"));
        help = own->addAction(helpTitle);
        edit->addSeparator();
        showAll = edit->addAction(QStringLiteral("Show All"));
    }
};

TEST(StandardMenus, TheWalkRetitlesEveryLevelBothWays) {
    SyntheticBar italianBar(QStringLiteral("Modifica"), QStringLiteral("Esci da Skerrowin"),
                            QStringLiteral("Aiuto"));
    MenuRetitling::retitle(italianBar.bar.actions(), name, "en");
    EXPECT_EQ(italianBar.edit->title(), QStringLiteral("Edit"));
    EXPECT_EQ(italianBar.quit->text(), QStringLiteral("Quit Skerrowin"));
    // An own title stays; its submenu is still walked.
    EXPECT_EQ(italianBar.own->title(), QStringLiteral("Dimensione notazione"));
    EXPECT_EQ(italianBar.help->text(), QStringLiteral("Help"));
    EXPECT_EQ(italianBar.showAll->text(), QStringLiteral("Show All"));

    SyntheticBar englishBar(QStringLiteral("Edit"), QStringLiteral("Quit Skerrowin"), QStringLiteral("Help"));
    MenuRetitling::retitle(englishBar.bar.actions(), name, "it");
    EXPECT_EQ(englishBar.edit->title(), QStringLiteral("Modifica"));
    EXPECT_EQ(englishBar.quit->text(), QStringLiteral("Esci da Skerrowin"));
    EXPECT_EQ(englishBar.help->text(), QStringLiteral("Aiuto"));
    EXPECT_EQ(englishBar.showAll->text(), QStringLiteral("Mostra tutte"));

    // A second walk changes nothing more.
    MenuRetitling::retitle(englishBar.bar.actions(), name, "it");
    EXPECT_EQ(englishBar.edit->title(), QStringLiteral("Modifica"));
    EXPECT_EQ(englishBar.showAll->text(), QStringLiteral("Mostra tutte"));
}

}  // namespace
}  // namespace skerrowin
