#include "ui/dialogs/SetupSidebar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Titles.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/AppIconView.h"
#include "ui/dialogs/SetupChoices.h"

namespace skerrowin {

namespace {

constexpr int iconSide = 84;

// A link of the sidebar: its text on a row that lights up under the pointer;
// the whole row takes clicks.
class SidebarLink final : public QAbstractButton {
public:
    SidebarLink(const char* italian, QWidget* parent) : QAbstractButton(parent) {
        setText(Titles::translated(italian));
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
        return {text.width() + 16, text.height() + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            QColor light = Theme::label(palette());
            light.setAlphaF(0.12F);
            painter.setPen(Qt::NoPen);
            painter.setBrush(light);
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        painter.setPen(Theme::label(palette()));
        painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    void enterEvent(QEnterEvent* event) override {
        QAbstractButton::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent* event) override {
        QAbstractButton::leaveEvent(event);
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
    for (const SetupChoices::Language& language : SetupChoices::languages(QLocale::system().uiLanguages()))
        languages_->addItem(language.name, QString::fromUtf8(language.code.data(),
                                                             static_cast<qsizetype>(language.code.size())));
    connect(languages_, &QComboBox::activated, this, [this](int index) { pickLanguage(index); });
    layout->addWidget(languages_);
    auto* guide = new SidebarLink("Guida introduttiva", this);
    connect(guide, &QAbstractButton::clicked, this, [this] { app_.windows().showFloating(Scene::help); });
    layout->addWidget(guide);
    auto* news = new SidebarLink("Novità di Skerrowin", this);
    connect(news, &QAbstractButton::clicked, this, [this] { app_.windows().showFloating(Scene::news); });
    layout->addWidget(news);
    layout->addStretch(1);
    subscription_ = app_.setup.subscribe([this] { refresh(); });
    refresh();
}

void SetupSidebar::refresh() {
    const QSignalBlocker blocker(languages_);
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
