#include "ui/dialogs/SetupView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/CommandActions.h"
#include "store/ScoreStore.h"
#include "ui/dialogs/SetupForm.h"
#include "ui/dialogs/SetupSidebar.h"
#include "ui/dialogs/SetupThumbnail.h"

namespace skerrowin {

namespace {

constexpr int sidebarWidth = 190;
constexpr int formWidth = 470;
constexpr int previewWidth = 350;

}  // namespace

SetupView::SetupView(AppModel& app, CommandServices services, QWidget* parent)
    : QWidget(parent),
      app_(app),
      services_(std::move(services)),
      deferred_(app.services().scheduler, app.services().host) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    sidebar_ = new SetupSidebar(app_);
    sidebar_->setFixedWidth(sidebarWidth);
    form_ = new SetupForm(app_.setup, {[this] { openFile(); }, [this] { importBWW(); }, [this] { cancel(); },
                                       [this] { create(); }});
    form_->setFixedWidth(formWidth);
    thumbnail_ = new SetupThumbnail(app_.setup);
    thumbnail_->setFixedWidth(previewWidth);
    layout->addWidget(sidebar_);
    layout->addWidget(form_);
    layout->addWidget(thumbnail_);
    // No focus proxy to the title field: Tab would count the view (and its
    // window) as the title and wrap from the last button straight to it,
    // past the sidebar. showEvent() gives the title the first focus.
}

void SetupView::create() {
    if (closing_) return;
    const NewTuneSetup& values = app_.setup.values();
    // The count field's text plays no part: text that is no number left
    // the model's count as it was.
    const SetupRefusal refusal = refusalOf(values);
    if (refusal != SetupRefusal::none) {
        form_->focusRefused(refusal);
        if (app_.services().store.beep) app_.services().store.beep->beep();
        return;
    }
    std::shared_ptr<ScoreStore> store = app_.makeStore();
    store->startNewScore(values);
    app_.open(std::move(store));
    closeSetup();
}

void SetupView::openFile() {
    if (closing_) return;
    if (CommandActions::openFile(commandContext())) closeSetup();
}

void SetupView::importBWW() {
    if (closing_) return;
    if (CommandActions::importBWW(commandContext())) closeSetup();
}

void SetupView::cancel() { closeSetup(); }

void SetupView::closeSetup() {
    if (closing_) return;
    closing_ = true;
    // Not under a modal window opened meanwhile (Ctrl+O at once), which
    // this window would take with it.
    deferred_.laterWithoutModal(std::chrono::milliseconds(0),
                                [this] { app_.windows().dismiss(Scene::setup); });
}

CommandContext SetupView::commandContext() { return {app_, nullptr, services_, window()}; }

void SetupView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            create();
            return;
        case Qt::Key_Escape:
            cancel();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void SetupView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The title field takes the keys once the window is active.
    form_->titleField().setFocus(Qt::OtherFocusReason);
    // Files handed over meanwhile open as documents, and this window goes.
    if (app_.flushPendingFiles()) closeSetup();
}

}  // namespace skerrowin
