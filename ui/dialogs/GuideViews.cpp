/*
 * Builds the two help pages from the fixed texts in GuideTexts. Each make function turns its
 * sections or releases into blocks of bullet rows, then hands them with a header to page(), which
 * stacks them in a scroll area. The helpers create widgets without a parent, and adding each one
 * to a layout gives it its owner. The page that comes back has no parent yet, so the caller has to
 * place it.
 */
#include "ui/dialogs/GuideViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

#include "app/Titles.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/AppIconView.h"
#include "ui/dialogs/GuideTexts.h"
#include "ui/dialogs/SetupChoices.h"

namespace skerrowin {

namespace {

using Titles::translated;

constexpr int iconSide = 44;

// Plain text format keeps QLabel from guessing rich text, so a "<" or "&" in a translation shows
// as typed.
QLabel* styled(const QString& text, const QFont& style) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style);
    return label;
}

// The stretch at the end takes the spare width and keeps the icon and title together on the left.
QWidget* header(const QString& title) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new AppIconView(iconSide));
    layout->addWidget(styled(title, Theme::title()));
    layout->addStretch(1);
    return row;
}

// A bullet and its text, which wraps within the width and keeps its height.
QWidget* bulletRow(std::string_view italian) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(styled(QStringLiteral("•"), Theme::body()), 0, Qt::AlignTop);
    QLabel* text = styled(translated(italian), Theme::body());
    text->setWordWrap(true);
    layout->addWidget(text, 1, Qt::AlignTop);
    return row;
}

// The heading is shown as given, so callers pass it ready for display, while the lines are still
// Italian and bulletRow translates them.
QWidget* block(const QString& heading, const std::vector<std::string_view>& lines, int spacing) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(styled(heading, Theme::title3()));
    for (const std::string_view line : lines) layout->addWidget(bulletRow(line));
    return widget;
}

// The scrolling page: header and blocks from the top, padded by 24.
QWidget* page(QWidget* head, const std::vector<QWidget*>& blocks, int spacing) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(spacing);
    layout->addWidget(head);
    for (QWidget* b : blocks) layout->addWidget(b);
    // Takes the height left over on a short page, which would otherwise be spread among the
    // blocks.
    layout->addStretch(1);
    auto* scroll = new QScrollArea;
    // The content follows the width of the viewport. With the horizontal bar off, this is what
    // makes the bullet labels wrap instead of running out of sight.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

}  // namespace

QWidget* GuideViews::makeHelp() {
    std::vector<QWidget*> blocks;
    for (const GuideTexts::Section& section : GuideTexts::helpSections())
        blocks.push_back(block(translated(section.title), section.lines, 8));
    return page(header(translated("Guida di Skerrowin")), blocks, 22);
}

QWidget* GuideViews::makeWhatsNew() {
    std::vector<QWidget*> blocks;
    for (const GuideTexts::Release& release : GuideTexts::releases()) {
        // A string_view need not end in a null character, so its size goes along with the pointer.
        const QString version =
            QString::fromUtf8(release.version.data(), static_cast<qsizetype>(release.version.size()));
        blocks.push_back(block(SetupChoices::versionLine(version), release.notes, 6));
    }
    return page(header(translated("Novità di Skerrowin")), blocks, 18);
}

}  // namespace skerrowin
