#pragma once

#include <QString>
#include <optional>

namespace skerrowin {

class ScoreStore;

// The system beep that goes before a refused edit's status message. The
// application's is platform/WidgetStorePrompts; CountingBeep counts.
class SystemBeep {
public:
    virtual ~SystemBeep() = default;
    virtual void beep() = 0;
};

// What saving a document asks of the user, behind one interface so that the
// command line and the tests save without windows (HeadlessDocumentDialogs)
// and the application with them (platform/WidgetStorePrompts). Every call is
// modal: it returns once the user has answered. `asking` is the store whose
// tune the call is about, which the application's panels and alerts stand
// over the window of.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;

    // A save panel for documents only (DocumentType), titled `title`,
    // proposing `proposedName`, opened in `startFolder` when one is given.
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> chooseSavePath(const ScoreStore& asking, const QString& title,
                                                  const QString& proposedName,
                                                  const std::optional<QString>& startFolder) = 0;

    // A modal alert with a message, an informative text (both shown as plain
    // text) and one default button.
    virtual void showAlert(const ScoreStore& asking, const QString& message, const QString& informative) = 0;
};

}  // namespace skerrowin
