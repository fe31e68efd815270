#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "store/Observation.h"
#include "ui/common/PaintedButton.h"
#include "ui/palettes/PaletteCells.h"

class QBoxLayout;

namespace skerrowin {

class ScoreStore;

// One palette cell as a button that never takes the keyboard: its icon on a
// rounded tint while selected, faint while dimmed.
class PaletteButton final : public PaintedButton {
public:
    PaletteButton(PaletteCell cell, QWidget* parent);
    const PaletteCell& cell() const { return cell_; }
    // Writes the look; emits nothing.
    void setLook(const CellLook& look);
    const CellLook& look() const { return look_; }

protected:
    Look paintedLook() const override;
    void paintContent(QPainter& painter, const QRectF& face) override;

private:
    PaletteCell cell_;
    CellLook look_;
};

// A palette's cells in a row (the tool row) or a column (a floating window),
// acting on one store, which may change (the floating windows follow the
// active document) or be absent (an empty 56 × 56 area). Observes its store;
// each press calls the cell's one store operation, then hands the keyboard
// back to the document window.
class PaletteView final : public QWidget {
public:
    PaletteView(std::vector<PaletteCell> cells, bool horizontal, std::shared_ptr<ScoreStore> store,
                QWidget* parent = nullptr);

    void setStore(std::shared_ptr<ScoreStore> store);
    const std::shared_ptr<ScoreStore>& store() const { return store_; }
    const std::vector<PaletteButton*>& buttons() const { return buttons_; }
    // The button whose tooltip key is `help`; null when none.
    PaletteButton* button(std::string_view help) const;

    void refresh();

private:
    void pressed(PaletteButton& button);

    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    std::vector<PaletteButton*> buttons_;
    QWidget* empty_;
    QWidget* cells_;
};

// Gives the keyboard back to the document window after a palette button:
// the active window unless it is a floating one, else the first visible
// ordinary top-level window. Nothing when there is none.
void refocusScore();

}  // namespace skerrowin
