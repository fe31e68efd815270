#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <cstddef>
#include <vector>

#include "ui/shell/DocumentWindow.h"

namespace skerrowin::app_test {

// Runs the work the windows left for later (the closing rule, deletion).
inline void settleWindows() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The document windows a test made. Those still open are deleted with it,
// so a fixture declares it after the ShellFixture whose model they report
// to; a window that closed itself meanwhile reads as null.
class TestWindows {
public:
    TestWindows() = default;
    TestWindows(const TestWindows&) = delete;
    TestWindows& operator=(const TestWindows&) = delete;
    ~TestWindows() {
        for (const QPointer<DocumentWindow>& window : windows_) delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DocumentWindow* keep(DocumentWindow* window) {
        windows_.emplace_back(window);
        return window;
    }
    const QPointer<DocumentWindow>& operator[](std::size_t index) const { return windows_.at(index); }

private:
    std::vector<QPointer<DocumentWindow>> windows_;
};

}  // namespace skerrowin::app_test
