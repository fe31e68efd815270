/*
 * Builds a densely marked tune for drawing tests. Small helpers make notes and return changed
 * copies of them, one function puts these into thirteen measures and sets the marks by index, and
 * richTune repeats the result under fixed titles and page settings. The derived context is
 * refreshed last, once the measures are in place.
 */
#include "RichTune.h"

namespace skerrowin::drawing_test {

namespace {

// The ornament comes before the dot here, the reverse of the Note constructor, because far more
// notes below carry an ornament than a dot.
Note n(Pitch p, Value v, Ornament o = Ornament::none, bool dotted = false) { return Note(p, v, dotted, o); }

Note tied(Note note) {
    note.tied = true;
    return note;
}

Note inVersion(Note note, std::int64_t v) {
    note.variant = v;
    return note;
}

// A triplet is the set of notes that share an id. Each call makes a new one, so two triplets stay
// separate groups.
std::vector<Note> triplet(std::vector<Note> notes) {
    const Uuid id = Uuid::make();
    for (Note& note : notes) note.triplet = id;
    return notes;
}

std::vector<Note> join(std::vector<Note> a, const std::vector<Note>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using P = Pitch;
using V = Value;
using O = Ornament;

// Thirteen measures of 2/4 in two repeated parts.
std::vector<Measure> part() {
    // This note is built apart because its grace pitches are fields that n does not set.
    Note free = n(P::e, V::eighth, O::freeGrace);
    free.gracePitch = P::d;
    free.moreGraces = std::vector<Pitch>{P::c};
    // The measures add up to 2/4: the first is a quarter, a dotted eighth and a sixteenth, 1/4 +
    // 3/16 + 1/16 = 1/2. Measure 9 looks longer, but its two eighths in version 1 and its quarter
    // in version 2 fill the same beat. The three quarters of measure 10 are a triplet and count as
    // a half.
    std::vector<Measure> m = {
        Measure({n(P::lowA, V::quarter, O::graceG), n(P::b, V::eighth, O::none, true),
                 n(P::c, V::sixteenth, O::graceD)}),
        Measure({n(P::d, V::eighth, O::doubling), n(P::c, V::eighth, O::graceE), n(P::b, V::eighth),
                 n(P::b, V::eighth, O::strike)}),
        Measure(
            {n(P::d, V::quarter, O::throwD), n(P::e, V::eighth, O::grip), n(P::f, V::eighth, O::taorluath)}),
        Measure({n(P::c, V::eighth), n(P::b, V::eighth, O::darado), n(P::lowA, V::eighth, O::birl4),
                 tied(n(P::lowA, V::eighth, O::birl))}),
        Measure({n(P::lowA, V::quarter), n(P::highG, V::eighth, O::doubling),
                 n(P::highA, V::eighth, O::doubling)}),
        Measure({n(P::highG, V::quarter, O::fullStrike), n(P::e, V::eighth, O::doubleStrike),
                 n(P::c, V::eighth, O::fullStrike)}),
        Measure(join(triplet({n(P::d, V::eighth), n(P::e, V::eighth), n(P::f, V::eighth)}),
                     {n(P::lowA, V::quarter, O::graceHiA)})),
        Measure({n(P::highG, V::eighth), n(P::f, V::eighth, O::halfDoubling), free,
                 n(P::lowA, V::eighth, O::birl5)}),
        Measure({n(P::highG, V::eighth), n(P::f, V::eighth, O::highADoubling),
                 n(P::d, V::quarter, O::closeThrowD)}),
        Measure({n(P::c, V::quarter), inVersion(n(P::b, V::eighth), 1),
                 inVersion(tied(n(P::b, V::eighth)), 1), inVersion(n(P::b, V::quarter, O::graceG), 2)}),
        Measure(triplet({n(P::lowA, V::quarter), n(P::b, V::quarter), n(P::c, V::quarter)})),
        Measure({n(P::d, V::sixteenth), n(P::e, V::sixteenth), n(P::f, V::eighth),
                 n(P::highG, V::thirtysecond), n(P::highG, V::thirtysecond), n(P::highA, V::sixteenth),
                 n(P::highA, V::eighth, O::none)}),
        Measure({n(P::e, V::half, O::graceG)}),
    };
    // The marks go by position, so a measure inserted above shifts them all. Measure 3 ends with a
    // tied low A and measure 4 starts with one; at four measures a line, that tie crosses from the
    // first system to the second.
    m[0].repeatStart = true;
    m[3].barline = Barline::double_;
    m[6].ending = 1;
    m[6].repeatEnd = true;
    m[7].ending = 2;
    m[7].endingLift = 8;
    m[8].repeatStart = true;
    m[9].barline = Barline::dashed;
    m[10].ending = 1;
    m[10].repeatEnd = true;
    // Measures 11 and 12 carry the same ending number, so this second ending is two measures long,
    // unlike the one at measure 7.
    m[11].ending = 2;
    m[12].ending = 2;
    m[12].barline = Barline::final;
    return m;
}

}  // namespace

Score richTune(bool landscape, int parts) {
    Score score;
    score.title = "The Skerrowin March";
    score.tuneType = "2/4 March";
    score.composer = "Trad. arr. Test";
    score.footerLeft = "Left footer";
    score.footerRight = "Right footer";
    score.landscape = landscape;
    score.measuresPerLine = 4;
    score.systemGap = 20;
    score.measures.clear();
    // part() runs again for each copy, so the triplets of different copies never share an id. Its
    // measures are temporary and can be moved from.
    for (int p = 0; p < parts; ++p)
        for (Measure& m : part()) score.measures.push_back(std::move(m));
    score.freeTexts = {FreeText{Uuid::make(), 0, 300, 40, "Free text", std::nullopt, TextStyle{}}};
    // One pass may leave more to update, so it is repeated until a pass reports no change. It has
    // to follow the edits to the measures above.
    while (score.refreshContext()) {
    }
    return score;
}

}  // namespace skerrowin::drawing_test
