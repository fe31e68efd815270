#pragma once

#include "app/ShellServices.h"

namespace skerrowin::platform {

// The open panel of documents as a QFileDialog: one existing file, filtered
// on documents (*.skwin) or JSON files (*.json).
class DialogFilePanels final : public FilePanels {
public:
    std::optional<QString> chooseDocument(QWidget* parent) override;
};

}  // namespace skerrowin::platform
