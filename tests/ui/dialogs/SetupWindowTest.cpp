// The new-tune window as the user drives it: the form and its live preview,
// Create, Open, Import and Cancel with the keys and buttons, what Create
// refuses, that only the new-tune window itself closes, and the keys of the
// commands that need no document.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/dialogs/DialogFixtures.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/MeasureCountBox.h"
#include "ui/dialogs/SetupChoices.h"
#include "ui/dialogs/SetupForm.h"
#include "ui/dialogs/SetupSidebar.h"
#include "ui/dialogs/SetupThumbnail.h"

namespace skerrowin::app_test {
namespace {

class SetupWindow : public ::testing::Test {
protected:
    SingleWindowFixture w;

    SetupView& view() { return w.setup(); }
    SetupForm& form() { return view().form(); }
    bool setupShown() { return w.f.app->isShown(Scene::setup); }
    QAbstractButton& button(const char* text) {
        QAbstractButton* found = buttonNamed(form(), QString::fromUtf8(text));
        if (found == nullptr) ADD_FAILURE() << "no button " << text;
        return *found;
    }
    void click(const char* text) { QTest::mouseClick(&button(text), Qt::LeftButton); }
    // The text field showing `placeholder`.
    QLineEdit* field(const char* placeholder) {
        for (QLineEdit* edit : form().findChildren<QLineEdit*>())
            if (edit->placeholderText() == QString::fromUtf8(placeholder)) return edit;
        ADD_FAILURE() << "no field " << placeholder;
        return nullptr;
    }
    // Picks menu entry `index` as the user would.
    static void pick(QComboBox& menu, int index) {
        menu.setCurrentIndex(index);
        emit menu.activated(index);
    }
    void chooseCustom() { pick(form().templateMenu(), static_cast<int>(TuneTemplate::custom)); }
    void typeCount(const QString& typed) {
        MeasureCountBox& count = form().countBox();
        count.selectAll();
        QTest::keyClick(&count, Qt::Key_Backspace);
        QTest::keyClicks(&count, typed);
    }
    std::shared_ptr<ScoreStore> lastDocument() { return w.f.windows.back()->tabs->stores().back(); }
};

TEST_F(SetupWindow, CreateOpensOneDocumentAndClosesOnlyTheNewTuneWindow) {
    // A document whose tune and window bear the new-tune window's title.
    FakeDocumentWindow& namesake = w.f.openWindow(w.f.tune("Nuovo brano"));
    namesake.window.setWindowTitle(QStringLiteral("Nuovo brano"));
    QTest::keyClicks(&form().titleField(), QStringLiteral("  Marcia di prova "));
    click("Crea");
    w.settle();
    EXPECT_FALSE(setupShown());
    EXPECT_EQ(w.documents(), 2u);
    EXPECT_TRUE(namesake.window.isVisible()) << "closed by title";
    EXPECT_EQ(lastDocument()->score().title, "Marcia di prova");
    EXPECT_FALSE(lastDocument()->isDirty());
}

TEST_F(SetupWindow, ReturnCreatesAndEscapeCancels) {
    struct Case {
        Qt::Key key;
        std::size_t documents;
    };
    for (const Case& c : {Case{Qt::Key_Return, 1}, Case{Qt::Key_Enter, 2}, Case{Qt::Key_Escape, 2}}) {
        SCOPED_TRACE(c.key);
        QTest::keyClick(&form().titleField(), c.key);
        w.settle();
        EXPECT_FALSE(setupShown());
        EXPECT_EQ(w.documents(), c.documents);
    }
}

TEST_F(SetupWindow, KeysPressedWhileItClosesMakeNoSecondTune) {
    QLineEdit& title = form().titleField();
    QTest::keyClick(&title, Qt::Key_Return);
    QTest::keyClick(&title, Qt::Key_Return);
    click("Crea");
    w.settle();
    EXPECT_EQ(w.documents(), 1u);
    EXPECT_FALSE(setupShown());
}

TEST_F(SetupWindow, CancelClosesTheWindowAndKeepsTheFormForNextTime) {
    QTest::keyClicks(&form().titleField(), QStringLiteral("Reel"));
    QTest::mouseClick(form().pageSegment(true), Qt::LeftButton);
    chooseCustom();
    pick(form().timeMenu(), SetupChoices::timeIndex({6, 8}));
    click("Annulla");
    w.settle();
    EXPECT_FALSE(setupShown());
    EXPECT_EQ(w.documents(), 0u);
    // A new window shows what was entered; Create then builds it.
    EXPECT_EQ(form().titleField().text(), QStringLiteral("Reel"));
    EXPECT_TRUE(form().pageSegment(true)->isChecked());
    EXPECT_EQ(form().templateMenu().currentIndex(), static_cast<int>(TuneTemplate::custom));
    EXPECT_EQ(form().timeMenu().currentText(), QStringLiteral("6/8"));
    click("Crea");
    w.settle();
    ASSERT_EQ(w.documents(), 1u);
    const Score& score = lastDocument()->score();
    EXPECT_TRUE(score.landscape);
    EXPECT_EQ(score.measures.size(), 16u);
    EXPECT_EQ((TimeSignature{score.timeNumerator, score.timeDenominator}), (TimeSignature{6, 8}));
    EXPECT_EQ(w.f.app->setup.values().title, "Reel") << "Create clears nothing";
}

TEST_F(SetupWindow, TheCustomRowsShowForTheCustomTemplateOnly) {
    EXPECT_EQ(form().templateMenu().currentText(), QStringLiteral("3/4 Retreat"));
    EXPECT_FALSE(form().timeMenu().isVisible());
    EXPECT_FALSE(form().countBox().isVisible());
    chooseCustom();
    EXPECT_TRUE(form().timeMenu().isVisible());
    EXPECT_EQ(form().timeMenu().currentText(), QStringLiteral("4/4"));
    EXPECT_EQ(form().countBox().value(), 16);
    pick(form().templateMenu(), static_cast<int>(TuneTemplate::jig2));
    EXPECT_FALSE(form().timeMenu().isVisible());
    EXPECT_FALSE(form().countBox().isVisible());
}

TEST_F(SetupWindow, ThePreviewFollowsEveryChangeOfTheForm) {
    SetupThumbnail& preview = view().thumbnail();
    EXPECT_EQ(preview.page().laidOutScore().tuneType, "Retreat");
    chooseCustom();
    EXPECT_EQ(preview.page().laidOutScore().measures.size(), 16u);
    typeCount(QStringLiteral("5"));
    EXPECT_EQ(preview.page().laidOutScore().measures.size(), 5u);
    pick(form().timeMenu(), SetupChoices::timeIndex({9, 8}));
    EXPECT_EQ(preview.page().laidOutScore().timeNumerator, 9);
    QTest::keyClicks(&form().titleField(), QStringLiteral("Jig"));
    EXPECT_EQ(preview.page().laidOutScore().title, "Jig");
    QTest::mouseClick(form().pageSegment(true), Qt::LeftButton);
    EXPECT_EQ(preview.page().geometry().page, QSizeF(842, 595));
    EXPECT_NEAR(preview.pageRect().width(), 322, 0.05);
    EXPECT_NEAR(preview.pageRect().height(), 227.5, 0.05);
}

TEST_F(SetupWindow, ThePreviewPaintsAWhitePageInsideItsColumn) {
    SetupThumbnail& preview = view().thumbnail();
    const QRectF page = preview.pageRect();
    const QImage shot = preview.grab().toImage();
    const double ratio = shot.devicePixelRatio();
    const auto at = [&](QPointF p) { return shot.pixelColor((p * ratio).toPoint()); };
    // Inside the page near its top-left corner, above the title: white paper.
    EXPECT_EQ(at(page.topLeft() + QPointF(3, 3)), QColor(Qt::white));
    // Left of the page, beyond its shadow: the column's own background.
    EXPECT_NE(at(QPointF(page.left() - 6, page.center().y())), QColor(Qt::white));
    EXPECT_GT(page.left(), 4) << "the page sits centred in its column";
}

// A count below 1 is no error: the preview shows one measure and Create
// makes a tune of one measure, as it makes from any count it takes.
TEST_F(SetupWindow, ACountBelowOneMakesOneMeasure) {
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("-3")}) {
        SCOPED_TRACE(typed.toStdString());
        view();
        chooseCustom();
        typeCount(typed);
        EXPECT_NE(form().countBox().palette().color(QPalette::Text), Theme::red());
        EXPECT_EQ(view().thumbnail().page().laidOutScore().measures.size(), 1u);
        click("Crea");
        w.settle();
        EXPECT_FALSE(setupShown());
        ASSERT_EQ(w.documents(), 1u);
        EXPECT_EQ(lastDocument()->score().measures.size(), 1u);
        w.f.windows.clear();
    }
}

