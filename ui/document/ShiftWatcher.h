#pragma once

#include <QObject>
#include <Qt>
#include <functional>
#include <set>
#include <vector>

#include "store/Observation.h"

namespace skerrowin {

// Whether Shift is held and which arrow keys are, for the two key hints of
// every document window. One instance for the process (shared()), fed by an
// application-wide event filter that never swallows or changes an event;
// held keys are forgotten when the application stops being active. Main
// thread only; the shared instance needs a QGuiApplication and lives until
// the process ends.
class ShiftWatcher final : public QObject {
public:
    // The four arrow keys, as Qt::Key values.
    static const std::set<int>& arrowKeys();

    static ShiftWatcher& shared();

    // A watcher that hears nothing until fed: for tests.
    explicit ShiftWatcher(bool shiftDown = false);

    bool down() const { return down_; }
    const std::set<int>& arrows() const { return arrows_; }

    // What one keyboard event tells: a key pressed (auto-repeat included) or
    // released, and the modifiers held after it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    // The application is no longer the active one.
    void resigned();

    // The subscriber hears of every change until the subscription is
    // destroyed (Observation.h).
    Subscription subscribe(std::function<void()> observer) {
        return observers_.subscribe(FieldSet::all(), Delivery::immediate, std::move(observer));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setState(bool down, std::set<int> arrows);

    bool down_;
    std::set<int> arrows_;
    Observers observers_;
};

}  // namespace skerrowin
