#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engraving/ScoreLayout.h"

// The steps of ScoreLayout::make that work on one measure: what a measure
// needs before its width is known (duration test, minimum width) and the
// placing of its notes once it has a place. Layout units throughout.
namespace skerrowin::MeasureSpacing {

// Distances that more than one step of the spacing uses.
inline constexpr double graceStep = 7.5;     // from one gracenote to the next
inline constexpr double dotRoom = 6;         // what a dot adds to the right of its head
inline constexpr double headClearance = 8;   // from a duration-spaced measure's limits to a bare head
inline constexpr double durationLeft = 6;    // left barline to the left limit of duration spacing
inline constexpr double durationRight = 14;  // right limit of duration spacing to the right barline
inline constexpr double slotMargins = 18;    // before the first slot (10) and after the last (8)
inline constexpr double slotLead = 10;       // left barline to the first slot
inline constexpr double repeatRoom = 10;     // taken by each repeat sign from a measure's room
inline constexpr double tailBefore = 8;      // a tail bracket opens this far before its first note
inline constexpr double tailAfter = 9;       // and closes this far after its last head

// A note to be spaced, with its gracenotes computed once. `note` points into
// the score or into the MeasureContent that owns the copy.
struct SpacedNote {
    const Note* note = nullptr;
    std::vector<Pitch> graces;  // Note::graces()
    int g = 0;                  // gracenote count, the spare free-gracenote slot included
    double toHead = 0;          // graceToHead of the note
};

// Spaces notes for a layout run with these options. The results point at
// the notes, which must outlive them.
SpacedNote spacedNote(const Note& note, LayoutOptions options);
std::vector<SpacedNote> spaced(const std::vector<Note>& notes, LayoutOptions options);

double slotWidth(const SpacedNote& n);
// Distance from the last gracenote to the head: 0 without gracenotes.
double graceToHead(const Note& note, const std::vector<Pitch>& graces);
// The fixed distances of duration spacing one by one: `first` and gaps[i]
// of alignedMinimums (gapBefore gives 0 for note 0).
double firstGap(const std::vector<SpacedNote>& notes);
double gapBefore(const std::vector<SpacedNote>& notes, std::size_t i);
ScoreLayout::AlignedMinimums alignedMinimums(const std::vector<SpacedNote>& notes);
std::optional<std::vector<double>> alignedHeads(const std::vector<SpacedNote>& notes, double left,
                                                double right, std::int64_t missing);

// The heads of alignedHeads one after another, without a list: the first
// head, then each head from the one before it.
class DurationHeads {
public:
    // None where alignedHeads gives none. The notes must outlive the result.
    static std::optional<DurationHeads> of(const std::vector<SpacedNote>& notes, double left, double right,
                                           std::int64_t missing);
    double first() const { return start_; }
    // The head of note i >= 1, from the head of note i - 1.
    double next(double previous, std::size_t i) const;

private:
    const std::vector<SpacedNote>* notes_ = nullptr;
    double start_ = 0;
    double squeeze_ = 1;
    double spare_ = 0;
    double total_ = 0;
};

// The length of the tune's first pickup measure; absent when it has none.
// A layout looks it up once, so that the tests per measure cost no scan.
std::optional<std::int64_t> firstPickup(const Score& score);

// The pickup length a short measure i may lack: the next measure's pickup,
// else the tune's first pickup (`first`, from firstPickup); absent when the
// tune has none. The form without `first` looks it up itself.
std::optional<std::int64_t> pickupAfter(const Score& score, std::int64_t i,
                                        std::optional<std::int64_t> first);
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

// Measures measure i (a valid index) for a layout of the given width; the
// second form is handed the tune's firstPickup as `first`.
MeasureContent measure(const Score& score, std::int64_t i, double layoutWidth, LayoutOptions options = {});
MeasureContent measure(const Score& score, std::int64_t i, double layoutWidth, LayoutOptions options,
                       std::optional<std::int64_t> first);

// The minimum width of measure i (a valid index) as the layout computes it.
double minimumWidth(const Score& score, std::int64_t i, double layoutWidth, LayoutOptions options = {});

// Places a measured measure with left edge x0 and width w (at least 40) in a
// system whose top is `top`: heads by duration when it passes the test and
// the room allows, else by slots shrunk to fit. Takes the content: its
// gracenote lists move into the laid-out notes.
LayoutMeasure place(const Measure& measure, MeasureContent&& content, double x0, double w, double top);

}  // namespace skerrowin::MeasureSpacing
