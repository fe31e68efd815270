#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <string>

#include "model/Punctuation.h"
#include "model/Score.h"
#include "model/UnitMath.h"

// The order in which a piper plays the tune: repeats, first- and second-time
// endings, in-measure variants, pickups and endings shared between parts.

namespace skerrowin {

namespace {

// The walk through the tune stops after this many measures handled, and the
// played list stops growing at this size, counted in notes plus their extra
// free gracenotes, whatever a document holds (one heavy measure may be played
// many times through repeats and shared endings).
constexpr int maxSteps = 10000;
constexpr std::size_t maxPlayedSize = 200000;

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        if (space > start) result.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    return result;
}

// A decimal integer with an optional sign, ASCII digits only; nothing when
// the text is anything else or does not fit.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate downwards so that the most negative value fits too.
    std::int64_t value = 0;
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        if (value < (min + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative && value == min) return std::nullopt;
    return negative ? value : -value;
}

// "2 di 2", "2 of 4": pass and part of a shared ending label.
std::optional<std::pair<std::int64_t, std::int64_t>> parseSharedLabel(std::string_view label) {
    std::string lower(label);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto parts = words(lower);
    if (parts.size() != 3 || (parts[1] != "di" && parts[1] != "of")) return std::nullopt;
    const auto pass = parseInteger(trimPunctuation(parts[0]));
    const auto part = parseInteger(trimPunctuation(parts[2]));
    if (!pass || !part) return std::nullopt;
    return std::pair{*pass, *part};
}

// The walk of Score::playbackNotes: one step per measure handled.
class PlayingOrder {
public:
    explicit PlayingOrder(const Score& score) : score_(score), shared_(score.sharedEndings()) { prepare(); }

    std::vector<Note> run() {
        const std::size_t count = score_.measures.size();
        for (int step = 0; step < maxSteps && i_ < count && !full(); ++step) {
            if (substituteShared()) continue;
            startSection();
            if (skipWrongEnding()) continue;
            append(score_.measures[i_], pass_);
            if (score_.measures[i_].repeatEnd && pass_ == 1) {
                repeatFirstPass();
            } else if (score_.measures[i_].repeatEnd) {
                finishSection();
            } else {
                moveOn();
            }
        }
        return std::move(played_);
    }

private:
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    // Tables read at every step, so that a step costs no scan of the tune.
    void prepare() {
        const auto& measures = score_.measures;
        const std::size_t count = measures.size();
        std::vector<bool> inShared(count, false);
        for (std::size_t k = 0; k < shared_.size(); ++k) {
            for (std::int64_t index : shared_[k].indices) inShared[static_cast<std::size_t>(index)] = true;
            firstShared_.try_emplace({shared_[k].part, shared_[k].pass}, k);
        }
        effectiveEnding_.resize(count);
        partNumber_.resize(count);
        sectionEnd_.assign(count, none);
        std::int64_t starts = 0;
        for (std::size_t k = 0; k < count; ++k) {
            // Shared endings and in-measure variants choose their notes by
            // themselves; their bracket number does not steer the walk.
            const bool steersItself = inShared[k] || measures[k].hasVersions();
            effectiveEnding_[k] = steersItself ? 0 : measures[k].ending;
            if (measures[k].repeatStart) ++starts;
            partNumber_[k] = std::max<std::int64_t>(starts, 1);
        }
        for (std::size_t k = count; k-- > 0;)
            sectionEnd_[k] = measures[k].repeatEnd ? k : (k + 1 < count ? sectionEnd_[k + 1] : none);
    }

    bool full() const { return playedSize_ >= maxPlayedSize; }

    void append(const Measure& measure, std::int64_t pass) {
        for (Note& note : measure.playNotes(pass)) {
            const std::size_t size = 1 + (note.moreGraces ? note.moreGraces->size() : 0);
            if (size > maxPlayedSize - playedSize_) {
                playedSize_ = maxPlayedSize;
                return;
            }
            playedSize_ += size;
            played_.push_back(std::move(note));
        }
    }

