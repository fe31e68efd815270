#include "ui/shell/FloatingPalettes.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AppModel.h"
#include "ui/shell/AuxWindows.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/WindowPlacement.h"

namespace skerrowin {

namespace {

constexpr int offsetRight = 24;

// A floating palette's window: a title and a close button, no minimize or
// maximize button; it tells its close button to the model instead of going
// away.
class PaletteWindow final : public QWidget {
public:
    PaletteWindow(std::function<void()> closed)
        : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus),
          closed_(std::move(closed)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Never active, yet the cells' help texts show.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        if (closed_) closed_();
    }

private:
    std::function<void()> closed_;
};

}  // namespace

FloatingPalettes::FloatingPalettes(AppModel& app)
    : app_(app),
      subscription_(app_.subscribe(FieldSet::all(), [this](AppModel::Field field) { modelChanged(field); })) {
}

FloatingPalettes::~FloatingPalettes() {
    for (QPointer<QWidget>& window : windows_) delete window.data();
}

std::string_view FloatingPalettes::title(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::tools:
            return "Strumenti";
        case PaletteKind::values:
            return "Valori";
        case PaletteKind::barlines:
            return "Stanghette";
    }
    return "";
}

int FloatingPalettes::offsetBelow(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::tools:
            return 140;
        case PaletteKind::values:
            return 330;
        case PaletteKind::barlines:
            return 540;
    }
    return 0;
}

bool FloatingPalettes::flag(const AppModel& app, PaletteKind kind) {
    switch (kind) {
        case PaletteKind::tools:
            return app.paletteVisible();
        case PaletteKind::values:
            return app.valuesVisible();
        case PaletteKind::barlines:
            return app.barlinesVisible();
    }
    return false;
}

void FloatingPalettes::setFlag(AppModel& app, PaletteKind kind, bool visible) {
    switch (kind) {
        case PaletteKind::tools:
            app.setPaletteVisible(visible);
            return;
        case PaletteKind::values:
            app.setValuesVisible(visible);
            return;
        case PaletteKind::barlines:
            app.setBarlinesVisible(visible);
            return;
    }
}

void FloatingPalettes::setVisible(PaletteKind kind, bool visible) {
    QPointer<QWidget>& window = windows_[static_cast<std::size_t>(kind)];
    if (!visible) {
        if (window) window->hide();
        return;
    }
    if (!window) window = make(kind);
    app_.services().host->present(*window);
}

QWidget* FloatingPalettes::make(PaletteKind kind) {
    auto* window = new PaletteWindow([this, kind] { setFlag(app_, kind, false); });
    const std::string_view title = FloatingPalettes::title(kind);
    window->setObjectName(QStringLiteral("palette-") +
                          QString::fromLatin1(title.data(), title.size()).toLower());
    // Stored as it is: the title stays Italian in English too.
    window->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Always its content's size, as its smallest and largest: a window
    // manager offers neither a resize nor a maximize, which would spread
    // the palette over the document.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* palette = new PaletteView(paletteCells(kind), false, app_.activeStore(), window);
    layout->addWidget(palette);
    window->adjustSize();
    AuxWindows::add(*window);
    place(kind, *window);
    return window;
}

void FloatingPalettes::place(PaletteKind kind, QWidget& window) const {
    // Against the active document window, as the single windows open.
    DocumentWindowLink* link = app_.activeWindow();
    const QWidget* anchor = link != nullptr ? link->widget() : nullptr;
    const QScreen* screen = anchor != nullptr ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    if (anchor == nullptr) {
        window.move(WindowPlacement::centred(window.size(), screen->availableGeometry()));
        return;
    }
    // The palettes standing already; their frames tell the size of the new
    // one's, which the window manager adds only once it is shown.
    std::vector<QRect> standing;
    QSize frame = window.size();
    for (const QPointer<QWidget>& other : windows_) {
        if (!other || other == &window || !other->isVisible()) continue;
        standing.push_back(other->frameGeometry());
        frame = window.size() + other->frameGeometry().size() - other->size();
    }
    QPoint wanted = anchor->frameGeometry().topLeft() + QPoint(offsetRight, offsetBelow(kind));
    // Never over the document window's menus, toolbar and rows.
    if (const auto* document = dynamic_cast<const DocumentWindow*>(anchor))
        wanted.setY(std::max(wanted.y(), document->barsBottom() + WindowPlacement::paletteGap));
    window.move(WindowPlacement::stacked(QRect(wanted, frame), standing, screen->availableGeometry()));
}

void FloatingPalettes::modelChanged(AppModel::Field field) {
    switch (field) {
        case AppModel::Field::activeStore:
            for (const QPointer<QWidget>& window : windows_)
                if (window)
                    if (auto* palette = window->findChild<PaletteView*>())
                        palette->setStore(app_.activeStore());
            return;
        case AppModel::Field::paletteVisible:
            return setVisible(PaletteKind::tools, app_.paletteVisible());
        case AppModel::Field::valuesVisible:
            return setVisible(PaletteKind::values, app_.valuesVisible());
        case AppModel::Field::barlinesVisible:
            return setVisible(PaletteKind::barlines, app_.barlinesVisible());
        case AppModel::Field::windowShown:
            return;  // the single windows are not the palettes'
    }
}

}  // namespace skerrowin
