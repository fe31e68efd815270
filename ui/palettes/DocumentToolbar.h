#pragma once

#include <QToolBar>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "store/ScoreStore.h"
#include "ui/palettes/ToolbarItems.h"

namespace skerrowin {

// The document window's toolbar: its twenty items with their icons,
// tooltips and enabled states read from the store of the tab shown and from
// the open windows, refreshed whenever the store publishes a change or a
// window shows or hides. Store items call the store; the items that the
// window carries out (window toggles, close, open, export, print) go to
// `windowAction`. No button takes the keyboard.
class DocumentToolbar final : public QToolBar {
public:
    DocumentToolbar(std::function<ToolbarWindows()> windows, std::function<void(ToolbarItem)> windowAction,
                    QWidget* parent = nullptr);
    ~DocumentToolbar() override;

    void setStore(std::shared_ptr<ScoreStore> store);
    QToolButton& button(ToolbarItem item) { return *buttons_[static_cast<std::size_t>(item)]; }
    // The icon each item shows now, as last refreshed.
    const ToolbarIcon& shownIcon(ToolbarItem item) const { return icons_[static_cast<std::size_t>(item)]; }
    void refresh();

    // A drawn measure icon, 34 × 24, with inner barlines at the x positions given.
    static QPixmap measureIcon(const std::vector<double>& innerBars, const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressed(ToolbarItem item);
    void fillMenu(ToolbarItem item, QMenu& menu);

    std::function<ToolbarWindows()> windows_;
    std::function<void(ToolbarItem)> windowAction_;
    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    std::array<QToolButton*, 20> buttons_{};
    std::array<ToolbarIcon, 20> icons_{};
    CoalescedCall refreshLater_{[this] { refresh(); }};
};

}  // namespace skerrowin
