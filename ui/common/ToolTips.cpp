#include "ui/common/ToolTips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>
#include <QWidget>

namespace skerrowin::ToolTips {

namespace {

constexpr int readableCharacters = 50;

// The lines of one paragraph (no line break in it) at most `width` wide.
QStringList brokenLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The spaces at which a line breaks end it; they take no room.
        QString shown = text.mid(line.textStart(), line.textLength());
        while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
        lines.push_back(shown);
    }
    layout.endLayout();
    if (lines.isEmpty()) lines.push_back(QString());
    return lines;
}

// Shows a widget's own tooltip through paragraph(); any other help event
// goes on as it would.
class WrappingToolTips final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString text = widget->toolTip();
        // Without a text of its own, the widget (or its parent) answers.
        if (text.isEmpty()) return false;
        const QFont font = QToolTip::font();
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), paragraph(text, font, readableWidth(font)), widget, QRect(),
                           widget->toolTipDuration());
        return true;
    }
};

}  // namespace

int readableWidth(const QFont& font) { return readableCharacters * QFontMetrics(font).averageCharWidth(); }

QString paragraph(const QString& plain, const QFont& font, int width) {
    QStringList lines;
    for (const QString& part : plain.split(QLatin1Char('\n')))
        for (const QString& line : brokenLines(part, font, width)) lines.push_back(line.toHtmlEscaped());
    // "pre": the lines are already broken; the label must not join or
    // break them again, nor fold runs of spaces.
    return QStringLiteral("<p style=\"white-space:pre; margin:0\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

void install(QCoreApplication& application) {
    application.installEventFilter(new WrappingToolTips(&application));
}

}  // namespace skerrowin::ToolTips
