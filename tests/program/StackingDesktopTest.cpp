// An open modal window of the program on a virtual X display, with a window
// manager and without: nothing puts another window of the program above
// it, neither a click on a floating window (which a window manager raises)
// nor a later start's activation; and when it closes, however it closes, the
// keyboard goes back to the window it came from, so the next shortcut works
// without a click.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "tests/program/DesktopSession.h"
#include "tests/program/PrivateBus.h"

namespace skerrowin::testing {
namespace {

const QString march = QStringLiteral("Marcia di prova");
const QString prompt = QStringLiteral("Skerrowin");
const QString openPanel = QStringLiteral("Apri");

class StackingDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    }

    // The program's windows, the topmost first, with their titles.
    std::string stacking() const {
        const QStringList shown = session.shownWindows();
        QStringList windows;
        for (const QString& window : DesktopSession::stackingTopFirst())
            if (shown.contains(window))
                windows << window + QLatin1Char(' ') +
                               session.property(window, QStringLiteral("_NET_WM_NAME")).value_or(QString());
        return windows.join(QStringLiteral(", ")).toStdString();
    }
    // Whether `window` is the program's window that stands highest, once
    // the window manager (if one runs) has caught up.
    static bool onTop(const DesktopSession& session, const QString& window) {
        return DesktopSession::eventually([&] { return session.topmostWindow() == window; });
    }
    // A point of `window`, relative to it, that `cover` and its frame leave
    // uncovered.
    static std::optional<QPoint> uncovered(const QString& window, const QString& cover) {
        const std::optional<QRect> place = DesktopSession::placeOf(window);
        const std::optional<QRect> over = DesktopSession::frameOf(cover);
        if (!place || !over) return std::nullopt;
        const int inset = 14;
        const QRect inside = place->adjusted(inset, inset, -inset, -inset);
        for (const QPoint corner :
             {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
            if (!over->contains(corner)) return corner - place->topLeft();
        return std::nullopt;
    }

    DesktopSession session{QStringLiteral(SKERROWIN_PROGRAM)};
};

// A window manager raises the window that is clicked, even one that the
// prompt keeps the input from; the program puts the prompt back above it.
TEST_F(StackingDesktop, AClickOnAFloatingWindowLeavesTheSavePromptOnTop) {
    if (!DesktopSession::underWindowManager()) GTEST_SKIP() << "only a window manager raises on a click";
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    const auto floating = session.openKeysAndPlayback(*document);
    ASSERT_TRUE(floating) << session.errors();
    // View: the tools palette, its first item.
    ASSERT_TRUE(session.chooseInMenu(*document, 2, 1));
    const auto palette = session.waitForWindow(QStringLiteral("Strumenti"));
    ASSERT_TRUE(palette) << session.errors();

    // Tools: the page orientation, the item above Export PDF, changes the
    // tune; then closing it asks first.
    ASSERT_TRUE(session.chooseLastInMenu(*document, 3, 2));
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+w")));
    const auto asked = session.waitForWindow(prompt);
    ASSERT_TRUE(asked) << stacking() << session.errors();
    ASSERT_TRUE(onTop(session, *asked)) << stacking();

    for (const QString& window : {floating->first, floating->second, *palette}) {
        SCOPED_TRACE(window.toStdString());
        const std::optional<QPoint> point = uncovered(window, *asked);
        ASSERT_TRUE(point) << "the prompt covers the whole window";
        ASSERT_TRUE(session.click(window, *point));
        ASSERT_TRUE(DesktopSession::syncWithWindowManager());
        EXPECT_TRUE(onTop(session, *asked)) << stacking();
    }
    // "Annulla": the tune stays.
    ASSERT_TRUE(session.press(*asked, QStringLiteral("Escape")));
    ASSERT_TRUE(session.waitForNoWindow(prompt));
    EXPECT_TRUE(session.hasWindow(march));
}

// A later start without files, with the program's open panel open, the
// keys and playback windows floating beside it.
TEST_F(StackingDesktop, ALaterStartLeavesTheOpenPanelOnTopWithTheFocus) {
    if (const auto why = PrivateBus::missing()) GTEST_SKIP() << *why;
    const PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "the private bus did not start";
    session.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    ASSERT_TRUE(session.openKeysAndPlayback(*document)) << session.errors();
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+o")));
    const auto panel = session.waitForWindow(openPanel);
    ASSERT_TRUE(panel) << session.errors();
    ASSERT_TRUE(onTop(session, *panel)) << stacking();

    DesktopSession later{QStringLiteral(SKERROWIN_PROGRAM)};
    later.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    const QString startupId = QStringLiteral("later-start_TIME4242");
    later.setVariable(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
    ASSERT_TRUE(later.start({}));
    EXPECT_EQ(later.waitForExit(), 0) << later.errors();
    // The id is the last the program gives the window that came forward,
    // after every raise; the window manager then takes them in turn.
    const QString quoted = QLatin1Char('"') + startupId + QLatin1Char('"');
    ASSERT_TRUE(DesktopSession::eventually([&] {
        return session.property(*panel, QStringLiteral("_NET_STARTUP_ID")) == quoted ||
               session.property(*document, QStringLiteral("_NET_STARTUP_ID")) == quoted;
    })) << session.errors();
    if (DesktopSession::underWindowManager()) {
        ASSERT_TRUE(DesktopSession::syncWithWindowManager());
    }
    EXPECT_TRUE(onTop(session, *panel)) << stacking();
    EXPECT_TRUE(session.waitForFocus(*panel));
    EXPECT_EQ(session.property(*panel, QStringLiteral("_NET_STARTUP_ID")).value_or(QString()).toStdString(),
              quoted.toStdString());
}

// Typed on, without a click: each modal window closed with its keys, then
// the shortcut that opened it, at once.
TEST_F(StackingDesktop, AClosedModalWindowGivesTheKeyboardBackToTheDocumentWindow) {
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    // Tools: the page orientation changes the tune, so that closing it asks.
    ASSERT_TRUE(session.chooseLastInMenu(*document, 3, 2));
    struct Case {
        const char* what;
        QString shortcut;
        QString title;
    };
    const std::vector<Case> cases{
        {"the open panel", QStringLiteral("ctrl+o"), openPanel},
        {"the save prompt", QStringLiteral("ctrl+w"), prompt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(session.press(*document, c.shortcut));
        const auto modal = session.waitForWindow(c.title);
        ASSERT_TRUE(modal) << session.errors();
        ASSERT_TRUE(session.waitForFocus(*modal));
        // Cancelled: "Annulla" for the prompt.
        ASSERT_TRUE(session.pressOn(QStringLiteral("Escape")));
        ASSERT_TRUE(session.waitForNoWindow(c.title));
        EXPECT_TRUE(session.waitForFocus(*document));
        ASSERT_TRUE(session.pressOn(c.shortcut));
        const auto again = session.waitForWindow(c.title);
        ASSERT_TRUE(again) << "the shortcut went nowhere";
        ASSERT_TRUE(session.waitForFocus(*again));
        ASSERT_TRUE(session.pressOn(QStringLiteral("Escape")));
        ASSERT_TRUE(session.waitForNoWindow(c.title));
    }
    EXPECT_TRUE(session.hasWindow(march));
}

// The ways a modal window closes that do not end where they began: a panel
// answered with a file that opens nothing, a question over a panel that
// closes both, an alert that opens as a panel closes.
TEST_F(StackingDesktop, EveryWayAModalWindowClosesGivesTheKeyboardBack) {
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    const QString notATune = session.path(QStringLiteral("non-un-brano.skwin"));
    const QString tooLarge = session.path(QStringLiteral("troppo-grande.skwin"));
    const QString existing = session.copyOfAppData(QStringLiteral("changed.skwin"));
    const QString existingPdf = session.path(QStringLiteral("esistente.pdf"));
    {
        QFile text(notATune);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("not json") > 0);
        // Above the 32 MiB that documents may have; a file with a hole.
        QFile large(tooLarge);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(33 * 1024 * 1024));
        QFile pdf(existingPdf);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly) && pdf.write("%PDF-1.4") > 0);
    }
    // The question before a file is replaced, over its panel: "Sì", left
    // of the default "No".
    const auto replace = [&](const QString& panelTitle) {
        return [&, panelTitle](const QString& panel) {
            std::optional<QString> question;
            const bool asked = DesktopSession::eventually([&] {
                for (const QString& window : session.shownWindows())
                    if (window != panel && session.property(window, QStringLiteral("_NET_WM_NAME")) ==
                                               QLatin1Char('"') + panelTitle + QLatin1Char('"'))
                        question = window;
                return question.has_value();
            });
            return asked && session.waitForFocus(*question) && session.pressOn(QStringLiteral("shift+Tab")) &&
                   session.pressOn(QStringLiteral("space"));
        };
    };
    struct Case {
        const char* what;
        std::function<bool()> open;
        QString panel;
        QString answer;
        // What follows the answer, given the panel.
        std::function<bool(const QString& panel)> then;
    };
    const auto shortcut = [&](QString keys) { return [&, keys] { return session.press(*document, keys); }; };
    const auto nothing = [](const QString&) { return true; };
    const std::vector<Case> cases{
        {"the open panel closed on a file that is not a document", shortcut(QStringLiteral("ctrl+o")),
         openPanel, notATune, nothing},
        {"the open panel closed on a file over the size cap", shortcut(QStringLiteral("ctrl+o")), openPanel,
         tooLarge, nothing},
        {"yes to replacing a file from the save panel", shortcut(QStringLiteral("ctrl+shift+s")),
         QStringLiteral("Salva"), existing, replace(QStringLiteral("Salva"))},
        {"yes to replacing a file from the PDF panel", [&] { return session.chooseInFileMenu(*document, 5); },
         QStringLiteral("Esporta PDF"), existingPdf, replace(QStringLiteral("Esporta PDF"))},
        {"the alert after a save that failed", shortcut(QStringLiteral("ctrl+shift+s")),
         QStringLiteral("Salva"), session.path(QStringLiteral("nessuna-cartella/brano.skwin")),
         [&](const QString&) {
             const auto alert = session.waitForWindow(prompt);
             return alert && session.waitForFocus(*alert) && session.pressOn(QStringLiteral("Return"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.open());
        const auto panel = session.waitForWindow(c.panel);
        ASSERT_TRUE(panel) << session.errors();
        ASSERT_TRUE(session.fillPanel(*panel, c.answer));
        ASSERT_TRUE(c.then(*panel)) << session.errors();
        ASSERT_TRUE(session.waitForNoWindow(c.panel));
        ASSERT_TRUE(session.waitForNoWindow(prompt));
        EXPECT_TRUE(session.waitForFocus(*document));
        // Typed on, without a click.
        ASSERT_TRUE(session.pressOn(QStringLiteral("ctrl+o")));
        const auto again = session.waitForWindow(openPanel);
        ASSERT_TRUE(again) << "the shortcut went nowhere";
        ASSERT_TRUE(session.waitForFocus(*again));
        ASSERT_TRUE(session.pressOn(QStringLiteral("Escape")));
        ASSERT_TRUE(session.waitForNoWindow(openPanel));
    }
    EXPECT_TRUE(session.hasWindow(march));
    // Each panel did its work: the PDF replaced, the tune saved over the file.
    EXPECT_GT(QFileInfo(existingPdf).size(), 8);
    QFile saved(existing);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Marcia di prova"));
}

}  // namespace
}  // namespace skerrowin::testing
