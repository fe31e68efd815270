// The program's windows as a window manager stacks and frames them (openbox
// with a panel, on a virtual X display): every modal window stands above the
// floating windows and belongs to the window it came from, and the windows
// open whole inside the work area, beside the floating windows rather than
// under them.
#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "tests/program/DesktopSession.h"

namespace skerrowin::testing {
namespace {

const QString documentTitle = QStringLiteral("Marcia di prova");
const QString keysTitle = QStringLiteral("Scegli valori e abbellimenti");

class WindowManagerDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
        if (!DesktopSession::underWindowManager()) GTEST_SKIP() << "openbox or tint2 is missing";
    }

    // Whether `upper` stands above `lower` on the desktop.
    static bool above(const QString& upper, const QString& lower) {
        const QStringList stacking = DesktopSession::stackingTopFirst();
        const qsizetype up = stacking.indexOf(upper);
        const qsizetype down = stacking.indexOf(lower);
        return up >= 0 && down >= 0 && up < down;
    }
    static std::string stacking(const QString& upper, const QString& lower) {
        return (upper + QStringLiteral(" over ") + lower + QStringLiteral(" in ") +
                DesktopSession::stackingTopFirst().join(QLatin1Char(' ')))
            .toStdString();
    }
    // Whether the window manager has framed `window` and the frame stands
    // inside the work area, title bar and borders included.
    static bool framedInsideWorkArea(const QString& window) {
        const std::optional<QRect> frame = DesktopSession::frameOf(window);
        const std::optional<QRect> area = DesktopSession::workArea();
        return frame && area && area->contains(*frame);
    }
    static std::string describe(const QString& window) {
        const QRect frame = DesktopSession::frameOf(window).value_or(QRect());
        const QRect area = DesktopSession::workArea().value_or(QRect());
        return "frame " + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
               std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " in the work area " +
               std::to_string(area.width()) + "x" + std::to_string(area.height());
    }

    DesktopSession session{QStringLiteral(SKERROWIN_PROGRAM)};
};

TEST_F(WindowManagerDesktop, PromptsAndFilePanelsStandAboveTheFloatingWindows) {
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    // Tools: the keys window, its first item; it opens in the middle, where
    // the dialogs of the document window open too.
    ASSERT_TRUE(session.chooseInMenu(*document, 3, 1));
    const auto keys = session.waitForWindow(keysTitle);
    ASSERT_TRUE(keys) << session.errors();

    // Tools: Export PDF, its last item, up from the first.
    ASSERT_TRUE(session.chooseLastInMenu(*document, 3));
    const auto panel = session.waitForWindow(QStringLiteral("Esporta PDF"));
    ASSERT_TRUE(panel) << session.errors();
    EXPECT_TRUE(DesktopSession::eventually([&] { return above(*panel, *keys); }, std::chrono::seconds(5)))
        << stacking(*panel, *keys);
    ASSERT_TRUE(session.press(*panel, QStringLiteral("Escape")));
    ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("Esporta PDF")));

    // Tools: the page orientation, the item above it, changes the tune; then
    // closing it asks first.
    ASSERT_TRUE(session.chooseLastInMenu(*document, 3, 2));
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+w")));
    const auto prompt = session.waitForWindow(QStringLiteral("Skerrowin"));
    ASSERT_TRUE(prompt) << session.errors();
    EXPECT_TRUE(DesktopSession::eventually([&] { return above(*prompt, *keys); }, std::chrono::seconds(5)))
        << stacking(*prompt, *keys);
    // "Annulla": the tune stays.
    ASSERT_TRUE(session.press(*prompt, QStringLiteral("Escape")));
    ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("Skerrowin")));
    EXPECT_TRUE(session.hasWindow(documentTitle));
}

