#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace skerrowin {

// A titled column of radio buttons, one per tag. It shows the tag it is
// given (none checked for a tag it does not hold) and hands on the tag the
// user clicks; showing never reports a choice.
class RadioGroup : public QWidget {
public:
    explicit RadioGroup(const QString& title, QWidget* parent = nullptr);

    // Adds a choice below the others; its button is named "choice<tag>".
    QRadioButton* addChoice(std::int64_t tag, const QString& label);
    // Shows or hides the choice of `tag` (a hidden choice cannot be clicked).
    void setOffered(std::int64_t tag, bool offered);
    void showTag(std::int64_t tag);
    void onChoose(std::function<void(std::int64_t)> handler) { handler_ = std::move(handler); }

private:
    QButtonGroup* group_;
    QVBoxLayout* column_;
    std::function<void(std::int64_t)> handler_;
};

}  // namespace skerrowin
