#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/DocumentWindowLink.h"

namespace skerrowin {

class ScoreStore;

// Which document window shows which store, and how many document views on
// screen hold a tune: the bookkeeping that quitting and the closing rule
// read. A window registers the store of its current tab when the tab appears
// and the registration ends with the returned object, so no way of closing a
// tab or a window can leave the count behind. Main thread only.
class ShownDocuments {
    struct Entry {
        std::uint64_t id;
        std::weak_ptr<ScoreStore> store;
        DocumentWindowLink* window;
        bool counted;
    };
    using Entries = std::vector<Entry>;

public:
    // One window showing one store; ends when destroyed (or moved from).
    // Safe to outlive the list it registered with.
    class Showing {
    public:
        Showing() = default;
        Showing(Showing&& other) noexcept;
        Showing& operator=(Showing&& other) noexcept;
        ~Showing();

    private:
        friend class ShownDocuments;
        Showing(std::weak_ptr<Entries> entries, std::uint64_t id) : entries_(std::move(entries)), id_(id) {}
        void end();

        std::weak_ptr<Entries> entries_;
        std::uint64_t id_ = 0;
    };

    // `window` shows `store` from now on; the view is counted when the store
    // holds a tune now, and stays counted until it goes.
    [[nodiscard]] Showing add(const std::shared_ptr<ScoreStore>& store, DocumentWindowLink& window);
    // The window that shows `store` (the last to begin, of several); null
    // when none does.
    DocumentWindowLink* windowOf(const ScoreStore& store) const;
    // The document views that appeared holding a tune and have not gone.
    int counted() const;

private:
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    std::uint64_t nextId_ = 1;
};

}  // namespace skerrowin
