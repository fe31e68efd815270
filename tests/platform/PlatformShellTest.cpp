// The Qt forms of the shell's services, on the offscreen platform: the
// alerts with their buttons and plain text, the open panel's filters, the
// window a tune's save panel and alerts stand over, and the window host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/desktop/DesktopWindowHost.h"
#include "platform/desktop/DialogFilePanels.h"
#include "platform/desktop/MessageBoxAlerts.h"
#include "platform/desktop/WidgetDialogs.h"
#include "platform/desktop/WidgetStorePrompts.h"
#include "store/DocumentType.h"
#include "store/ScoreStore.h"

namespace skerrowin::platform {
namespace {

// Runs `answer` on the modal widget as soon as it shows; the watching timer
// goes once it has answered.
QPointer<QTimer> whenModal(std::function<void(QWidget&)> answer) {
    // The application owns the timer, so a watcher whose dialog never comes lives on and would
    // answer a later one. The returned pointer lets the caller delete it, and turns null by itself
    // once the timer is gone.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling until the dialog is really on screen, so that keys and clicks reach a
        // visible widget.
        if (modal == nullptr || !modal->isVisible()) return;
        // Stopped before the answer runs, because the answer may open a second dialog, whose event
        // loop would let this timer fire again and answer that one too. The deletion is deferred
        // since this code runs inside the timer's own signal, and the running lambda, which holds
        // the answer, goes with the timer.
        timer->deleteLater();
        timer->stop();
        answer(*modal);
    });
    // Callers arm the watcher before the call that blocks; the dialog's own event loop then runs
    // the timer every 10 ms.
    timer->start(10);
    return timer;
}

// An alert whose last three fields are indices into its buttons: 0 is the default, 1 the
// destructive one and 2 the cancel one. Both texts carry markup, so that a box which took them for
// rich text can be told from one that shows them as they are.
Alert savePrompt() {
    Alert alert;
    alert.message = QStringLiteral("Vuoi salvare le modifiche a “<b>Reel</b>”?");
    alert.informative = QStringLiteral("<i>Se non salvi</i>");
    alert.buttons = {QStringLiteral("Salva…"), QStringLiteral("Non salvare"), QStringLiteral("Annulla")};
    alert.defaultButton = 0;
    alert.destructiveButton = 1;
    alert.cancelButton = 2;
    return alert;
}