// A count or time that Create refuses keeps the window open with the field
// shown in red and given the keyboard; nothing is made. The field itself
// never hands the model a count above the largest (a count typed above it
// is taken as the largest): such a count comes only from the model.
TEST_F(SetupWindow, CreateRefusesACountOrTimeOutOfRange) {
    struct Case {
        const char* what;
        QString typed;                      // into the count field; empty: nothing typed
        std::optional<std::int64_t> count;  // set in the model, as the field gives none such
        std::optional<TimeSignature> time;  // set in the model, as no menu offers it
        bool countRefused;
    };
    const std::vector<Case> cases{
        {"one past the largest count", QStringLiteral("16"), NewTuneSetup::maxMeasures + 1, std::nullopt,
         true},
        {"a time no menu offers", QStringLiteral("16"), std::nullopt, TimeSignature{5, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view();
        chooseCustom();
        typeCount(c.typed);
        if (c.count || c.time) {
            NewTuneSetup values = w.f.app->setup.values();
            values.measures = c.count.value_or(values.measures);
            values.time = c.time.value_or(values.time);
            w.f.app->setup.assign(values);
        }
        QWidget& refused = c.countRefused ? static_cast<QWidget&>(form().countBox()) : form().timeMenu();
        EXPECT_EQ(refused.palette().color(c.countRefused ? QPalette::Text : QPalette::ButtonText),
                  Theme::red());
        click("Crea");
        w.settle();
        EXPECT_TRUE(setupShown());
        EXPECT_EQ(w.documents(), 0u);
        EXPECT_EQ(refused.window()->focusWidget(), &refused);
        // Mended, the same form creates.
        typeCount(QStringLiteral("12"));
        NewTuneSetup values = w.f.app->setup.values();
        values.time = {4, 4};
        w.f.app->setup.assign(values);
        EXPECT_NE(form().countBox().palette().color(QPalette::Text), Theme::red());
        click("Crea");
        w.settle();
        ASSERT_EQ(w.documents(), 1u);
        EXPECT_EQ(lastDocument()->score().measures.size(), 12u);
        EXPECT_FALSE(setupShown());
        w.f.windows.clear();
    }
}

// Text in the count field that is no number leaves the count as it was:
// Create makes the tune with that count, nothing beeps or turns red, and
// the field shows the count again once its editing ends.
TEST_F(SetupWindow, ACountFieldHoldingNoNumberKeepsTheCountItHad) {
    for (const QString& typed : {QString(), QStringLiteral("-"), QStringLiteral("+")}) {
        SCOPED_TRACE(typed.toStdString());
        view();
        chooseCustom();
        MeasureCountBox& count = form().countBox();
        typeCount(QStringLiteral("12"));
        typeCount(typed);
        EXPECT_EQ(count.editor().text(), typed);
        EXPECT_EQ(w.f.app->setup.values().measures, 12);
        EXPECT_NE(count.palette().color(QPalette::Text), Theme::red());
        click("Crea");
        w.settle();
        EXPECT_EQ(w.f.beep->count(), 0);
        EXPECT_FALSE(setupShown());
        ASSERT_EQ(w.documents(), 1u);
        EXPECT_EQ(lastDocument()->score().measures.size(), 12u);
        w.f.windows.clear();
    }
    // Leaving the field ends its editing: it shows the count.
    QWidget& window = *view().window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MeasureCountBox& count = form().countBox();
    count.setFocus(Qt::OtherFocusReason);
    typeCount(QStringLiteral("-"));
    form().titleField().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(count.editor().text(), QStringLiteral("12"));
    EXPECT_EQ(w.f.app->setup.values().measures, 12);
}

TEST_F(SetupWindow, TheCountArrowsKeepToOneToAHundredThousand) {
    chooseCustom();
    MeasureCountBox& count = form().countBox();
    typeCount(QStringLiteral("1"));
    count.stepBy(-1);
    EXPECT_EQ(count.value(), 1);
    typeCount(QStringLiteral("99999"));
    count.stepBy(5);
    EXPECT_EQ(count.value(), 100'000);
    EXPECT_EQ(w.f.app->setup.values().measures, 100'000);
    // A count above the range, which only the model can hold.
    NewTuneSetup values = w.f.app->setup.values();
    values.measures = 250'000;
    w.f.app->setup.assign(values);
    EXPECT_EQ(count.value(), 250'000);
    count.stepBy(-1);
    EXPECT_EQ(count.value(), 100'000) << "a count out of range steps back into it";
}

// A count typed above the largest tune is taken as the largest, as a spin
// box corrects a value beyond its range: Return in the field makes a tune of
// 100 000 measures, and the field then shows that count.
TEST_F(SetupWindow, ACountTypedAboveTheLargestMakesTheLargestTune) {
    chooseCustom();
    MeasureCountBox& count = form().countBox();
    count.setFocus(Qt::OtherFocusReason);
    typeCount(QStringLiteral("250000"));
    EXPECT_EQ(count.editor().text(), QStringLiteral("250000")) << "every digit typed is shown";
    EXPECT_NE(count.palette().color(QPalette::Text), Theme::red());
    QTest::keyClick(&count, Qt::Key_Return);
    EXPECT_EQ(count.editor().text(), QStringLiteral("100000"));
    w.settle();
    EXPECT_FALSE(setupShown());
    ASSERT_EQ(w.documents(), 1u);
    EXPECT_EQ(lastDocument()->score().measures.size(), std::size_t{NewTuneSetup::maxMeasures});
}

// "Crea" goes ahead while the field still shows a count above the largest
// as typed, with the largest. (A form of its own, so that no tune of
// 100 000 measures is built a second time.)
TEST(SetupFormTest, CreateTakesACountTypedAboveTheLargestAsTheLargest) {
    SetupModel model("it");
    int created = 0;
    std::int64_t handed = 0;
    SetupForm form(model, {{}, {}, {}, [&] {
                               ++created;
                               handed = model.values().measures;
                           }});
    form.show();
    form.templateMenu().setCurrentIndex(static_cast<int>(TuneTemplate::custom));
    emit form.templateMenu().activated(static_cast<int>(TuneTemplate::custom));
    MeasureCountBox& count = form.countBox();
    count.selectAll();
    QTest::keyClick(&count, Qt::Key_Backspace);
    QTest::keyClicks(&count, QStringLiteral("100001"));
    EXPECT_EQ(count.editor().text(), QStringLiteral("100001"));
    QAbstractButton* create = buttonNamed(form, QStringLiteral("Crea"));
    ASSERT_NE(create, nullptr);
    QTest::mouseClick(create, Qt::LeftButton);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(handed, NewTuneSetup::maxMeasures);
    // Nothing that the window's Create checks refuses it.
    EXPECT_EQ(refusalOf(model.values()), SetupRefusal::none);
}

// The count field is wide enough for the largest count: every digit of
// "100000" is drawn inside its text field, none scrolled out of sight.
TEST_F(SetupWindow, TheCountFieldShowsSixDigits) {
    chooseCustom();
    typeCount(QStringLiteral("100000"));
    QLineEdit& edit = form().countBox().editor();
    const int digits = QFontMetrics(edit.font()).horizontalAdvance(QStringLiteral("100000"));
    // QLineEdit keeps 2 pixels free on each side of its text and 1 for the cursor.
    EXPECT_GE(edit.contentsRect().width() - edit.textMargins().left() - edit.textMargins().right(),
              digits + 2 * 2 + 1);
    const QImage shown = edit.grab().toImage();
    QRect ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y).lightness() < 128) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.left(), 0);
    EXPECT_LT(ink.right(), shown.width() - 1);
    // The ink of the digits is their advance less the side bearings of the
    // first and the last; one digit scrolled away would take 8 pixels.
    EXPECT_GE(ink.width(), digits - 4) << "a digit scrolled out of the field";
}

TEST_F(SetupWindow, OpenKeepsTheWindowUnlessTheChosenFileIsADocument) {
    Scratch scratch;
    struct Case {
        const char* what;
        std::optional<QString> chosen;
        bool opened;
    };
    const std::vector<Case> cases{
        {"the panel cancelled", std::nullopt, false},
        {"a missing file", scratch.path(QStringLiteral("missing.skwin")), false},
        {"JSON that is no document", w.file(QStringLiteral("other.json"), "[1, 2, 3]"), false},
        {"a document with a field of the wrong kind",
         w.file(QStringLiteral("odd.skwin"), R"({"measures": "sedici"})"), false},
        {"not JSON at all", w.file(QStringLiteral("junk.skwin"), "\x01\x02 not a tune"), false},
        {"a document", scratch.document(QStringLiteral("reel.skwin"), "Reel di prova"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view();
        w.f.panels->answer = c.chosen;
        click("Apri file esistente…");
        w.settle();
        EXPECT_EQ(setupShown(), !c.opened);
        EXPECT_EQ(w.documents(), c.opened ? 1u : 0u);
        EXPECT_TRUE(w.f.alerts->asked.empty()) << "no message";
    }
    EXPECT_EQ(lastDocument()->score().title, "Reel di prova");
}

TEST_F(SetupWindow, ImportOpensEveryTuneOfTheFileAndClosesTheWindow) {
    view();
    click("Importa BWW…");  // the panel cancelled
    w.settle();
    EXPECT_TRUE(setupShown());
    EXPECT_EQ(w.bww.panels, 1);
    w.bww.answer =
        w.file(QStringLiteral("headers.bww"), "\"Only headers\",(T,L,0,0,Times,16,700,0,0,18,0,0,0)\n");
    click("Importa BWW…");
    w.settle();
    EXPECT_TRUE(setupShown()) << "no tune found";
    EXPECT_EQ(w.bww.alerts.size(), 1u);
    w.bww.answer = w.file(QStringLiteral("three.bww"),
                          "\"Three Tunes\",(T,L,0,0,Times,16,700,0,0,18,0,0,0)\r\n"
                          "& sharpf sharpc 2_4 LA_4 B_4 !t\r\n"
                          "& 6_8 LA_4 'la B_8 !t\r\n"
                          "& 3_4 LA_4 B_4 C_4 !t\r\n");
    click("Importa BWW…");
    w.settle();
    EXPECT_FALSE(setupShown());
    EXPECT_EQ(w.documents(), 3u);
}

TEST_F(SetupWindow, CtrlODoesWhatItsOpenButtonDoesOverTheDocumentBehind) {
    Scratch scratch;
    w.f.openWindow(w.f.tune("Dietro"));
    QWidget& window = w.windows().open(Scene::setup);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The keys of the commands that need no document work here too.
    QTest::keyClick(&form().titleField(), Qt::Key_F1);
    EXPECT_TRUE(w.f.app->isShown(Scene::help));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    w.f.panels->answer = std::nullopt;
    QTest::keyClick(&form().titleField(), Qt::Key_O, Qt::ControlModifier);
    w.settle();
    EXPECT_TRUE(setupShown()) << "the panel cancelled";
    // The chosen document opens and the new-tune window goes, so that it
    // no longer stands over the tune.
    w.f.panels->answer = scratch.document(QStringLiteral("reel.skwin"), "Reel di prova");
    QTest::keyClick(&form().titleField(), Qt::Key_O, Qt::ControlModifier);
    w.settle();
    EXPECT_FALSE(setupShown());
    EXPECT_EQ(w.documents(), 2u);
    EXPECT_EQ(lastDocument()->score().title, "Reel di prova");
}

// The window takes keys: Tab reaches every control, in reading order,
// column by column, from the title field round to it again.
TEST_F(SetupWindow, TabVisitsEveryControlInReadingOrder) {
    chooseCustom();
    SetupSidebar& sidebar = view().sidebar();
    const std::vector<QWidget*> expected{
        &form().titleField(),
        field("Autore"),
        field("Piè di pagina sinistra"),
        field("Piè di pagina destra"),
        form().pageSegment(false),
        form().pageSegment(true),
        &form().templateMenu(),
        &form().timeMenu(),
        &form().countBox(),
        &button("Apri file esistente…"),
        &button("Importa BWW…"),
        &button("Annulla"),
        &button("Crea"),
        &sidebar.languageMenu(),
        buttonNamed(sidebar, QStringLiteral("Guida introduttiva")),
        buttonNamed(sidebar, QStringLiteral("Novità di Skerrowin")),
        &form().titleField(),
    };
    // Active, as the window is for the user: Qt moves Tab stops around as
    // buttons take the focus.
    QWidget* window = view().window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    form().titleField().setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> visited{window->focusWidget()};
    for (std::size_t k = 1; k < expected.size(); ++k) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        visited.push_back(window->focusWidget());
    }
    EXPECT_EQ(visited, expected);
    // Shift+Tab walks back.
    QTest::keyClick(window->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), buttonNamed(sidebar, QStringLiteral("Novità di Skerrowin")));
}

TEST_F(SetupWindow, FilesHandedOverBeforeItAppearsOpenAndCloseIt) {
    Scratch scratch;
    w.f.app->pendingFiles = {scratch.document(QStringLiteral("a.skwin"), "A"),
                             scratch.document(QStringLiteral("b.skwin"), "B")};
    view();
    w.settle();
    EXPECT_FALSE(setupShown());
    EXPECT_EQ(w.documents(), 2u);
}

}  // namespace
}  // namespace skerrowin::app_test
