// Every modal window stands above the floating windows while it is open,
// whoever made it: the level is given as the window shows.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/app/ShellFakes.h"

namespace skerrowin::app_test {
namespace {

bool standsOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && window.windowHandle() != nullptr &&
           window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

TEST(ModalWindowsAbove, EveryModalWindowStandsOnTopAsItShowsAndNoOtherDoes) {
    ShellFixture f;
    QWidget document;
    document.show();

    // A window-modal sheet, opened as the document windows open theirs.
    QDialog sheet(&document);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.open();
    EXPECT_TRUE(standsOnTop(sheet));
    sheet.reject();

    // An application-modal alert run to its end, as the prompts are.
    bool alertOnTop = false;
    QMessageBox alert(&document);
    alert.setText(QStringLiteral("Vuoi salvare le modifiche?"));
    QTimer::singleShot(0, &alert, [&] {
        alertOnTop = standsOnTop(alert);
        alert.reject();
    });
    alert.exec();
    EXPECT_TRUE(alertOnTop);

    // Windows that block nothing keep their level.
    QDialog modeless(&document);
    modeless.show();
    EXPECT_FALSE(standsOnTop(modeless));
    EXPECT_FALSE(standsOnTop(document));
}

}  // namespace
}  // namespace skerrowin::app_test
