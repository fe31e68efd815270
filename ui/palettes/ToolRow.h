#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "store/Observation.h"
#include "ui/palettes/PaletteView.h"

namespace skerrowin {

class ScoreStore;

// The three palettes that also float in windows of their own.
enum class PaletteKind : std::int8_t { tools, values, barlines };

// What the tool row shows, as plain functions.
namespace ToolRowTexts {

// The tooltip of a palette's handle, in `language`: the closing text while
// its floating window is shown, else the opening one, with the palette's name.
std::string handleHelp(PaletteKind kind, bool visible, std::string_view language);
// The Lucide symbol of a handle.
std::string_view handleSymbol(bool visible);
// The text tool's tooltip key.
std::string_view textToolHelp();

}  // namespace ToolRowTexts

// The text button "T": from any tool to the text tool, remembering the
// tool it left; from the text tool back to the remembered one.
void toggleTextTool(ScoreStore& store);

// Whether each floating palette is shown, and the way to show or hide it;
// the application's palette flags, given by the window that holds the row.
struct PaletteFlags {
    std::function<bool(PaletteKind)> visible;
    std::function<void(PaletteKind, bool)> setVisible;
};

// The tool row of a document window: for each palette a handle (a bar and
// the button that shows or hides the palette's floating window) and the
// palette inline, acting on this window's store; then a bar and the text
// button. Its items stand 16 apart, a handle's bar and button 4. Observes the
// store; the holder calls refreshHandles() when the palette flags change.
class ToolRow final : public QWidget {
public:
    explicit ToolRow(std::shared_ptr<ScoreStore> store, QWidget* parent = nullptr);

    void setFlags(PaletteFlags flags);
    void refreshHandles();
    void refresh();

    QAbstractButton& handle(PaletteKind kind) { return *handles_[static_cast<std::size_t>(kind)]; }
    PaletteView& palette(PaletteKind kind) { return *palettes_[static_cast<std::size_t>(kind)]; }
    QAbstractButton& textButton() { return *text_; }

private:
    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    PaletteFlags flags_;
    std::array<QAbstractButton*, 3> handles_{};
    std::array<PaletteView*, 3> palettes_{};
    QAbstractButton* text_;
};

// The cells of a palette, in order.
std::vector<PaletteCell> paletteCells(PaletteKind kind);

}  // namespace skerrowin
