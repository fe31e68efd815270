#pragma once

#include <QWidget>

namespace skerrowin {

// The application icon in a square of `side` pixels, the artwork scaled to
// fill it (AppIcon leaves a margin around it).
class AppIconView final : public QWidget {
public:
    explicit AppIconView(int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace skerrowin
