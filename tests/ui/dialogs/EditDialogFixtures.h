#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <vector>

#include "engraving/PrintMarginSettings.h"
#include "store/EditDialogValues.h"
#include "store/HeadlessPrompts.h"
#include "store/ManualScheduler.h"
#include "store/ScoreStore.h"
#include "tests/store/RepeatFixtures.h"
#include "ui/dialogs/EditSheets.h"

namespace skerrowin::dialog_test {

// Print-margin settings kept in memory; `writes` counts every setValue.
class MemoryMarginSettings final : public PrintMarginSettings {
public:
    QVariant value(const QString& key) const override { return values.value(key); }
    void setValue(const QString& key, const QVariant& value) override {
        values.insert(key, value);
        ++writes;
    }

    QHash<QString, QVariant> values;
    int writes = 0;
};

// A store with a counted beep, a clock nobody moves and alerts that are kept,
// holding `measures` empty measures in 2/4 (none: no tune), and a window
// for its dialogs.
struct DialogFixture {
    std::shared_ptr<CountingBeep> beep = std::make_shared<CountingBeep>();
    std::shared_ptr<HeadlessDocumentDialogs> alerts = std::make_shared<HeadlessDocumentDialogs>();
    std::shared_ptr<ScoreStore> store;
    std::shared_ptr<MemoryMarginSettings> margins = std::make_shared<MemoryMarginSettings>();
    QWidget window;

    explicit DialogFixture(std::size_t measures = 4) {
        StoreServices services;
        services.beep = beep;
        services.dialogs = alerts;
        services.scheduler = std::make_shared<ManualScheduler>();
        store = std::make_shared<ScoreStore>(services);
        // Number texts as the tests write them, whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if (measures > 0) store_test::openTune(*store, store_test::emptyTune(measures));
    }

    void selectMeasures(const std::vector<std::size_t>& indices) {
        store_test::selectMeasures(*store, indices);
    }

    // Raises `flag` and opens its dialog over the fixture's window, as the
    // document window does.
    QDialog* open(EditSheets::Flag flag) {
        window.resize(800, 600);
        window.show();
        store->dialogs.*flag = true;
        QDialog* dialog = EditSheets::make(flag, store, margins, &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        // Leaving a field (Tab) commits it only in the active window.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        return dialog;
    }
};

// A click on a radio button's indicator (a click on the empty end of a wide
// radio button does not choose it).
inline void clickChoice(QAbstractButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

// The named child of a dialog; fails the test when it is missing.
template <typename T>
T* child(const QWidget* dialog, const char* name) {
    T* found = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no child named " << name;
    return found;
}

}  // namespace skerrowin::dialog_test
