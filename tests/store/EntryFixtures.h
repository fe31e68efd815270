#pragma once

#include <QPointF>
#include <stdexcept>
#include <string>

#include "StoreFixtures.h"
#include "engraving/ScoreLayout.h"
#include "model/Translations.h"

namespace skerrowin::store_test {

// The one place these tests lay a tune out, at a page width of 740 units.
inline ScoreLayout layoutOf(const Score& score) { return ScoreLayout::make(score, 740); }

// A tune in the given time whose measures hold these notes.
inline Score tuneOf(std::int64_t numerator, std::int64_t denominator,
                    std::vector<std::vector<Note>> measures) {
    Score score;
    score.timeNumerator = numerator;
    score.timeDenominator = denominator;
    score.measures.clear();
    for (std::vector<Note>& notes : measures) score.measures.emplace_back(std::move(notes));
    return score;
}

inline Note eighth(Pitch p, Ornament o = Ornament::none) { return Note(p, Value::eighth, false, o); }

// The notes with one new triplet mark.
inline std::vector<Note> asTriplet(std::vector<Note> notes) {
    const Uuid group = Uuid::make();
    for (Note& n : notes) n.triplet = group;
    return notes;
}
inline Note quarterNote(Pitch p, Ornament o = Ornament::none) { return Note(p, Value::quarter, false, o); }

// Clicks on the current score's layout, in layout units.
class Clicks {
public:
    explicit Clicks(const ScoreStore& store) : layout(layoutOf(store.score())) {}

    const LayoutMeasure& measure(std::int64_t m) const { return *find(m).second; }
    double top(std::int64_t m) const { return find(m).first->top; }
    const LayoutNote& note(std::int64_t m, std::int64_t i) const {
        return measure(m).notes.at(static_cast<std::size_t>(i));
    }
    // On the head of note i of measure m.
    QPointF onNote(std::int64_t m, std::int64_t i) const { return {note(m, i).x, note(m, i).y}; }
    // On the staff at the height of `pitch`, in front of note i of measure m
    // (i = the note count: behind the last note).
    QPointF before(std::int64_t m, std::int64_t i, Pitch pitch) const {
        const LayoutMeasure& lm = measure(m);
        const auto count = static_cast<std::int64_t>(lm.notes.size());
        const double left = i == 0 ? lm.x0 : note(m, i - 1).x;
        const double right = i == count ? lm.x1 : note(m, i).x;
        return {(left + right) / 2, Staff::pitchY(top(m), pitch)};
    }
    // On the placeholder of the second-time version of measure m.
    QPointF onPlaceholder(std::int64_t m, Pitch pitch) const {
        const XSpan span = measure(m).tail2Placeholder.value();
        return {(span.a + span.b) / 2, Staff::pitchY(top(m), pitch)};
    }

    ScoreLayout layout;

private:
    std::pair<const LayoutSystem*, const LayoutMeasure*> find(std::int64_t m) const {
        for (const LayoutSystem& system : layout.systems)
            for (const LayoutMeasure& lm : system.measures)
                if (lm.index == m) return {&system, &lm};
        throw std::out_of_range("measure not laid out");
    }
};

// A click on the store's current score, laid out afresh.
inline void tap(ScoreStore& store, QPointF point, bool extend = false) {
    const ScoreLayout layout = layoutOf(store.score());
    store.handleTap(point, layout, extend);
}

// The English text the translation table gives for an Italian message.
inline std::string english(const std::string& italian) { return Translations::translate(italian, "en"); }

// Taken before an operation that must be refused: afterwards the score and
// the undo history are as they were, one beep sounded, then the message.
struct Refusal {
    explicit Refusal(StoreFixture& fixture)
        : f(fixture),
          score(fixture.store->score()),
          undo(fixture.store->undoStack().size()),
          beeps(fixture.beep->count()) {}

    void expect(const std::string& italian, const std::string& englishText) const {
        EXPECT_EQ(f.store->score(), score);
        EXPECT_EQ(f.store->undoStack().size(), undo);
        EXPECT_EQ(f.beep->count(), beeps + 1);
        EXPECT_EQ(f.store->warning(), italian);
        EXPECT_EQ(english(italian), englishText);
    }

    StoreFixture& f;
    Score score;
    std::size_t undo;
    int beeps;
};

// An accepted operation: one undo step, after which the score is `before` again.
inline void expectUndoRestores(ScoreStore& store, const Score& before, std::size_t undoBefore) {
    EXPECT_EQ(store.undoStack().size(), undoBefore + 1);
    store.undo();
    EXPECT_EQ(store.score(), before);
}

}  // namespace skerrowin::store_test
