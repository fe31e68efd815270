#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <optional>

namespace skerrowin {

// An auxiliary window (new-tune, playback, keys): borderless, so that it
// looks the same with or without a window manager, and a tool window, off
// the taskbar; entered in AuxWindows, it floats above the document windows. It draws its own chrome: a sheet
// of the text background colour with rounded corners, the title at the top centre and a close button at the
// top-left corner. The content, laid out in the window as usual, starts below the title's band, or at the
// very top when `fullBleed` (no title then; the close button still sits over the content). A 1-pixel outline
// in the separator colour sets the sheet apart from a white page under it. Dragging the background moves the
// window. A window that does not accept keys never takes the keyboard, so keys go on reaching the score; its
// tooltips show all the same.
class AuxWindowChrome final : public QWidget {
public:
    static constexpr int cornerRadius = 10;
    static constexpr int topPadding = 26;
    static constexpr QRect closeFrame{6, 4, 22, 22};
    // The title's top edge; its text is the headline style in the secondary colour.
    static constexpr int titleTop = 5;

    // `title` is shown as given (translated already).
    AuxWindowChrome(const QString& title, bool acceptsKey, bool fullBleed);

    QAbstractButton& closeButton() const { return *close_; }
    bool fullBleed() const { return fullBleed_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString title_;
    bool fullBleed_;
    QWidget* outline_ = nullptr;
    QAbstractButton* close_ = nullptr;
    // Where the pointer took the window, from its top-left corner, from the
    // press on the background until the release.
    std::optional<QPoint> grab_;
    // The window moves itself (the platform refused to move it).
    bool movingItself_ = false;
};

}  // namespace skerrowin