// Transient for the window it came from, never for Qt's hidden leader
// window, which would give it a taskbar entry of its own: every panel,
// prompt and alert of a document window and of the new-tune window, one
// after the other.
TEST_F(WindowManagerDesktop, EveryPanelPromptAndAlertBelongsToTheWindowItCameFrom) {
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    std::optional<QString> setup;
    std::optional<QString> savePanel;
    const auto press = [this](const std::optional<QString>& window, QString keys) {
        return [this, &window, keys] { return window && session.press(*window, keys); };
    };
    const auto pressIn = [this](QString keys) {
        return [this, keys](const QString& modal) { return session.press(modal, keys); };
    };
    // The save panel, answered with `path`.
    const auto savedAs = [&](QString path) {
        return [&, path] {
            savePanel = std::nullopt;
            return session.press(*document, QStringLiteral("ctrl+shift+s")) &&
                   (savePanel = session.waitForWindow(QStringLiteral("Salva"))) &&
                   session.fillPanel(*savePanel, path);
        };
    };
    struct Case {
        const char* what;
        std::function<bool()> open;
        QString title;
        // The window it must be transient for.
        const std::optional<QString>* owner;
        // Closes it and whatever it came from.
        std::function<bool(const QString& modal)> close;
    };
    const std::vector<Case> cases{
        {"the open panel", press(document, QStringLiteral("ctrl+o")), QStringLiteral("Apri"), &document,
         pressIn(QStringLiteral("Escape"))},
        {"the BWW import panel", [&] { return session.chooseInFileMenu(*document, 4); },
         QStringLiteral("Importa BWW…"), &document, pressIn(QStringLiteral("Escape"))},
        {"the PDF panel", [&] { return session.chooseInFileMenu(*document, 5); },
         QStringLiteral("Esporta PDF"), &document, pressIn(QStringLiteral("Escape"))},
        {"the print dialog", press(document, QStringLiteral("ctrl+p")), QStringLiteral("Stampa"), &document,
         pressIn(QStringLiteral("Escape"))},
        {"the save panel", press(document, QStringLiteral("ctrl+shift+s")), QStringLiteral("Salva"),
         &document, pressIn(QStringLiteral("Escape"))},
        {"the question before replacing a file, over the save panel",
         savedAs(session.copyOfAppData(QStringLiteral("changed.skwin"))), QStringLiteral("Salva"), &savePanel,
         [&](const QString& question) {
             // "No", then the panel is cancelled.
             return session.press(question, QStringLiteral("Escape")) &&
                    session.press(*savePanel, QStringLiteral("Escape"));
         }},
        {"the alert after a failed save",
         savedAs(session.path(QStringLiteral("nessuna-cartella/brano.skwin"))), QStringLiteral("Skerrowin"),
         &document, pressIn(QStringLiteral("Return"))},
        {"the save prompt",
         [&] {
             // Tools: the page orientation changes the tune; closing it asks.
             return session.chooseLastInMenu(*document, 3, 2) &&
                    session.press(*document, QStringLiteral("ctrl+w"));
         },
         QStringLiteral("Skerrowin"), &document, pressIn(QStringLiteral("Escape"))},
        {"the new-tune window's open panel",
         [&] {
             return session.press(*document, QStringLiteral("ctrl+n")) &&
                    (setup = session.waitForWindow(QStringLiteral("Nuovo brano"))) &&
                    session.press(*setup, QStringLiteral("ctrl+o"));
         },
         QStringLiteral("Apri"), &setup, pressIn(QStringLiteral("Escape"))},
        // Its "Importa BWW…" button.
        {"the new-tune window's BWW import panel",
         [&] {
             return setup && session.click(*setup, {396, 464});
         },
         QStringLiteral("Importa BWW…"), &setup, pressIn(QStringLiteral("Escape"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.open()) << session.errors();
        ASSERT_TRUE(*c.owner) << session.errors();
        const QString owner = **c.owner;
        // The modal window of that title that is not its owner (the question
        // bears its panel's title).
        std::optional<QString> modal;
        ASSERT_TRUE(DesktopSession::eventually([&] {
            for (const QString& window : session.shownWindows())
                if (window != owner && session.property(window, QStringLiteral("_NET_WM_NAME")) ==
                                           QLatin1Char('"') + c.title + QLatin1Char('"'))
                    modal = window;
            return modal.has_value();
        })) << session.errors();
        EXPECT_EQ(session.transientFor(*modal).value_or(QStringLiteral("none")).toStdString(),
                  owner.toStdString());
        ASSERT_TRUE(c.close(*modal));
        ASSERT_TRUE(session.waitForNoWindow(c.title)) << c.title.toStdString();
    }
}

TEST_F(WindowManagerDesktop, TheFirstDocumentWindowStandsInsideTheWorkAreaAtEveryStart) {
    // The window manager frames the window at its own pace: the first sizing
    // must wait for the frame however late it comes.
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE(start);
        DesktopSession fresh{QStringLiteral(SKERROWIN_PROGRAM)};
        const auto document = fresh.startWithTestMarch();
        ASSERT_TRUE(document) << fresh.errors();
        EXPECT_TRUE(DesktopSession::eventually([&] { return framedInsideWorkArea(*document); },
                                               std::chrono::seconds(5)))
            << describe(*document);
        // Filling it, but for rounding.
        const QRect frame = DesktopSession::frameOf(*document).value_or(QRect());
        EXPECT_GE(frame.width() * frame.height(),
                  DesktopSession::workArea().value_or(QRect()).width() *
                      (DesktopSession::workArea().value_or(QRect()).height() - 2));
        ASSERT_TRUE(fresh.press(*document, QStringLiteral("ctrl+q")));
        EXPECT_EQ(fresh.waitForExit(), 0) << fresh.errors();
    }
}

TEST_F(WindowManagerDesktop, TheGuideWhatsNewAndAboutOpenWholeInsideTheWorkArea) {
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    struct Opened {
        QString title;
        // How it is opened.
        std::function<bool()> open;
    };
    const std::vector<Opened> windows{
        {QStringLiteral("Guida di Skerrowin"),
         [&] { return session.press(*document, QStringLiteral("F1")); }},
        // Help: its second item.
        {QStringLiteral("Informazioni su Skerrowin"), [&] { return session.chooseInMenu(*document, 4, 2); }},
        // From the new-tune window's sidebar: its last link, the one before
        // the title field in the order of the Tab key.
        {QStringLiteral("Novità di Skerrowin"),
         [&] {
             if (!session.press(*document, QStringLiteral("ctrl+n"))) return false;
             const auto setup = session.waitForWindow(QStringLiteral("Nuovo brano"));
             return setup && session.press(*setup, QStringLiteral("shift+Tab")) &&
                    session.press(*setup, QStringLiteral("space"));
         }},
    };
    for (const Opened& opened : windows) {
        SCOPED_TRACE(opened.title.toStdString());
        ASSERT_TRUE(opened.open());
        const auto window = session.waitForWindow(opened.title);
        ASSERT_TRUE(window) << session.errors();
        EXPECT_TRUE(DesktopSession::eventually([&] { return framedInsideWorkArea(*window); },
                                               std::chrono::seconds(5)))
            << describe(*window);
        ASSERT_TRUE(session.press(*window, QStringLiteral("Escape")));
        ASSERT_TRUE(session.waitForNoWindow(opened.title));
    }
}

}  // namespace
}  // namespace skerrowin::testing
