/*
 * Answers each dialog request at once and without blocking: the arguments go to the end of a list
 * in call order, and the asking store is ignored. The preset save path is returned unchanged every
 * time, so one answer serves all requests until setSavePath replaces it.
 */
#include "store/HeadlessPrompts.h"

namespace skerrowin {

std::optional<QString> HeadlessDocumentDialogs::chooseSavePath(const ScoreStore&, const QString& title,
                                                               const QString& proposedName,
                                                               const std::optional<QString>& startFolder) {
    panelRequests_.push_back({title, proposedName, startFolder});
    return savePath_;
}

void HeadlessDocumentDialogs::showAlert(const ScoreStore&, const QString& message,
                                        const QString& informative) {
    alerts_.push_back({message, informative});
}

}  // namespace skerrowin
