#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <utility>

#include "store/ScoreStore.h"

namespace skerrowin {

// The store's private operations, for the tests that check them directly,
// and its document fields, for the tests that change the document in the
// middle of a test without an operation (the store refreshes the context
// and tells its subscribers as after any assignment).
struct StoreTestAccess {
    static void snapshot(ScoreStore& store) { store.snapshot(); }
    static void refuse(ScoreStore& store, std::string message) { store.refuse(std::move(message)); }
    static std::optional<QByteArray> encoded(const ScoreStore& store) { return store.encoded(); }
    static const std::optional<PendingTriplet>& pendingTriplet(const ScoreStore& store) {
        return store.pendingTriplet_;
    }

    static void setScore(ScoreStore& store, Score score) { store.score = std::move(score); }
    static void setHasScore(ScoreStore& store, bool hasScore) { store.hasScore = hasScore; }
    static void setSavedData(ScoreStore& store, std::optional<QByteArray> data) {
        store.savedData = std::move(data);
    }
};

}  // namespace skerrowin
