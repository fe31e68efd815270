/*
 * Converts numbers to and from text in a locale, and builds on that a line edit that commits only
 * what the user typed. QLineEdit's modified flag tells typing from text set by the program:
 * setText clears it, and both showValue and commit() decide by it.
 */
#include "ui/dialogs/NumberField.h"

#include <QSignalBlocker>
#include <cmath>

namespace skerrowin {

// Spaces around the number are dropped first; empty text fails the conversion and gives nothing.
std::optional<double> NumberText::parse(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString NumberText::format(double value, const QLocale& locale, std::optional<int> maxFractionDigits) {
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    if (!maxFractionDigits) return plain.toString(value, 'f', QLocale::FloatingPointShortest);
    // Rounds by scaling: with one digit, 12.34 becomes 123.4, then 123, then 12.3. For a huge
    // value the product can overflow to infinity, and the value is then shown unrounded.
    const double scale = std::pow(10.0, *maxFractionDigits);
    const double rounded = std::round(value * scale) / scale;
    // Whole values show no fraction digits; others the shortest form within the limit.
    if (!std::isfinite(rounded)) return plain.toString(value, 'f', QLocale::FloatingPointShortest);
    return plain.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

NumberField::NumberField(std::optional<int> maxFractionDigits, QWidget* parent)
    : QLineEdit(parent), maxFractionDigits_(maxFractionDigits) {
    // The callers give it a fixed width; it takes no more room in a row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(this, &QLineEdit::editingFinished, this, [this] { commit(); });
}

void NumberField::showValue(double value) {
    // NaN never equals itself, so two NaNs are matched separately.
    const bool same = shown_ && (*shown_ == value || (std::isnan(*shown_) && std::isnan(value)));
    if (same && isModified()) return;
    shown_ = value;
    const QString text = NumberText::format(value, QLocale(), maxFractionDigits_);
    // Also sets equal text when the field is modified, because setText clears the flag. A
    // different value therefore replaces what is being typed.
    if (text != this->text() || isModified()) {
        const QSignalBlocker blocker(this);
        setText(text);
    }
}

void NumberField::commit() {
    if (!isModified()) return;
    const std::optional<double> value = NumberText::parse(text(), QLocale());
    // Cleared before the handler runs, so a showValue call from inside it can replace the typed
    // text, for example 500 by a limit of 100. A second editingFinished, on leaving the field
    // after Return, then finds nothing to commit.
    setModified(false);
    if (!value) {
        // Refused: the field goes back to what the value is.
        const QSignalBlocker blocker(this);
        setText(shown_ ? NumberText::format(*shown_, QLocale(), maxFractionDigits_) : QString());
        return;
    }
    // shown_ is not touched here; it changes only when showValue is called.
    if (handler_) handler_(*value);
}

}  // namespace skerrowin
