// The toolbar of a document window: its window toggles go through the
// registry, its close item asks before losing changes, and the tool row's
// handles follow the palette flags.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "tests/app/ShellFakes.h"
#include "ui/document/DocumentView.h"
#include "ui/shell/DocumentWindow.h"

namespace skerrowin::app_test {
namespace {

enum Button { save = 0, dontSave = 1, cancel = 2 };

struct DocumentToolbarTest : ::testing::Test {
    ShellFixture f;
    QPointer<DocumentWindow> document;

    DocumentToolbarTest() {
        document = new DocumentWindow(*f.app, f.tune());
        f.host->present(*document);
    }
    ~DocumentToolbarTest() override {
        delete document.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void click(ToolbarItem item) { QTest::mouseClick(&document->toolbar().button(item), Qt::LeftButton); }
};

TEST_F(DocumentToolbarTest, WindowTogglesOpenAndCloseTheirWindowAndTurnTheIconRed) {
    click(ToolbarItem::newTune);
    EXPECT_TRUE(f.app->windows().isShown(Scene::setup));
    QTRY_COMPARE(document->toolbar().shownIcon(ToolbarItem::newTune).colour, ToolbarIcon::Colour::red);
    EXPECT_EQ(document->toolbar().button(ToolbarItem::newTune).toolTip(), "Chiudi la finestra Nuovo brano");
    click(ToolbarItem::newTune);
    EXPECT_FALSE(f.app->windows().isShown(Scene::setup));
    QTRY_COMPARE(document->toolbar().shownIcon(ToolbarItem::newTune).colour, ToolbarIcon::Colour::label);
}

TEST_F(DocumentToolbarTest, ClosingAChangedTuneAsksFirst) {
    const std::shared_ptr<ScoreStore> store = document->view().store();
    change(*store);
    f.alerts->answers = {cancel};
    click(ToolbarItem::closeTune);
    EXPECT_TRUE(store->hasScore());
    f.alerts->answers = {dontSave};
    click(ToolbarItem::closeTune);
    EXPECT_FALSE(store->hasScore());
    EXPECT_EQ(f.alerts->asked.size(), 2U);
}

TEST_F(DocumentToolbarTest, HandlesFollowThePaletteFlags) {
    QAbstractButton& handle = document->view().toolRow().handle(PaletteKind::barlines);
    QTest::mouseClick(&handle, Qt::LeftButton);
    EXPECT_TRUE(f.app->barlinesVisible());
    EXPECT_EQ(handle.toolTip(), "Chiudi la palette stanghette");
    f.app->setBarlinesVisible(false);
    EXPECT_EQ(handle.toolTip(), "Apri la palette stanghette in una finestra");
}

}  // namespace
}  // namespace skerrowin::app_test
