#include "store/ScoreStore.h"

#include <chrono>
#include <utility>

#include "store/HeadlessPrompts.h"
#include "store/ManualScheduler.h"

namespace skerrowin {

namespace {

constexpr std::chrono::milliseconds warningDuration{4000};

StoreServices completed(StoreServices services) {
    if (!services.scheduler) services.scheduler = std::make_shared<ManualScheduler>();
    if (!services.beep) services.beep = std::make_shared<CountingBeep>();
    if (!services.dialogs) services.dialogs = std::make_shared<HeadlessDocumentDialogs>();
    if (!services.clipboard) services.clipboard = InMemoryClipboard::processClipboard();
    return services;
}

}  // namespace

ScoreStore::ScoreStore(StoreServices services)
    : services_(completed(std::move(services))),
      player_(services_.audioOutput ? services_.audioOutput() : nullptr) {}

ScoreStore::~ScoreStore() {
    // The scheduler may outlive the store: nothing scheduled may run later.
    if (warningTask_) services_.scheduler->cancel(*warningTask_);
    if (playTask_) services_.scheduler->cancel(*playTask_);
}

// The reactions to assignments, all in one place; each runs before the
// observers hear of the assignment.
void ScoreStore::react(FieldId id, bool changed) {
    const std::optional<StoreField> field = id.as<StoreField>();
    if (!field) return;
    switch (*field) {
        case StoreField::score:
            // One pass settles the context: a note's previous pitch depends
            // on the pitches before it, never on their previous pitches.
            score.value_.refreshContext();
            encodedScore_.reset();
            return;
        case StoreField::tool:
            if (changed) toolChanged();
            return;
        default:
            reactToPlaybackSetting(*field);
    }
}

void ScoreStore::reactToPlaybackSetting(StoreField field) {
    switch (field) {
        case StoreField::dronesOn:
            if (!dronesOn()) introRolls = false;
            return;
        case StoreField::introRolls:
            if (introRolls()) countInMeasures = 0;
            return;
        case StoreField::countInMeasures:
            if (countInMeasures() >= 1) {
                metronomeOn = true;
                introRolls = false;
            }
            return;
        case StoreField::metronomeOn:
            player_.state().clickOn.store(metronomeOn());
            return;
        case StoreField::clickSound:
            player_.clickSound = clickSound();
            player_.state().clickSound.store(clickSound());
            return;
        case StoreField::songVolume:
        case StoreField::clickVolume:
            player_.songVolume = songVolume();
            player_.clickVolume = clickVolume();
            player_.state().songVolume.store(songVolume());
            player_.state().clickVolume.store(clickVolume());
            return;
        default:
            return;
    }
}

void ScoreStore::toolChanged() {
    selection = std::nullopt;
    selectedMeasures = {};
    dragRect = std::nullopt;
    finishFreeEdit();
    selectedFree = std::nullopt;
    selectedEnding = std::nullopt;
}

void ScoreStore::snapshot() {
    menuNoteID = std::nullopt;
    if (undoStack_.size() >= maxUndo) undoStack_.pop_front();
    undoStack_.push_back(score());
}

void ScoreStore::undo() {
    if (undoStack_.empty()) return;
    Score previous = std::move(undoStack_.back());
    undoStack_.pop_back();
    score = std::move(previous);
    selection = std::nullopt;
    selectedMeasures = {};
}

void ScoreStore::warn(std::string message) {
    warning = std::move(message);
    if (warningTask_) services_.scheduler->cancel(*warningTask_);
    // The destructor cancels this task, so `this` is alive whenever it runs.
    warningTask_ = services_.scheduler->schedule(warningDuration, [this] {
        warningTask_.reset();
        warning = std::nullopt;
    });
}

void ScoreStore::refuse(std::string message) {
    services_.beep->beep();
    warn(std::move(message));
}

std::optional<QByteArray> ScoreStore::encoded() const {
    if (!encodedScore_) encodedScore_ = compact_.of(score());
    return *encodedScore_;
}

}  // namespace skerrowin
