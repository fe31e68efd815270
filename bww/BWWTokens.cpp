// The token rules of a music line, tried in order; the first that takes a
// token decides, and a token no rule takes is counted under its own text.

#include <algorithm>
#include <limits>
#include <utility>

#include "bww/BWWEmbellishments.h"
#include "bww/BWWNumbers.h"
#include "bww/BWWReader.h"
#include "bww/BWWTables.h"
#include "model/Translations.h"
#include "model/UnitMath.h"

namespace skerrowin {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

}  // namespace

void BWWReader::readToken(std::string_view token) {
    if (token == "&" || token.starts_with("sharp") || token.starts_with("flat") || token.starts_with('&'))
        return;
    if (token == "C") return startTune(4, 4);
    if (token == "C_") return startTune(2, 2);
    if (readTimeSignature(token) || readBarline(token) || readNote(token) || readApostrophe(token)) return;
    if (token == "_'") {
        // Ends an in-measure variant, else the ending: after this measure, or
        // at once when the measure has no notes yet.
        if (variant_ != 0)
            variant_ = 0;
        else if (!notes_.empty())
            endingStops_ = true;
        else
            setEnding(0, std::nullopt);
        return;
    }
    if (readTie(token) || readTriplet(token) || readEmbellishment(token)) return;
    ignore(std::string(token));
}

bool BWWReader::readTimeSignature(std::string_view token) {
    // N_D with D 2, 4 or 8. A numerator whose measure length in 32nds would
    // not fit in 64 bits is no time signature (the token is counted).
    const std::size_t underscore = token.find('_');
    if (underscore == std::string_view::npos || token.find('_', underscore + 1) != std::string_view::npos)
        return false;
    if (!isDigit(token.front())) return false;
    const auto numerator = BWWNumbers::integer(token.substr(0, underscore));
    const auto denominator = BWWNumbers::integer(token.substr(underscore + 1));
    if (!numerator || !denominator) return false;
    if (*denominator != 2 && *denominator != 4 && *denominator != 8) return false;
    if (timeUnits(*numerator, 1) == std::numeric_limits<std::int64_t>::max()) return false;
    if (*numerator != lastNumerator_ || *denominator != lastDenominator_) startTune(*numerator, *denominator);
    return true;
}

void BWWReader::startTune(std::int64_t numerator, std::int64_t denominator) {
    finishTune();
    numerator_ = lastNumerator_ = numerator;
    denominator_ = lastDenominator_ = denominator;
    tempo_ = lastTempo_;
}

bool BWWReader::readBarline(std::string_view token) {
    if (token.find('!') == std::string_view::npos) return false;
    if (notes_.empty() && token.starts_with('I')) {
        // I! or I!'': the next measure opens a part, with a repeat sign or without.
        partStart_ = true;
        repeatStart_ = token.ends_with("''");
        setEnding(0, std::nullopt);
    } else if (token.starts_with("''")) {
        finishMeasure(true, std::nullopt);
    } else if (token == "!I") {
        finishMeasure(false, Barline::double_);
    } else {
        finishMeasure(false, std::nullopt);
    }
    return true;
}

bool BWWReader::readNote(std::string_view token) {
    // LA_8, LAr_8, HGl_16: pitch name, optional beam direction, duration.
    const std::size_t underscore = token.find('_');
    if (underscore == std::string_view::npos || underscore == 0 || underscore + 1 == token.size())
        return false;
    const auto number = BWWNumbers::integer(token.substr(underscore + 1));
    const std::optional<Value> value = number ? BWWTables::noteValue(*number) : std::nullopt;
    if (!value) return false;
    std::string_view name = token.substr(0, underscore);
    if (name.size() >= 2 && (name.ends_with('l') || name.ends_with('r')) &&
        BWWTables::notePitch(name.substr(0, name.size() - 1)))
        name.remove_suffix(1);
    const std::optional<Pitch> pitch = BWWTables::notePitch(name);
    if (!pitch) return false;
    addNote(Note(*pitch, *value));
    return true;
}

void BWWReader::addNote(Note note) {
    holdHeaders();
    if (pendingEmbellishment_)
        if (auto refused = BWWEmbellishments::apply(*pendingEmbellishment_, note, language_))
            ignore(std::move(*refused));
    // Inside ^ts ... ^te every note after the first is tied to the one before.
    if (tie_ || (tieOpen_ && notesInTie_ > 0)) tieToNoteBefore(note.pitch);
    if (tieOpen_) ++notesInTie_;
    if (variant_ != 0) note.variant = variant_;
    notes_.push_back(std::move(note));
    pendingEmbellishment_.reset();
    tie_ = false;
}

