/*
 * Registrations live in one shared vector, and a Showing holds only a weak pointer to it and the
 * id of its entry. Ending a Showing therefore erases that one entry, or does nothing once the list
 * has gone.
 */
#include "app/ShownDocuments.h"

#include <algorithm>
#include <utility>

#include "store/ScoreStore.h"

namespace skerrowin {

// The source is left with id 0, which matches no entry because ids start at 1.
ShownDocuments::Showing::Showing(Showing&& other) noexcept
    : entries_(std::move(other.entries_)), id_(std::exchange(other.id_, 0)) {}

ShownDocuments::Showing& ShownDocuments::Showing::operator=(Showing&& other) noexcept {
    if (this != &other) {
        // Without this the entry held so far would stay in the list and go on being counted.
        end();
        entries_ = std::move(other.entries_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ShownDocuments::Showing::~Showing() { end(); }

void ShownDocuments::Showing::end() {
    if (const std::shared_ptr<Entries> entries = entries_.lock())
        std::erase_if(*entries, [this](const Entry& entry) { return entry.id == id_; });
    entries_.reset();
    id_ = 0;
}

ShownDocuments::Showing ShownDocuments::add(const std::shared_ptr<ScoreStore>& store,
                                            DocumentWindowLink& window) {
    const std::uint64_t id = nextId_++;
    entries_->push_back({id, store, &window, store && store->hasScore()});
    return Showing(entries_, id);
}

DocumentWindowLink* ShownDocuments::windowOf(const ScoreStore& store) const {
    // Entries are appended, so searching from the back finds the latest first; an expired store
    // locks to null and never matches.
    const auto found = std::find_if(entries_->rbegin(), entries_->rend(),
                                    [&](const Entry& entry) { return entry.store.lock().get() == &store; });
    return found != entries_->rend() ? found->window : nullptr;
}

int ShownDocuments::counted() const {
    return static_cast<int>(
        std::count_if(entries_->begin(), entries_->end(), [](const Entry& entry) { return entry.counted; }));
}

}  // namespace skerrowin
