#pragma once

#include <QWidget>

#include "ui/dialogs/AboutTexts.h"

class QAbstractButton;
class QScrollArea;

namespace skerrowin {

// The about window's content: the icon, the product name, the version, the
// description, the "Crediti" and "Licenze" toggles and the panel that shows
// the credits, the music font's licence or a hint. Every new view starts
// with the hint; choosing another text shows it from its top.
class AboutView final : public QWidget {
public:
    explicit AboutView(QWidget* parent = nullptr);

    AboutSection section() const { return section_; }
    QAbstractButton& creditsButton() { return *credits_; }
    QAbstractButton& licensesButton() { return *licenses_; }
    // The widget the panel shows now, replaced at every change of section.
    QWidget* panelContent() const;

private:
    void press(AboutSection pressed);
    void refresh();

    AboutSection section_ = AboutSection::none;
    QAbstractButton* credits_ = nullptr;
    QAbstractButton* licenses_ = nullptr;
    QScrollArea* panel_ = nullptr;
};

}  // namespace skerrowin