void BWWReader::tieToNoteBefore(Pitch pitch) {
    // The note being added is not in notes_ yet: the note before is the
    // measure's last one, or the last one of the tune's last measure.
    Note* before = nullptr;
    if (!notes_.empty())
        before = &notes_.back();
    else if (!measures_.empty() && !measures_.back().notes.empty())
        before = &measures_.back().notes.back();
    if (before && before->pitch == pitch)
        before->tied = true;
    else
        ignoreReason(tuneHasContent() ? "legatura tra note diverse" : "legatura senza nota precedente");
}

bool BWWReader::readApostrophe(std::string_view token) {
    if (!token.starts_with('\'')) return false;
    const std::string_view rest = token.substr(1);
    if (BWWTables::suffixPitch(rest)) {
        // A dot, for the measure's last note whatever its pitch.
        if (!notes_.empty()) notes_.back().dotted = true;
        return true;
    }
    const std::optional<std::int64_t> number = BWWNumbers::integer(rest);
    if (number == 1 || number == 2) {
        // After notes an in-measure variant, before them a first- or second-time ending.
        if (!notes_.empty())
            variant_ = *number;
        else
            setEnding(*number, std::nullopt);
        return true;
    }
    if (!allDigits(rest)) return false;
    if (rest.size() >= 2) {
        // '24: the second ending, shared as "2 of 4". The part number is read
        // with a range check: a 30-digit one is no ending.
        const auto part = BWWNumbers::integer(rest.substr(1));
        if ((rest.front() == '1' || rest.front() == '2') && part && *part >= 1) {
            const std::string of = language_ == "en" ? " of " : " di ";
            setEnding(rest.front() - '0', std::string(1, rest.front()) + of + std::to_string(*part));
            return true;
        }
    }
    ignore(std::string(token) + Translations::translate(" (finale oltre la 2ª volta)", language_));
    return true;
}

void BWWReader::setEnding(std::int64_t number, std::optional<std::string> text) {
    ending_ = number;
    endingText_ = number != 0 ? std::move(text) : std::nullopt;
}

bool BWWReader::readTie(std::string_view token) {
    // ^tla, ^te, ...: the next note is tied to the one before. ^ts opens a tie
    // that the next ^te closes; that ^te then names no pitch.
    if (!token.starts_with("^t")) return false;
    if (token == "^ts") {
        tieOpen_ = true;
        notesInTie_ = 0;
        return true;
    }
    if (token == "^te" && tieOpen_) {
        tieOpen_ = false;
        return true;
    }
    if (!BWWTables::suffixPitch(token.substr(2))) return false;
    tie_ = true;
    return true;
}

bool BWWReader::readTriplet(std::string_view token) {
    if (token == "^3s") {
        tripletStart_ = notes_.size();
        return true;
    }
    if (token != "^3e") return false;
    const std::optional<std::size_t> start = std::exchange(tripletStart_, std::nullopt);
    if (!start || *start > notes_.size() || notes_.size() - *start != 3) {
        ignoreReason("terzina non valida (non tre note nella battuta)");
        return true;
    }
    const auto first = notes_.begin() + static_cast<std::ptrdiff_t>(*start);
    const bool alike = std::all_of(first, notes_.end(), [&](const Note& n) {
        return n.value == first->value && n.dotted == first->dotted;
    });
    if (!alike || rawValue(first->value) > rawValue(Value::quarter)) {
        ignoreReason("terzina non valida (valori diversi o più lunghi di una semiminima)");
        return true;
    }
    const Uuid group = Uuid::make();
    for (auto n = first; n != notes_.end(); ++n) n->triplet = group;
    return true;
}

bool BWWReader::readEmbellishment(std::string_view token) {
    if (!isLowerLetter(token.front())) return false;
    if (!std::all_of(token.begin(), token.end(), [](char c) { return isLowerLetter(c) || isDigit(c); }))
        return false;
    // Two in a row: the first is counted, the second waits for the next note.
    if (pendingEmbellishment_) ignore(std::move(*pendingEmbellishment_));
    pendingEmbellishment_ = std::string(token);
    return true;
}

}  // namespace skerrowin