    // A shared ending of this part and pass replaces the section's last
    // measures, as many as it has, when it is written elsewhere.
    bool substituteShared() {
        if (shared_.empty() || i_ < start_) return false;
        const auto found = firstShared_.find({partNumber_[start_], pass_});
        const std::size_t end = sectionEnd_[start_];
        if (found == firstShared_.end() || end == none) return false;
        const auto& indices = shared_[found->second].indices;
        const auto first = static_cast<std::size_t>(indices.front());
        const auto last = static_cast<std::size_t>(indices.back());
        if ((first <= end && last >= start_) || i_ + indices.size() != end + 1) return false;
        for (std::int64_t index : indices) append(score_.measures[static_cast<std::size_t>(index)], pass_);
        i_ = start_ = end + 1;
        finished_ = true;
        return true;
    }

    void startSection() {
        const bool repeatStart = score_.measures[i_].repeatStart;
        if (effectiveEnding_[i_] == 0 && finished_) {
            if (repeatStart && !jumpedBack_) start_ = i_;
            pass_ = 1;
            finished_ = false;
        } else if (repeatStart && !jumpedBack_) {
            pass_ = 1;
            start_ = i_;
        }
    }

    bool skipWrongEnding() {
        const std::int64_t ending = effectiveEnding_[i_];
        if (ending == 0 || ending == pass_) return false;
        ++i_;
        jumpedBack_ = false;
        return true;
    }

    // Back to the section start for the second pass, playing the pickup
    // again first when it completes the section's last measure.
    void repeatFirstPass() {
        jumpedBack_ = true;
        pass_ = 2;
        if (start_ > 0) {
            const Measure& before = score_.measures[start_ - 1];
            const auto lengths = Measure::versionUnits(score_.measures[i_].notes);
            const std::int64_t longest = *std::max_element(lengths.begin(), lengths.end());
            if (before.pickup && !before.repeatStart &&
                saturatingAdd(*before.pickup, longest) ==
                    timeUnits(score_.timeNumerator, score_.timeDenominator))
                append(before, 1);
        }
        i_ = start_;
    }

    void finishSection() {
        pass_ = 2;
        finished_ = true;
        jumpedBack_ = false;
        i_ = start_ = i_ + 1;
    }

    // An ending bracket is over when the next measure has none.
    void moveOn() {
        const std::size_t count = score_.measures.size();
        if (effectiveEnding_[i_] > 0 && (i_ + 1 == count || effectiveEnding_[i_ + 1] == 0)) {
            pass_ = 1;
            start_ = i_ + 1;
        }
        jumpedBack_ = false;
        ++i_;
    }

    const Score& score_;
    const std::vector<Score::SharedEnding> shared_;
    std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> firstShared_;  // (part, pass) -> first
    std::vector<std::int64_t> effectiveEnding_;
    std::vector<std::int64_t> partNumber_;
    std::vector<std::size_t> sectionEnd_;
    std::vector<Note> played_;
    std::size_t playedSize_ = 0;
    std::size_t i_ = 0;
    std::size_t start_ = 0;
    std::int64_t pass_ = 1;
    bool finished_ = false;    // a section has just been finished
    bool jumpedBack_ = false;  // the walk has just jumped back to a section start
};

}  // namespace

std::vector<Note> Score::playbackNotes() const { return PlayingOrder(*this).run(); }

std::vector<Score::SharedEnding> Score::sharedEndings() const {
    std::vector<SharedEnding> result;
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const Measure& start = measures[i];
        if (start.ending == 0 || !start.endingText) continue;
        const auto label = parseSharedLabel(*start.endingText);
        if (!label) continue;
        SharedEnding shared{label->first, label->second, {static_cast<std::int64_t>(i)}};
        for (std::size_t j = i + 1; j < measures.size(); ++j) {
            if (measures[j].ending != start.ending || measures[j].endingText) break;
            shared.indices.push_back(static_cast<std::int64_t>(j));
        }
        result.push_back(std::move(shared));
    }
    return result;
}

}  // namespace skerrowin
