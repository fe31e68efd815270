#pragma once

#include "app/Commands.h"

namespace skerrowin::CommandActions {

// The commands that take more than one store call. Each does nothing without
// what it needs (a store, a tune, its service). The new-tune window opens
// and imports through these too.

// The open panel; the chosen document goes to the application model, which
// decides its window and tab, or brings forward the tab that holds it
// already. One that cannot be read opens nothing and says nothing. True when
// a document opened or came forward.
bool openFile(const CommandContext& context);
// Discards the tune after the save prompt when it has changes; the window
// that shows the store then removes the tab or closes.
void closeFile(const CommandContext& context);
// Every tune of the chosen BWW file, each in a new store, in file order.
// True when at least one was imported.
bool importBWW(const CommandContext& context);
// Writes to the document's own file, else (no file yet, or the write
// failed) through the save panel.
void save(const CommandContext& context);
void saveAs(const CommandContext& context);
void exportPDF(const CommandContext& context);
void print(const CommandContext& context);
// Opens the staff-spacing and top-margin dialogs on the score's own values.
void staffSpacing(const CommandContext& context);
void topMargin(const CommandContext& context);

}  // namespace skerrowin::CommandActions
