#pragma once

#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Score.h"

namespace skerrowin {

// The page geometry of a tune as plain records, rebuilt from the score on
// every layout run; nothing here refers back to the score. Coordinates are
// layout units (one unit is one point at zoom 1): x to the right from the
// left edge of the notation area, y downwards; system tops keep growing from
// one page to the next (Pagination cuts them into pages).

// Staff geometry of a system with top T, as offsets from T.
namespace Staff {
inline constexpr double leftEdge = 20;  // systems run from x = 20 to the layout width - 20
inline constexpr double topLine = 28;   // lines at T + 28, 38, 48, 58, 68
inline constexpr double lineSpacing = 10;
inline constexpr double bottomLine = 68;
inline constexpr double lowGLine = 58;  // low G's head centre; each step is 5 higher
inline constexpr double stepHeight = 5;
inline constexpr double beamLine = 78;          // the beam line of melody notes
inline constexpr double baseSystemHeight = 86;  // systemHeight = Score::systemGap + this
inline constexpr double firstSystemTop = 56;    // first top = this + Score::topOffset
inline constexpr double bracketAbove = 2;       // an unlifted bracket's line stands this far above the top

// y of a head or gracenote of the pitch in a system whose top is `top`.
constexpr double pitchY(double top, Pitch p) { return top + lowGLine - stepHeight * rawValue(p); }
}  // namespace Staff

// A closed horizontal span a ... b in layout units.
struct XSpan {
    double a = 0;
    double b = 0;
    bool operator==(const XSpan&) const = default;
};

// One laid-out melody note.
struct LayoutNote {
    Note note;                    // a copy, with its derived prevPitch
    std::int64_t measure = 0;     // index into Score::measures
    std::int64_t index = 0;       // position in Measure::layoutNotes() (= in Measure::notes)
    double x = 0;                 // centre of the head, the note's dx included
    double y = 0;                 // centre of the head: Staff::pitchY(system top, pitch)
    std::vector<double> graceXs;  // x of each gracenote, left to right
    std::vector<Pitch> graces{};  // note.graces(), first first: graceXs[m] is the x of graces[m]
    bool inValidTriplet = false;  // note.triplet names a valid triplet group of its measure
};

// Neighbouring notes of a measure: indices first ..< first + count into
// LayoutMeasure::notes.
struct NoteRun {
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t end() const { return first + count; }
    bool operator==(const NoteRun&) const = default;
};

// The x-extent of the first-time (t1) and second-time (t2) notes of a measure.
struct TailSpans {
    std::optional<XSpan> t1;
    std::optional<XSpan> t2;
};

struct LayoutMeasure {
    std::int64_t index = 0;  // index into Score::measures
    double x0 = 0;           // left barline
    double x1 = 0;           // right barline
    // The measure's own notes in order. The copies that fill a second-time
    // area are spaced but not listed; tail2Placeholder is their x-span.
    std::vector<LayoutNote> notes;
    std::optional<XSpan> tail2Placeholder;
    // The notes that share a beam, by beat (BeamGroups), in order; a group of
    // one note gets a flag.
    std::vector<NoteRun> beamGroups{};

    // Per version v, over the notes whose variant is v: (first note's first
    // gracenote x, or its head x) - 8 ... last note's head x + 9.
    TailSpans tailSpans() const;
};

// One system's piece of a bracket: of a first- or second-time bracket over
// measures (one piece per measure), or of the bracket over one version of an
// in-measure variant. A line at height y (LayoutSystem::bracketBase() less
// the bracket's lift) from a to b, hooked down to
// hookBottom at the ends that open or close the bracket. The piece that
// opens a bracket carries its label, drawn from (a + 4, y + 7), and the
// handle by which the editor grabs it, at (a, y).
struct LayoutBracket {
    enum class Kind : std::int8_t { ending, tail };
    Kind kind = Kind::ending;
    std::int64_t measure = 0;  // index into Score::measures of the measure it stands over
    double a = 0;
    double b = 0;
    double y = 0;           // the system's bracketBase() - the bracket's lift
    double hookBottom = 0;  // system top + 13
    bool hookAtA = false;
    bool hookAtB = false;
    std::optional<std::string> label;  // present exactly on the piece that opens the bracket