// The first push button with exactly this text, or null. The comparison covers the whole label, so
// a mnemonic ampersand added to a button would keep it from being found.
QPushButton* buttonNamed(QWidget& box, const QString& text) {
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

TEST(MessageBoxAlerts, AnswersTheButtonChosenByKeyOrClick) {
    struct Case {
        const char* what;
        std::function<void(QWidget&)> act;
        std::optional<int> expected;
    };
    // The expected value is the index of the button in the alert. The keys go to the box and not
    // to a button, so they find their answer only if the box knows its default and its cancel
    // button: Return gives 0 and Escape gives 2.
    const std::vector<Case> cases{
        {"Return presses Save", [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }, 0},
        {"Escape presses Cancel", [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }, 2},
        {"a click on Don't Save",
         [](QWidget& box) {
             QTest::mouseClick(buttonNamed(box, QStringLiteral("Non salvare")), Qt::LeftButton);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        whenModal(c.act);
        MessageBoxAlerts alerts;
        EXPECT_EQ(alerts.choose(nullptr, savePrompt()), c.expected);
    }
}

TEST(MessageBoxAlerts, ShowsOutsideTextAsPlainTextWithTheButtonsInTheirRoles) {
    QStringList shown;
    std::vector<QMessageBox::ButtonRole> roles;
    whenModal([&](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            // A label without text, such as one that holds an icon, has no format worth checking.
            if (label->text().isEmpty()) continue;
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            shown << label->text();
        }
        // Collected in the order of the alert's buttons, since the roles are compared by position
        // at the end.
        for (const QString& text : savePrompt().buttons)
            roles.push_back(box.buttonRole(buttonNamed(box, text)));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Skerrowin"));
        EXPECT_EQ(box.defaultButton(), buttonNamed(box, QStringLiteral("Salva…")));
        // Ends the box's event loop; without it choose would not return.
        box.reject();
    });
    MessageBoxAlerts alerts;
    alerts.choose(nullptr, savePrompt());
    EXPECT_TRUE(shown.contains(savePrompt().message));
    EXPECT_TRUE(shown.contains(savePrompt().informative));
    EXPECT_EQ(roles, (std::vector<QMessageBox::ButtonRole>{
                         QMessageBox::AcceptRole, QMessageBox::DestructiveRole, QMessageBox::RejectRole}));
}

TEST(WidgetDialogs, TheSaveFailureWarningShowsTheSystemsReasonAsPlainText) {
    // The reason names a path, which may hold anything.
    const QString reason = QStringLiteral("Cannot write /tmp/<b>tune</b>.skwin");
    // Starts from a value that fails the check, so the test also fails when no label shows the
    // reason.
    Qt::TextFormat format = Qt::RichText;
    whenModal([&](QWidget& box) {
        for (const QLabel* label : box.findChildren<QLabel*>())
            if (label->text() == reason) format = label->textFormat();
        static_cast<QMessageBox&>(box).accept();
    });
    WidgetDialogs::showWarning(nullptr, QStringLiteral("Impossibile salvare il brano"), reason);
    EXPECT_EQ(format, Qt::PlainText);
}

// A name typed with another extension is saved as a document of that name,
// and the question before replacing a file is about the file written.
TEST(WidgetDialogs, TheSavePanelAddsTheExtensionAndAsksAboutTheFileItWrites) {
    // The files present decide which names raise the question: tune.txt.skwin exists, while
    // notes.txt exists only without the added extension.
    QTemporaryDir folder;
    for (const char* name : {"tune.txt.skwin", "notes.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* typed;
        bool agree;  // to the question, if one is asked
        bool asked;
        std::optional<QString> chosen;
    };
    // "tune.txt" leads to tune.txt.skwin, which exists, so the panel asks: No ends with nothing
    // chosen, Yes with that path. "notes.txt" leads to notes.txt.skwin, which does not exist, so
    // nothing is asked even though a file has the name as typed.
    const std::vector<Case> cases{
        {"tune.txt", false, true, std::nullopt},
        {"tune.txt", true, true, folder.filePath(QStringLiteral("tune.txt.skwin"))},
        {"notes.txt", false, false, folder.filePath(QStringLiteral("notes.txt.skwin"))},
        {"march", false, false, folder.filePath(QStringLiteral("march.skwin"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.agree ? ", agreeing" : ""));
        QString question;
        QPointer<QTimer> questionWatch;
        // The watchers nest. The outer one answers the panel and, before accepting it, arms the
        // inner one for the question, because accept does not return while that question is open.
        whenModal([&](QWidget& panel) {
            questionWatch = whenModal([&](QWidget& box) {
                auto& asking = static_cast<QMessageBox&>(box);
                question = asking.text();
                asking.button(c.agree ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            static_cast<QDialog&>(panel).accept();  // as the Save button does
            // Still open after a refused replacement: the user gives up.
            if (panel.isVisible()) static_cast<QFileDialog&>(panel).reject();
        });
        const std::optional<QString> chosen = WidgetDialogs::chooseSavePath(
            nullptr, QStringLiteral("Salva"), DocumentType::saveFilter(), DocumentType::suffix.toString(),
            QString::fromLatin1(c.typed), folder.path());
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(!question.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_TRUE(question.contains(QStringLiteral("tune.txt.skwin"))) << question.toStdString();
        }
        // A question that never came leaves its watcher behind.
        delete questionWatch.data();
    }
}

TEST(DialogFilePanels, OffersDocumentsAndJsonFilesAndAnswersNothingOnCancel) {
    QStringList filters;
    whenModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        // Copied while the panel is open, as chooseDocument returns only the choice and not the
        // dialog.
        filters = dialog->nameFilters();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        dialog->reject();
    });
    DialogFilePanels panels;
    EXPECT_EQ(panels.chooseDocument(nullptr), std::nullopt);
    EXPECT_EQ(filters, DocumentType::openFilters());
}

// Each tune's panel and alerts stand over the window that shows it, so that
// the desktop counts them as that window's and lists none apart.
TEST(WidgetDocumentDialogs, AStoresPanelAndAlertsStandOverTheWindowShowingIt) {
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    // The three stores are equal in content and told apart by address alone, which is how the
    // callback below compares them.
    const ScoreStore shownFirst;
    const ScoreStore shownSecond;
    const ScoreStore shownNowhere;
    // Finds the window for a store at the time of asking. Null means that no window shows it, and
    // its dialogs then have no parent.
    WidgetDocumentDialogs dialogs([&](const ScoreStore& store) -> QWidget* {
        if (&store == &shownFirst) return &first;
        if (&store == &shownSecond) return &second;
        return nullptr;
    });
    struct Case {
        const char* what;
        const ScoreStore& asking;
        QWidget* window;
    };
    const std::vector<Case> cases{
        {"the first window's tune", shownFirst, &first},
        {"the second window's tune", shownSecond, &second},
        {"a tune no window shows", shownNowhere, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QWidget*> parents;
        // One answer serves the panel and the alert, as both are dialogs that reject closes. It is
        // armed anew before each call, because a watcher answers only once.
        const auto answer = [&parents](QWidget& modal) {
            parents.push_back(modal.parentWidget());
            static_cast<QDialog&>(modal).reject();
        };
        whenModal(answer);
        EXPECT_EQ(
            dialogs.chooseSavePath(c.asking, QStringLiteral("Salva"), QStringLiteral("Reel"), std::nullopt),
            std::nullopt);
        whenModal(answer);
        dialogs.showAlert(c.asking, QStringLiteral("Impossibile salvare il brano"), QString());
        // Two entries, the panel's parent first and then the alert's, so a dialog that never came
        // up would show as well.
        EXPECT_EQ(parents, (std::vector<QWidget*>{c.window, c.window}));
    }
}

TEST(DesktopWindowHost, ActivatesOnlyTheWindowsThatTakeFocus) {
    DesktopWindowHost host;
    QWidget takesFocus;
    // A window that neither accepts focus nor activates on showing; presenting it must leave the
    // active window as it was.
    QWidget floating(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    floating.setAttribute(Qt::WA_ShowWithoutActivating);
    host.present(takesFocus);
    // Activation arrives through the event loop, so it has to be waited for. Only when this window
    // is active does the later check that it stays active tell anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&takesFocus));
    host.present(floating);
    EXPECT_TRUE(floating.isVisible());
    EXPECT_TRUE(takesFocus.isActiveWindow());
    // Checked first because the next line dereferences the optional.
    ASSERT_TRUE(host.availableGeometry(takesFocus));
    EXPECT_EQ(*host.availableGeometry(takesFocus), takesFocus.screen()->availableGeometry());
}

}  // namespace
}  // namespace skerrowin::platform
