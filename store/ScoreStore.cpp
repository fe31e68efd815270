/*
 * Holds the core of the editing store: the reactions to published assignments, the undo history
 * and the timed status message. An assignment to a published property reaches react(), which
 * brings dependent state into line before subscribers hear of it; a score assignment also drops
 * the cached encoding that encoded() rebuilds on demand. Editing operations call snapshot() before
 * assigning a new score, and undo() assigns the stored one back through the same path. Refusals go
 * through warn(), whose scheduled task the destructor cancels.
 */
#include "store/ScoreStore.h"

#include <chrono>
#include <utility>

#include "playback/Player.h"
#include "store/EditDialogValues.h"
#include "store/HeadlessPrompts.h"
#include "store/InputState.h"
#include "store/ManualScheduler.h"
#include "store/PlaybackSettings.h"

namespace skerrowin {

namespace {

constexpr std::chrono::milliseconds warningDuration{4000};

// Fills only the services left null. A missing audioOutput stays empty, and the constructor then
// hands the player a null output.
StoreServices completed(StoreServices services) {
    if (!services.scheduler) services.scheduler = std::make_shared<ManualScheduler>();
    if (!services.beep) services.beep = std::make_shared<CountingBeep>();
    if (!services.dialogs) services.dialogs = std::make_shared<HeadlessDocumentDialogs>();
    if (!services.clipboard) services.clipboard = InMemoryClipboard::processClipboard();
    return services;
}

}  // namespace

// Members initialize in declaration order, so services_ is complete before player_ asks it for an
// output.
ScoreStore::ScoreStore(StoreServices services)
    : input_(std::make_unique<InputState>(notifier_)),
      dialogs_(std::make_unique<EditDialogValues>(notifier_)),
      playback_(std::make_unique<PlaybackSettings>(notifier_)),
      input(*input_),
      dialogs(*dialogs_),
      playback(*playback_),
      services_(completed(std::move(services))),
      player_(std::make_unique<Player>(services_.audioOutput ? services_.audioOutput() : nullptr)) {}

ScoreStore::~ScoreStore() {
    // The scheduler may outlive the store: nothing scheduled may run later.
    if (warningTask_) services_.scheduler->cancel(*warningTask_);
    if (playTask_) services_.scheduler->cancel(*playTask_);
}

// The reactions to assignments, all in one place; each runs before the
// observers hear of the assignment.
void ScoreStore::react(FieldId field, bool changed) {
    if (field == DocumentField::score) {
        // One pass settles the context: a note's previous pitch depends
        // on the pitches before it, never on their previous pitches.
        score.inPlace().refreshContext();
        encodedScore_.reset();
    } else if (field == InputField::tool) {
        // Choosing the tool already in use keeps the selection.
        if (changed) toolChanged();
    } else if (const std::optional<PlaybackField> setting = field.as<PlaybackField>()) {
        reactToPlaybackSetting(*setting);
    }
}

// Assignments made here come back through react(). The chain ends because introRolls and
// countInMeasures react only when switched on: a count-in of 2 turns introRolls off, and that
// triggers nothing further.
void ScoreStore::reactToPlaybackSetting(PlaybackField field) {
    switch (field) {
        case PlaybackField::dronesOn:
            if (!playback.dronesOn()) playback.introRolls = false;
            return;
        case PlaybackField::introRolls:
            if (playback.introRolls()) playback.countInMeasures = 0;
            return;
        case PlaybackField::countInMeasures:
            if (playback.countInMeasures() >= 1) {
                playback.metronomeOn = true;
                playback.introRolls = false;
            }
            return;
        case PlaybackField::metronomeOn:
            player_->state().clickOn.store(playback.metronomeOn());
            return;
        case PlaybackField::clickSound:
            player_->clickSound = playback.clickSound();
            player_->state().clickSound.store(playback.clickSound());
            return;
        case PlaybackField::songVolume:
        case PlaybackField::clickVolume:
            // Either volume changing writes both, to the player's own fields and to its state().
            player_->songVolume = playback.songVolume();
            player_->clickVolume = playback.clickVolume();
            player_->state().songVolume.store(playback.songVolume());
            player_->state().clickVolume.store(playback.clickVolume());
            return;
        default:
            return;
    }
}

void ScoreStore::toolChanged() {
    input.selection = std::nullopt;
    input.selectedMeasures = {};
    input.dragRect = std::nullopt;
    finishFreeEdit();
    input.selectedFree = std::nullopt;
    input.selectedEnding = std::nullopt;
}

void ScoreStore::snapshot() {
    input.menuNoteID = std::nullopt;
    // With 200 entries the oldest goes first, so the count stays at 200.
    if (undoStack_.size() >= maxUndo) undoStack_.pop_front();
    undoStack_.push_back(score());
}

void ScoreStore::undo() {
    if (undoStack_.empty()) return;
    // The entry leaves the history before the assignment, so subscribers notified by it see the
    // shortened stack.
    Score previous = std::move(undoStack_.back());
    undoStack_.pop_back();
    score = std::move(previous);
    input.selection = std::nullopt;
    input.selectedMeasures = {};
}

void ScoreStore::warn(std::string message) {
    warning = std::move(message);
    // Without this, a message shown 3 s after another would be cleared by the earlier task after
    // only 1 s.
    if (warningTask_) services_.scheduler->cancel(*warningTask_);
    // The destructor cancels this task, so `this` is alive whenever it runs.
    warningTask_ = services_.scheduler->schedule(warningDuration, [this] {
        // Reset before the assignment: a subscriber that calls warn() in response stores a new id,
        // which a later reset would lose.
        warningTask_.reset();
        warning = std::nullopt;
    });
}

void ScoreStore::refuse(std::string message) {
    services_.beep->beep();
    warn(std::move(message));
}

std::optional<QByteArray> ScoreStore::encoded() const {
    // The outer optional says whether encoding was tried, the inner whether it succeeded, so a
    // failure is also remembered until the next score assignment.
    if (!encodedScore_) encodedScore_ = compact_.of(score());
    return *encodedScore_;
}

}  // namespace skerrowin