    bool hasHandle() const { return label.has_value(); }
    QPointF handle() const { return {a, y}; }
    // What the piece covers: from its line down to the hooks' ends.
    QRectF rect() const { return QRectF(QPointF(a, y), QPointF(b, hookBottom)).normalized(); }
};

struct LayoutSystem {
    double top = 0;                       // the staff's top line is at top + 28
    bool isFirst = false;                 // only the tune's first system (clef and time signature)
    std::vector<LayoutMeasure> measures;  // left to right
    // The bracket pieces over these measures, in measure order: a measure's
    // first- or second-time piece, then its tail brackets (first time first).
    std::vector<LayoutBracket> brackets{};

    // Height of a bracket line over this system before its lift; a handle
    // dragged to height y gives the lift bracketBase() - y.
    double bracketBase() const { return top - Staff::bracketAbove; }
};

// What a layout run is asked for beyond the score.
struct LayoutOptions {
    // Space every free-gracenote note with one spare gracenote slot, so that
    // a further gracenote can be added next to the head without the spacing
    // jumping (the page view asks for it while the free gracenote is chosen).
    bool spareFreeGrace = false;
};

// Where a click would insert a note.
struct InsertionPoint {
    std::int64_t measure = 0;  // index into Score::measures
    std::int64_t index = 0;    // position in the measure's notes for the new note
    Pitch pitch = Pitch::lowG;
    bool operator==(const InsertionPoint&) const = default;
};

struct ScoreLayout {
    std::vector<LayoutSystem> systems;              // top to bottom
    double width = 0;                               // the content width the layout was made for
    double systemHeight = Staff::baseSystemHeight;  // top-to-top distance: systemGap + 86
    double topOffset = 0;                           // copy of Score::topOffset

    // Lays the whole tune out for a content width in layout units. Never
    // fails: systems span at least 200 whatever the width (a width below 240
    // keeps its value in `width` but lays out as 240), a non-finite width
    // counts as 240; non-finite systemGap or topOffset count as 0.
    static ScoreLayout make(const Score& score, double width, LayoutOptions options = {});

    // --- Spacing inside a measure (the gracenote count g includes the spare
    // slot when the options ask for it).
    // Room of a note in slot spacing: 7.5 g + 32, + 6 dotted, + 24 whole / + 12 half.
    static double slotWidth(const Note& note, LayoutOptions options = {});
    // Fixed distances of duration spacing: left limit to the first head, and
    // the gap before each note (0 for the first).
    struct AlignedMinimums {
        double first = 8;
        std::vector<double> gaps;
    };
    static AlignedMinimums alignedMinimums(const std::vector<Note>& notes, LayoutOptions options = {});
    // Head x of each note spaced by duration between left and right, leaving
    // the share of `missing` units empty after the last note; none when the
    // room is too small for the first head or the weights sum to nothing.
    static std::optional<std::vector<double>> alignedHeads(const std::vector<Note>& notes, double left,
                                                           double right, std::int64_t missing,
                                                           LayoutOptions options = {});

    // --- Hit tests, in layout order (systems top to bottom, measures left to
    // right, notes in order); the first match wins. A system's band is
    // top <= y < top + systemHeight. Points must be finite.
    std::optional<LayoutNote> hitNote(QPointF point) const;       // |dx| < 9, |dy| < 8
    std::optional<LayoutNote> hitFreeGrace(QPointF point) const;  // a freeGrace gracenote: |dx| < 7, |dy| < 8
    std::optional<std::int64_t> measureIndex(QPointF point) const;
    std::optional<std::int64_t> tail2Placeholder(QPointF point) const;
    // Measures and note ids inside a rectangle (closed overlap; a rectangle
    // with negative extent is normalised first).
    std::vector<std::int64_t> measureIndices(QRectF rect) const;
    std::vector<Uuid> noteIDs(QRectF rect) const;
    std::optional<InsertionPoint> insertionPoint(QPointF point) const;
    // As above, but the note with this id is not counted (a note being dragged).
    std::optional<InsertionPoint> insertionPoint(QPointF point, const Uuid& excluding) const;
    // The first bracket piece with a handle within 8 of the point (distance
    // <= 8): a measure's first- or second-time bracket before its tails.
    std::optional<LayoutBracket> bracketHandle(QPointF point) const;
};

namespace Metrics {
// Distance from a note's last gracenote to its head centre (0 without gracenotes).
double graceToHead(const Note& note);
}  // namespace Metrics

}  // namespace skerrowin
