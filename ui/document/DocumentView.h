#pragma once

#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "ui/document/EmbellishmentRow.h"
#include "ui/document/ScoreCanvas.h"
#include "ui/document/SheetHost.h"
#include "ui/document/TabStrip.h"
#include "ui/palettes/ToolRow.h"

namespace skerrowin {

class ScoreStore;

// The content of a document window for one tab's store, from the top: the
// tool row with the inline palettes, a divider, the embellishment row with
// its pickers, the status message and key hints, the tabs (only with two tabs
// or more), a divider and the score pages (an empty area while the store
// holds no tune). The rows keep one height whatever they show, so the pages
// stay where they are when a picker, a hint or a message comes and goes. It hosts the store's edit dialogs as
// sheets. A window makes a new view each time another tab becomes current, so nothing of one tab's view is
// carried to the next. Observes the store while it lives.
class DocumentView final : public QWidget {
public:
    DocumentView(std::shared_ptr<ScoreStore> store, SheetHost::Factory sheets, QWidget* parent = nullptr);
    ~DocumentView() override;

    const std::shared_ptr<ScoreStore>& store() const { return store_; }
    ToolRow& toolRow() { return *tools_; }
    EmbellishmentRow& embellishmentRow() { return *row_; }
    TabStrip& tabStrip() { return *tabs_; }
    // The pages; null while the store holds no tune.
    ScoreCanvas* canvas() const { return canvas_; }
    SheetHost& sheets() { return *sheets_; }

    // Shows the tabs when there are two or more.
    void setTabs(const std::vector<TabStrip::Tab>& tabs);

private:
    void showPages();

    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    QVBoxLayout* column_;
    ToolRow* tools_;
    EmbellishmentRow* row_;
    TabStrip* tabs_;
    QWidget* pages_ = nullptr;
    ScoreCanvas* canvas_ = nullptr;
    std::unique_ptr<SheetHost> sheets_;
};

}  // namespace skerrowin
