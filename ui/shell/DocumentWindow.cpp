#include "ui/shell/DocumentWindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include "app/AppModel.h"
#include "app/Titles.h"
#include "store/ScoreStore.h"
#include "ui/document/DocumentView.h"
#include "ui/shell/DocumentMenus.h"
#include "ui/shell/FloatingPalettes.h"
#include "ui/shell/FrameArrival.h"
#include "ui/shell/WindowPlacement.h"

namespace skerrowin {

DocumentWindow::DocumentWindow(AppModel& app, std::shared_ptr<ScoreStore> first, SheetHost::Factory sheets,
                               CommandServices services)
    : app_(app),
      tabs_(DocTabs::make(app, std::move(first))),
      sheets_(std::move(sheets)),
      services_(std::move(services)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(smallestSize);
    resize(unsizedSize);
    toolbar_ = new DocumentToolbar(app, services_, this);
    addToolBar(toolbar_);
    menus_ = new DocumentMenus(*this, app, services_);
    linkPalettes();
    tabsSubscription_ = tabs_->subscribe([this] {
        if (tabs_->current() != shown_)
            showCurrent();
        else
            refreshTabs();
    });
    showCurrent();
}

DocumentWindow::~DocumentWindow() { letGo(); }

void DocumentWindow::bringToFront() { app_.services().host->present(*this); }

DocumentWindow* DocumentWindow::open(AppModel& app, std::shared_ptr<ScoreStore> store,
                                     SheetHost::Factory sheets, CommandServices services) {
    auto* window = new DocumentWindow(app, std::move(store), std::move(sheets), std::move(services));
    app.services().host->present(*window);
    return window;
}

int DocumentWindow::barsBottom() const {
    const QWidget* lowest = &view_->embellishmentRow();
    if (view_->tabStrip().isVisible()) lowest = &view_->tabStrip();
    return lowest->mapToGlobal(QPoint(0, lowest->height())).y();
}

void DocumentWindow::showCurrent() {
    letGo();
    shown_ = tabs_->current();
    showing_ = app_.showDocument(shown_, *this);
    shownHasScore_ = shown_->hasScore();
    if (shownHasScore_) app_.track(shown_);
    shownSubscription_ = shown_->subscribe({DocumentField::score, DocumentField::hasScore},
                                           [this](FieldId field) { storeChanged(field); });
    // A fresh view for the tab; the old one may be telling of the click that
    // switched tabs, so it goes later.
    if (QWidget* old = takeCentralWidget()) {
        old->hide();
        old->deleteLater();
    }
    view_ = new DocumentView(shown_, sheets_, this);
    shownName_.clear();
    view_->tabStrip().selected = [this](std::size_t i) {
        if (i < tabs_->stores().size()) tabs_->setCurrent(*tabs_->stores()[i]);
    };
    view_->tabStrip().closed = [this](std::size_t i) {
        if (i < tabs_->stores().size()) closeTab(tabs_->stores()[i]);
    };
    setCentralWidget(view_);
    toolbar_->setStore(shown_);
    menus_->setStore(shown_);
    view_->toolRow().setFlags(
        {[this](PaletteKind kind) { return FloatingPalettes::flag(app_, kind); },
         [this](PaletteKind kind, bool visible) { FloatingPalettes::setFlag(app_, kind, visible); }});
    refreshTitle();
    if (isActiveWindow()) activate();
}

void DocumentWindow::letGo() {
    if (toolbar_ != nullptr) toolbar_->setStore(nullptr);
    if (menus_ != nullptr) menus_->setStore(nullptr);
    if (!shown_) return;
    shownSubscription_.reset();
    showing_ = {};
    shown_.reset();
}

void DocumentWindow::refreshTitle() {
    const QString name = Titles::documentName(shown_->score().title);
    // Most changes of the score leave its title alone.
    if (name == shownName_ && !windowTitle().isEmpty()) return;
    shownName_ = name;
    setWindowTitle(Titles::windowTitle(name));
    refreshTabs();
}

void DocumentWindow::refreshTabs() {
    std::vector<TabStrip::Tab> entries;
    for (const std::shared_ptr<ScoreStore>& store : tabs_->stores())
        entries.push_back({Titles::documentName(store->score().title), store == tabs_->current()});
    view_->setTabs(entries);
}

void DocumentWindow::closeTab(const std::shared_ptr<ScoreStore>& store) {
    // Held here: the tab list may let it go.
    const std::shared_ptr<ScoreStore> closing = store;
    // Shown first, so that the save prompt speaks of the tune in view.
    if (tabs_->contains(*closing)) tabs_->setCurrent(*closing);
    if (closing->hasScore()) {
        if (closing->isDirty() && !app_.askSave(*closing)) return;
        closing->discardScore();
    }
    if (!closing->hasScore()) tabs_->remove(*closing);
}

void DocumentWindow::storeChanged(FieldId field) {
    if (field == DocumentField::score) refreshTitle();
    if (field != DocumentField::hasScore || shown_->hasScore() == shownHasScore_) return;
    shownHasScore_ = shown_->hasScore();
    if (shownHasScore_) return;
    // Once the store's own operation has finished: the rule may drop the
    // tab, and with it the store that is telling its observers. And once no
    // modal window runs (one opened meanwhile: Ctrl+O at once), which the
    // window closing would take with it.
    QMetaObject::invokeMethod(
        this,
        [this, store = shown_] {
            app_.services().host->whenNoModal([window = QPointer<DocumentWindow>(this), store] {
                if (window) window->closingRule(store);
            });
        },
        Qt::QueuedConnection);
}

void DocumentWindow::closingRule(const std::shared_ptr<ScoreStore>& store) {
    if (store->hasScore() || !tabs_->contains(*store)) return;
    if (tabs_->stores().size() >= 2) {
        tabs_->remove(*store);
        return;
    }
    if (app_.docCount() <= 1) {
        // Back to the start: no playback or keys window, no palettes, the
        // new-tune window.
        app_.windows().dismiss(Scene::playback);
        app_.windows().dismiss(Scene::keys);
        app_.setPaletteVisible(false);
        app_.setValuesVisible(false);
        app_.setBarlinesVisible(false);
        app_.windows().show(Scene::setup);
    }
    closingByRule_ = true;
    close();
}

void DocumentWindow::closeClicked() {
    Commands::perform(Command::closeFile, {app_, shown_, services_, this});
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // Every close but the closing rule's takes the close button's road, so
    // that no way of closing the window loses a tune without asking.
    if (!closingByRule_) {
        event->ignore();
        closeClicked();
        return;
    }
    QMainWindow::closeEvent(event);
    if (app_.activeStore() == shown_) app_.setActiveStore(nullptr);
    letGo();
}

void DocumentWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!sized_) {
        // First sight only: a tab switch or the user's own size is never undone.
        sized_ = true;
        if (const std::optional<QRect> area = app_.services().host->availableGeometry(*this)) {
            setGeometry(*area);
            // A window manager frames the window some time after this, and
            // only then is its frame known (without one it never comes).
            new FrameArrival(*this, [this](const QMargins& frame) { fitFrame(frame); });
        }
    }
    if (!screenObserved_ && windowHandle() != nullptr) {
        screenObserved_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { screenMoved(); });
    }
    lastScreen_ = screen();
}

void DocumentWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

void DocumentWindow::fitFrame(const QMargins& frame) {
    const std::optional<QRect> area = app_.services().host->availableGeometry(*this);
    // Not frameGeometry(), which Qt may still read from the bare window now.
    if (area && !area->contains(geometry().marginsAdded(frame)))
        setGeometry(WindowPlacement::filling(*area, frame));
}

void DocumentWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    screenMoved();
}

void DocumentWindow::activate() {
    app_.setActiveStore(shown_);
    lastScreen_ = screen();
}

void DocumentWindow::screenMoved() {
    QScreen* now = screen();
    if (now == nullptr || now == lastScreen_) return;
    lastScreen_ = now;
    if (isActiveWindow()) app_.windows().follow(*now);
}

void DocumentWindow::linkPalettes() {
    paletteSubscription_ = app_.subscribe(
        {AppModel::Field::paletteVisible, AppModel::Field::valuesVisible, AppModel::Field::barlinesVisible},
        Delivery::immediate, [this] {
            if (view_ != nullptr) view_->toolRow().refreshHandles();
        });
}

}  // namespace skerrowin
