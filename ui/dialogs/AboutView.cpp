#include "ui/dialogs/AboutView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <utility>

#include "app/Titles.h"
#include "ui/common/PaintedButton.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/AppIconView.h"
#include "ui/dialogs/SetupChoices.h"

namespace skerrowin {

namespace {

using Titles::translated;

constexpr int iconSide = 88;
constexpr int licensePixels = 11;
// A change of section: the toggles' colours and the panel's texts pass from
// the old to the new, easing in and out.
constexpr int transitionMilliseconds = 300;

// The colour `share` (0 to 1) of the way from `from` to `to`. Mixed with
// their opacity in, so that over any background the mix lies between what
// the two ends show there (a faint grey and the accent mix to a faint blue,
// not to a dark one).
QColor blend(const QColor& from, const QColor& to, double share) {
    const double alpha = from.alphaF() + (to.alphaF() - from.alphaF()) * share;
    if (alpha <= 0) return QColor(Qt::transparent);
    const auto channel = [&](double a, double b) {
        const double weighted = a * from.alphaF() + (b * to.alphaF() - a * from.alphaF()) * share;
        return static_cast<float>(weighted / alpha);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), static_cast<float>(alpha));
}

// The panel's frame: a rounded text-background card with a faint outline.
class PanelFrame final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPlate(painter, {QRectF(rect()), 8, Theme::textBackground(palette()),
                             Theme::withAlpha(Theme::secondary(palette()), 0.30), 1});
    }
};

QLabel* wrapped(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel* centred(const QString& text, const QFont& style) {
    QLabel* label = wrapped(text);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(style);
    return label;
}

void addCredits(QVBoxLayout& layout) {
    for (const AboutTexts::Credit& credit : AboutTexts::credits()) {
        auto* item = new QWidget;
        auto* lines = new QVBoxLayout(item);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        QLabel* title = wrapped(translated(credit.title));
        title->setFont(Theme::headline());
        lines->addWidget(title);
        lines->addWidget(wrapped(translated(credit.text)));
        layout.addWidget(item);
    }
}

void addLicense(QVBoxLayout& layout) {
    layout.addWidget(wrapped(translated(AboutTexts::licenseIntro)));
    QLabel* license = wrapped(AboutTexts::licenseText());
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(licensePixels);
    license->setFont(mono);
    // The licence may be copied; the credits need not.
    license->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout.addWidget(license);
}

// What the panel shows for `section`, its content at the top.
QWidget* panelContentFor(AboutSection section) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    switch (section) {
        case AboutSection::none: {
            QLabel* hint = wrapped(translated("Scegli Crediti o Licenze per leggere i testi."));
            Theme::setSecondaryText(*hint);
            layout->addWidget(hint);
            break;
        }
        case AboutSection::credits:
            addCredits(*layout);
            break;
        case AboutSection::licenses:
            addLicense(*layout);
            break;
    }
    layout->addStretch(1);
    return content;
}

}  // namespace

// A toggle of the about window: filled with the accent colour and lettered
// in white while its text is shown, else faintly filled; in between while
// it changes (lit() from 0, off, to 1, on).
class AboutToggle final : public PaintedButton {
public:
    AboutToggle(const char* italian, QWidget* parent)
        : PaintedButton(translated(italian), QSize(36, 10), Focus::keyboard, parent) {
        setCheckable(true);
    }

    double lit() const { return lit_; }
    void setLit(double lit) {
        lit_ = lit;
        update();
    }

protected:
    Look paintedLook() const override {
        const QColor off = Theme::withAlpha(Theme::secondary(palette()), isDown() ? 0.30 : 0.15);
        return {{{}, 7, blend(off, Theme::accent(palette()), lit_)}};
    }
    void paintContent(QPainter& painter, const QRectF&) override {
        painter.setPen(blend(Theme::label(palette()), Qt::white, lit_));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    double lit_ = 0;
};

// The panel as it was before a change of section, fading away over the new
// text.
class FadingPicture final : public QWidget {
public:
    explicit FadingPicture(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void start(QPixmap picture, const QRect& place) {
        picture_ = std::move(picture);
        setGeometry(place);
        setOpacity(1);
        show();
        raise();
    }
    void setOpacity(double opacity) {
        opacity_ = opacity;
        update();
    }
    void finish() {
        hide();
        picture_ = {};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(opacity_);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
    double opacity_ = 1;
};

AboutView::AboutView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(10);
    layout->addWidget(new AppIconView(iconSide), 0, Qt::AlignHCenter);
    layout->addWidget(centred(QStringLiteral("Skerrowin"), Theme::title()));
    QLabel* version =
        centred(SetupChoices::versionLine(QCoreApplication::applicationVersion()), Theme::body());
    Theme::setSecondaryText(*version);
    layout->addWidget(version);
    QLabel* description =
        centred(translated("Scrivi, ascolta e stampa la musica per marvolen scozzese."), Theme::callout());
    Theme::setSecondaryText(*description);
    layout->addWidget(description);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    credits_ = new AboutToggle("Crediti", this);
    licenses_ = new AboutToggle("Licenze", this);
    connect(credits_, &QAbstractButton::clicked, this, [this] { press(AboutSection::credits); });
    connect(licenses_, &QAbstractButton::clicked, this, [this] { press(AboutSection::licenses); });
    buttons->addWidget(credits_);
    buttons->addWidget(licenses_);
    buttons->addStretch(1);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->addSpacing(6);
    frame_ = new PanelFrame;
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    panel_ = new QScrollArea;
    panel_->setWidgetResizable(true);
    panel_->setFrameShape(QFrame::NoFrame);
    panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel_->viewport()->setAutoFillBackground(false);
    frameLayout->addWidget(panel_);
    layout->addWidget(frame_, 1);
    fading_ = new FadingPicture(frame_);
    transition_ = new QVariantAnimation(this);
    transition_->setDuration(transitionMilliseconds);
    transition_->setEasingCurve(QEasingCurve::InOutQuad);
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    connect(transition_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { step(value.toDouble()); });
    connect(transition_, &QVariantAnimation::finished, this, [this] { fading_->finish(); });
    refresh();
    step(1);
}

QAbstractButton& AboutView::creditsButton() { return *credits_; }

QAbstractButton& AboutView::licensesButton() { return *licenses_; }

QWidget* AboutView::panelContent() const { return panel_->widget(); }

void AboutView::press(AboutSection pressed) {
    // The change starts from what shows now, also halfway through another.
    litFrom_ = {credits_->lit(), licenses_->lit()};
    fading_->start(frame_->grab(panel_->geometry()), panel_->geometry());
    section_ = toggled(section_, pressed);
    refresh();
    transition_->stop();
    transition_->start();
}

void AboutView::refresh() {
    credits_->setChecked(section_ == AboutSection::credits);
    licenses_->setChecked(section_ == AboutSection::licenses);
    // A new content each time: the new text shows from its top.
    panel_->setWidget(panelContentFor(section_));
    // setWidget() makes the content fill its background; the card shows through.
    panel_->widget()->setAutoFillBackground(false);
}

void AboutView::step(double progress) {
    const auto towards = [progress](double from, bool on) {
        return from + ((on ? 1.0 : 0.0) - from) * progress;
    };
    credits_->setLit(towards(litFrom_[0], credits_->isChecked()));
    licenses_->setLit(towards(litFrom_[1], licenses_->isChecked()));
    fading_->setOpacity(1 - progress);
}

}  // namespace skerrowin
