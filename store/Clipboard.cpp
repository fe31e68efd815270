/*
 * Keeps at most one entry: setData empties the map before storing, and tells subscribers last, so
 * an observer reading back finds the new bytes.
 */
#include "store/Clipboard.h"

namespace skerrowin {

std::optional<QByteArray> InMemoryClipboard::data(const QString& mimeType) const {
    const auto found = entries_.find(mimeType);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void InMemoryClipboard::setData(const QString& mimeType, const QByteArray& bytes) {
    entries_.clear();
    entries_[mimeType] = bytes;
    tellChanged();
}

std::shared_ptr<InMemoryClipboard> InMemoryClipboard::processClipboard() {
    // Built on the first call; later calls share it.
    static const std::shared_ptr<InMemoryClipboard> shared = std::make_shared<InMemoryClipboard>();
    return shared;
}

}  // namespace skerrowin
