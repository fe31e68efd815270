#pragma once

#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

namespace skerrowin {

namespace NumberText {

// The number typed in `text` in `locale` (its decimal and group separators);
// nothing for text that is no number and for "nan", "inf" and the like, which
// QLocale reads as numbers but no field may take.
std::optional<double> parse(const QString& text, const QLocale& locale);
// `value` in `locale` without group separators: as many fraction digits as
// it needs, or, with `maxFractionDigits`, at most that many and none for a
// whole value (12.5 reads "12,5" in Italian, 5 reads "5").
QString format(double value, const QLocale& locale, std::optional<int> maxFractionDigits = std::nullopt);

}  // namespace NumberText

// A text field for one number in the user's locale (QLocale()). It shows the
// value it is given; an edit is committed on Return, on leaving the field or
// by commit(), and only when the user changed the text: a number goes to the
// commit handler as typed, unclamped; anything else is refused and the field
// shows the last value again.
class NumberField : public QLineEdit {
public:
    explicit NumberField(std::optional<int> maxFractionDigits = std::nullopt, QWidget* parent = nullptr);

    // Shows `value`, unless it is the value shown already while the user is
    // editing (a refresh for another reason keeps the typing).
    void showValue(double value);
    void onCommit(std::function<void(double)> handler) { handler_ = std::move(handler); }
    // Commits a pending edit; nothing when the text was not edited.
    void commit();

private:
    std::optional<int> maxFractionDigits_;
    std::optional<double> shown_;
    std::function<void(double)> handler_;
};

}  // namespace skerrowin
