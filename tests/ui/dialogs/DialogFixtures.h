#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "tests/app/ShellFakes.h"
#include "ui/dialogs/SetupView.h"
#include "ui/shell/SingleWindows.h"

namespace skerrowin::app_test {

// What the BWW import asked and answered, shared by every dialog it makes.
struct BWWPanel {
    std::optional<QString> answer;
    int panels = 0;
    std::vector<QString> alerts;
};

class FakeBWWDialogs final : public BWWImportDialogs {
public:
    explicit FakeBWWDialogs(BWWPanel& panel) : panel_(panel) {}
    std::optional<QString> chooseBWWFile() override {
        ++panel_.panels;
        return panel_.answer;
    }
    void showAlert(const QString& message, const QString&) override { panel_.alerts.push_back(message); }

private:
    BWWPanel& panel_;
};

// The shell with fakes and the single windows filled as in the application.
struct SingleWindowFixture {
    ShellFixture f;
    BWWPanel bww;
    QTemporaryDir folder;

    SingleWindowFixture() {
        CommandServices services;
        services.bwwDialogs = [this](QWidget*) -> std::unique_ptr<BWWImportDialogs> {
            return std::make_unique<FakeBWWDialogs>(bww);
        };
        f.registry->setContents(SingleWindows::contents(*f.app, std::move(services)));
    }

    WindowRegistry& windows() { return *f.registry; }
    // Shows the new-tune window and returns its content.
    SetupView& setup() { return *windows().open(Scene::setup).findChild<SetupView*>(); }
    // Runs the steps deferred to after the current work, and deletes the
    // windows that closed.
    void settle() {
        f.clock->advance(std::chrono::milliseconds(0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The tunes of every document window, in order.
    std::size_t documents() const {
        std::size_t count = 0;
        for (const auto& window : f.windows) count += window->tabs->stores().size();
        return count;
    }
    // A file of the folder holding `bytes`.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile out(path);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        return path;
    }
};

// The button of `parent` with the text `text`; null when there is none.
inline QAbstractButton* buttonNamed(QWidget& parent, const QString& text) {
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

}  // namespace skerrowin::app_test
