// The tool and the clicks of an edit script. A click point is computed on a
// fresh layout of the store's score: a measure number m names the first
// system that lays out measure m, whose top T gives the height of a pitch
// (Staff::pitchY, low G at T + 58, 5 higher a step). A measure, note or
// gracenote number that names nothing makes the operation do nothing.
#include <array>
#include <optional>

#include "script/EditOperations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::EditOperations {

namespace {

const LayoutNote* noteOf(const LaidOutMeasure& at, std::int64_t i) {
    const auto& notes = at.measure->notes;
    if (i < 0 || static_cast<std::uint64_t>(i) >= notes.size()) return nullptr;
    return &notes[static_cast<std::size_t>(i)];
}

void tool(const ScriptStep& step) {
    const std::string& name = step.text("v");
    // "text" is a tool of the window only: a script may not choose it.
    if (name == "select")
        step.store.input.tool = Tool::select;
    else if (name == "note")
        step.store.input.tool = Tool::note;
    else if (name == "eraser")
        step.store.input.tool = Tool::eraser;
    else
        throw ScriptStop{};
}

void tap(const ScriptStep& step) { step.tap({step.number("x"), step.number("y")}, step.layout()); }

void tapEnd(const ScriptStep& step) {
    const std::int64_t m = step.integer("m");
    const Pitch pitch = step.pitch("pitch");
    const ScoreLayout layout = step.layout();
    if (const auto at = laidOut(layout, m))
        step.tap({at->measure->x1 - 3, Staff::pitchY(at->top, pitch)}, layout);
}

void tapNote(const ScriptStep& step) {
    const std::int64_t m = step.integer("m");
    const std::int64_t i = step.integer("i");
    const ScoreLayout layout = step.layout();
    const auto at = laidOut(layout, m);
    if (const LayoutNote* note = at ? noteOf(*at, i) : nullptr) step.tap({note->x, note->y}, layout);
}

void tapBefore(const ScriptStep& step) {
    const std::int64_t m = step.integer("m");
    const std::int64_t i = step.integer("i");
    const Pitch pitch = step.pitch("pitch");
    const ScoreLayout layout = step.layout();
    const auto at = laidOut(layout, m);
    if (const LayoutNote* note = at ? noteOf(*at, i) : nullptr)
        step.tap({note->x - 6, Staff::pitchY(at->top, pitch)}, layout);
}

void tapGrace(const ScriptStep& step) {
    const std::int64_t m = step.integer("m");
    const std::int64_t i = step.integer("i");
    const std::int64_t k = step.integer("k");
    const ScoreLayout layout = step.layout();
    const auto at = laidOut(layout, m);
    const LayoutNote* note = at ? noteOf(*at, i) : nullptr;
    if (note == nullptr || k < 0) return;
    const std::vector<Pitch> graces = note->note.graces();
    const auto g = static_cast<std::uint64_t>(k);
    if (g >= note->graceXs.size() || g >= graces.size()) return;
    step.tap({note->graceXs[g], Staff::pitchY(at->top, graces[g])}, layout);
}

void tapMeasure(const ScriptStep& step) {
    const std::int64_t m = step.integer("m");
    const ScoreLayout layout = step.layout();
    if (const auto at = laidOut(layout, m))
        step.tap({(at->measure->x0 + at->measure->x1) / 2, at->top + Staff::topLine + 2 * Staff::lineSpacing},
                 layout);
}

void tapTail(const ScriptStep& step) {
    const std::int64_t m = step.integer("m");
    const Pitch pitch = step.pitch("pitch");
    const ScoreLayout layout = step.layout();
    const auto at = laidOut(layout, m);
    if (!at || !at->measure->tail2Placeholder) return;
    const XSpan span = *at->measure->tail2Placeholder;
    step.tap({(span.a + span.b) / 2, Staff::pitchY(at->top, pitch)}, layout);
}

// The rubber band from (x0, y0) to (x1, y1).
void rect(const ScriptStep& step) {
    const double x0 = step.number("x0");
    const double y0 = step.number("y0");
    const QRectF band(x0, y0, step.number("x1") - x0, step.number("y1") - y0);
    step.store.selectMeasures(band, step.layout(), step.flag("extend"));
}

// A note grabbed at its head and moved dy up or down, then let go.
void drag(const ScriptStep& step) {
    const std::optional<std::int64_t> m = step.wholeNumber("m");
    const std::optional<std::int64_t> i = step.wholeNumber("i");
    const double dy = step.number("dy");
    if (!m || !i) return;
    const ScoreLayout layout = step.layout();
    const auto at = laidOut(layout, *m);
    const LayoutNote* note = at ? noteOf(*at, *i) : nullptr;
    if (note == nullptr) return;
    const QPointF head(note->x, note->y);
    if (!step.store.beginNoteDrag(head, layout)) return;
    step.store.dragNote(head + QPointF(0, dy), layout);
    step.store.input.noteDragID = std::nullopt;
}

constexpr std::array rows{
    Row{"tool", tool},
    Row{"tap", tap},
    Row{"tapEnd", tapEnd},
    Row{"tapNote", tapNote},
    Row{"tapBefore", tapBefore},
    Row{"tapGrace", tapGrace},
    Row{"tapMeasure", tapMeasure},
    Row{"tapTail", tapTail},
    Row{"rect", rect},
    Row{"drag", drag},
};

}  // namespace

std::span<const Row> clickRows() { return rows; }

}  // namespace skerrowin::EditOperations
