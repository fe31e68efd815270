#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engraving/ScoreLayout.h"

// The steps of ScoreLayout::make that work on one measure: what a measure
// needs before its width is known (duration test, minimum width) and the
// placing of its notes once it has a place. Layout units throughout.
namespace skerrowin::MeasureSpacing {

// A note to be spaced, with its gracenotes computed once. `note` points into
// the score or into the MeasureContent that owns the copy.
struct SpacedNote {
    const Note* note = nullptr;
    std::vector<Pitch> graces;  // Note::graces()
    int g = 0;                  // gracenote count, the spare free-gracenote slot included
};

// Spaces notes with the current spare-slot flag (ScoreLayout::spareFreeGrace()).
// The results point at the notes, which must outlive them.
SpacedNote spacedNote(const Note& note);
std::vector<SpacedNote> spaced(const std::vector<Note>& notes);

double slotWidth(const SpacedNote& n);
double graceToHead(const SpacedNote& n);
ScoreLayout::AlignedMinimums alignedMinimums(const std::vector<SpacedNote>& notes);
std::optional<std::vector<double>> alignedHeads(const std::vector<SpacedNote>& notes, double left,
                                                double right, std::int64_t missing);

// The pickup length a short measure i may lack: the next measure's pickup,
// else the tune's first pickup; absent when the tune has none.
std::optional<std::int64_t> pickupAfter(const Score& score, std::int64_t i);

// Whether measure i is spaced by duration: it is full, or it is short by
// exactly the tune's pickup length (the closing measure of a part that
// starts with a pickup). An index out of range fails.
bool passesDurationTest(const Score& score, std::int64_t i);

// One measure, measured: its layout notes (own notes, then the copies that
// fill a second-time area) and its minimum width.
struct MeasureContent {
    std::int64_t index = 0;
    std::vector<Note> copies;       // second-time fillers; not notes of the score
    std::vector<SpacedNote> notes;  // Measure::layoutNotes() order
    std::size_t ownCount = 0;       // notes[0 ..< ownCount] are the measure's own notes
    bool byDuration = false;
    std::int64_t missing = 0;  // units short of the capacity (duration spacing), >= 0
    double minimumWidth = 0;

    // SpacedNote pointers refer into `copies`, which a move keeps in place
    // and a copy would not.
    MeasureContent() = default;
    MeasureContent(MeasureContent&&) = default;
    MeasureContent& operator=(MeasureContent&&) = default;
    MeasureContent(const MeasureContent&) = delete;
    MeasureContent& operator=(const MeasureContent&) = delete;
};

// Measures measure i (a valid index) for a layout of the given width.
// Must run while the spare-slot flag of the layout run is set.
MeasureContent measure(const Score& score, std::int64_t i, double layoutWidth);

// The minimum width of measure i (a valid index) as the layout computes it.
double minimumWidth(const Score& score, std::int64_t i, double layoutWidth);

// Places a measured measure with left edge x0 and width w (at least 40) in a
// system whose top is `top`: heads by duration when it passes the test and
// the room allows, else by slots shrunk to fit.
LayoutMeasure place(const Measure& measure, const MeasureContent& content, double x0, double w, double top);

}  // namespace skerrowin::MeasureSpacing
