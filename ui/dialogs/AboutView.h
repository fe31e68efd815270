#pragma once

#include <QWidget>
#include <array>

#include "ui/dialogs/AboutTexts.h"

class QAbstractButton;
class QScrollArea;
class QVariantAnimation;

namespace skerrowin {

class AboutToggle;
class FadingPicture;

// The about window's content: the icon, the product name, the version, the
// description, the "Crediti" and "Licenze" toggles and the panel that shows
// the credits, the music font's licence or a hint. Every new view starts
// with the hint; choosing another text shows it from its top. A change of
// section is animated (its QVariantAnimation is a child of the view): the
// toggles pass from one colour to the other and the old text fades out over
// the new, which the panel holds from the start.
class AboutView final : public QWidget {
public:
    explicit AboutView(QWidget* parent = nullptr);

    AboutSection section() const { return section_; }
    QAbstractButton& creditsButton();
    QAbstractButton& licensesButton();
    // The widget the panel shows now, replaced at every change of section.
    QWidget* panelContent() const;

private:
    void press(AboutSection pressed);
    void refresh();
    // Shows the change of section `progress` (0 to 1) of the way through.
    void step(double progress);

    AboutSection section_ = AboutSection::none;
    AboutToggle* credits_ = nullptr;
    AboutToggle* licenses_ = nullptr;
    QWidget* frame_ = nullptr;
    QScrollArea* panel_ = nullptr;
    FadingPicture* fading_ = nullptr;
    QVariantAnimation* transition_ = nullptr;
    // How lit each toggle was when the change began: credits, licences.
    std::array<double, 2> litFrom_{};
};

}  // namespace skerrowin
