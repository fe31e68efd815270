// Cut, copy and paste of whole measures' notes through the clipboard.
#include "store/InputState.h"
#include "store/MeasurePayload.h"
#include "store/ScoreStore.h"
#include "store/VersionTally.h"

namespace skerrowin {

namespace {

// The notes of copied measure `copied` that fit, in order, with new ids:
// notes are taken until the first whose longer version would pass
// `capacity`, which is left out with all after it. `overflow` is set when
// anything was left out.
std::vector<Note> fitting(std::vector<Note> copied, std::int64_t capacity, bool& overflow) {
    std::vector<Note> taken;
    VersionTally tally;
    for (Note& note : copied) {
        // Only the id is new; the triplet group, variant, tie and
        // embellishment stay as copied.
        note.id = Uuid::make();
        tally.append(note);
        if (tally.longest() > capacity) {
            overflow = true;
            break;
        }
        taken.push_back(std::move(note));
    }
    return taken;
}

}  // namespace

QString ScoreStore::measuresType() { return QStringLiteral("application/x-skerrowin-measures"); }

bool ScoreStore::copySelection() {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) return false;
    std::vector<std::vector<Note>> copied;
    copied.reserve(indices.size());
    for (std::int64_t index : indices)
        copied.push_back(score().measures[static_cast<std::size_t>(index)].notes);
    const std::optional<QByteArray> payload = MeasurePayload::encode(copied);
    if (!payload) return false;
    services_.clipboard->setData(measuresType(), *payload);
    return true;
}

void ScoreStore::copyMeasures() { copySelection(); }

void ScoreStore::cutMeasures() {
    // Notes that could not be put on the clipboard are not emptied either.
    if (!copySelection()) return;
    std::vector<std::int64_t> filled;
    for (std::int64_t index : selectedIndices())
        if (!score().measures[static_cast<std::size_t>(index)].notes.empty()) filled.push_back(index);
    if (filled.empty()) return;
    snapshot();
    Score changed = score();
    for (std::int64_t index : filled) changed.measures[static_cast<std::size_t>(index)].notes.clear();
    score = std::move(changed);
    input.selection = std::nullopt;
}

void ScoreStore::pasteMeasures() {
    const std::vector<std::int64_t> indices = selectedIndices();
    const std::optional<QByteArray> bytes =
        indices.empty() ? std::nullopt : services_.clipboard->data(measuresType());
    std::optional<std::vector<std::vector<Note>>> copied;
    if (bytes) copied = MeasurePayload::decode(*bytes);
    if (!copied || copied->empty()) {
        refuse("Niente da incollare, o battute non selezionate");
        return;
    }

    snapshot();
    Score changed = score();
    const auto first = static_cast<std::size_t>(indices.front());
    const std::size_t room = changed.measures.size() - first;
    // Copied measures past the last measure are dropped.
    bool overflow = room < copied->size();
    for (std::size_t k = 0; k < copied->size() && k < room; ++k) {
        const std::size_t target = first + k;
        const std::int64_t capacity = changed.capacity(static_cast<std::int64_t>(target));
        changed.measures[target].notes = fitting(std::move((*copied)[k]), capacity, overflow);
    }
    score = std::move(changed);
    input.selection = std::nullopt;
    input.selectedMeasures = {};
    if (overflow) refuse("Alcune note non entrano nella battuta e sono state tolte");
}

bool ScoreStore::canPaste() const {
    return hasScore() && !selectedIndices().empty() && services_.clipboard->hasData(measuresType());
}

Subscription ScoreStore::subscribeClipboard(Delivery delivery, std::function<void()> observer) {
    return services_.clipboard->subscribe(delivery, std::move(observer));
}

}  // namespace skerrowin
