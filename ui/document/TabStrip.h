#pragma once

#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

namespace skerrowin {

class TabStrip;

// One tab: its title (semibold while current, cut at the end when long) and
// its close button; a click anywhere else on it selects it.
class TabItem final : public QWidget {
public:
    TabItem(TabStrip& strip, std::size_t index, const QString& title, bool current);

    const QLabel& title() const { return *title_; }
    QToolButton& closeButton() { return *close_; }
    bool isCurrent() const { return current_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TabStrip& strip_;
    std::size_t index_;
    bool current_;
    QLabel* title_;
    QToolButton* close_;
};

// The tabs of a document window, left to right, on the grey under the pages.
// It knows titles only; what selecting and closing a tab do is its owner's,
// who may replace the tabs, or drop the strip with deleteLater(), from
// within those calls.
class TabStrip final : public QWidget {
public:
    struct Tab {
        QString title;
        bool current = false;
    };

    explicit TabStrip(QWidget* parent = nullptr);

    // Called with the tab's index when it is clicked or its close button is.
    std::function<void(std::size_t)> selected;
    std::function<void(std::size_t)> closed;

    void setTabs(const std::vector<Tab>& tabs);
    const std::vector<TabItem*>& items() const { return items_; }
    // The symbol of every tab's close button, drawn once for the strip.
    const QIcon& closeIcon() const { return closeIcon_; }

private:
    QIcon closeIcon_;
    std::vector<TabItem*> items_;
};

}  // namespace skerrowin
