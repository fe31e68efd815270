/*
 * Builds a column of icon, name, version, language menu and two links, and keeps the menu in step
 * with the setup model. The constructor fills the menu, then subscribes to the model and calls
 * refresh(). A user's choice runs through pickLanguage() to the application model, and the
 * announcement that follows selects the language in force again. The links bypass the setup model
 * and ask for a floating window.
 */
#include "ui/dialogs/SetupSidebar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Titles.h"
#include "ui/common/PaintedButton.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/AppIconView.h"
#include "ui/dialogs/SetupChoices.h"

namespace skerrowin {

namespace {

constexpr int iconSide = 84;
// The flags' 4 x 3, about as tall as the menu's text.
constexpr QSize flagSize{20, 15};

// A link of the sidebar: its text on a row that lights up under the pointer;
// the whole row takes clicks. The window takes keys, so Tab stops here too,
// and a ring shows when it has.
class SidebarLink final : public PaintedButton {
public:
    SidebarLink(const char* italian, QWidget* parent)
        : PaintedButton(Titles::translated(italian), QSize(16, 8), Focus::keyboard, parent) {
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // Computed afresh from pointer and focus; an invalid QColor stands for no light or no ring.
    Look paintedLook() const override {
        const QColor light = underMouse() ? Theme::withAlpha(Theme::label(palette()), 0.12) : QColor();
        const QColor ring = hasFocus() ? Theme::accent(palette()) : QColor();
        return {{{}, 6, light, ring, 2}};
    }
    void paintContent(QPainter& painter, const QRectF&) override {
        painter.setPen(Theme::label(palette()));
        // The insets add up to 16 across and 8 down, the size given to the base class, so the two
        // must change together.
        painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    // paintedLook() asks underMouse(), so a pointer crossing the edge must schedule a repaint.
    void enterEvent(QEnterEvent* event) override {
        PaintedButton::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent* event) override {
        PaintedButton::leaveEvent(event);
        update();
    }
};

}  // namespace

SetupSidebar::SetupSidebar(AppModel& app, QWidget* parent) : QWidget(parent), app_(app) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 20);
    layout->setSpacing(4);
    layout->addSpacing(22);
    layout->addWidget(new AppIconView(iconSide));
    layout->addSpacing(10);
    auto* name = new QLabel(QStringLiteral("Skerrowin"));
    name->setFont(Theme::title2());
    layout->addWidget(name);
    auto* version =
        new QLabel(SetupChoices::versionLine(SetupChoices::version(QCoreApplication::applicationVersion())));
    version->setFont(Theme::callout());
    Theme::setSecondaryText(*version);
    layout->addWidget(version);
    languages_ = new QComboBox;
    languages_->setIconSize(flagSize);
    // The code is stored as a QString because refresh() looks it up with findData() in that type;
    // its length is passed, so no terminating null is relied on.
    for (const SetupChoices::Language& language : SetupChoices::languages(QLocale::system().uiLanguages()))
        languages_->addItem(
            QIcon(Symbols::picture(language.flag, flagSize)), language.name,
            QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size())));
    // The activated signal comes from the user's choice, even of the entry already shown;
    // setCurrentIndex() in refresh() does not emit it, so no request loops back.
    connect(languages_, &QComboBox::activated, this, [this](int index) { pickLanguage(index); });
    layout->addWidget(languages_);
    auto* guide = new SidebarLink("Guida introduttiva", this);
    connect(guide, &QAbstractButton::clicked, this, [this] { app_.windows().showFloating(Scene::help); });
    layout->addWidget(guide);
    auto* news = new SidebarLink("Novità di Skerrowin", this);
    connect(news, &QAbstractButton::clicked, this, [this] { app_.windows().showFloating(Scene::news); });
    layout->addWidget(news);
    layout->addStretch(1);
    // Comes after the menu is filled, since refresh() searches its items.
    subscription_ = app_.setup.subscribe([this] { refresh(); });
    refresh();
}

void SetupSidebar::refresh() {
    const QSignalBlocker blocker(languages_);
    // A language missing from the menu gives -1 from findData(), which leaves no entry selected.
    languages_->setCurrentIndex(languages_->findData(QString::fromStdString(app_.setup.language())));
}

void SetupSidebar::pickLanguage(int index) {
    const QString code = languages_->itemData(index).toString();
    app_.requestLanguageChange(code.toStdString());
    // Still here: the request ended without a restart, and the menu shows
    // the language in force again.
    app_.setup.announce();
}

void SetupSidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0.35F, 0.5F, 0.7F, 0.16F));
}

}  // namespace skerrowin
