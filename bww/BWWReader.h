#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bww/BWWImporter.h"

namespace skerrowin {

// The state of one parse of a BWW text: fed line by line, then finished once.
// Every rule reads its numbers with range checks and keeps no reference into
// the text, so any bytes (NUL, binary garbage, megabyte lines) are safe, and
// each line costs time linear in its length.
class BWWReader {
public:
    explicit BWWReader(std::string_view language);

    // Handles one line (without its line break) by the first line rule that applies.
    void readLine(std::string_view line);
    // Finishes the tune under construction and hands over the result.
    BWWResult finish();

private:
    struct HeaderTexts {
        std::string title;
        std::string tuneType;
        std::string composer;
    };

    // Line rules (BWWReader.cpp).
    void readHeader(std::string_view line);
    void readTempo(std::string_view number);
    void readMusic(std::string_view line);
    void ignore(std::string text);
    void ignoreReason(std::string_view italian);
    bool tuneHasContent() const { return !measures_.empty() || !notes_.empty(); }
    void holdHeaders();

    // Token rules (BWWTokens.cpp), each true when it took the token; a token
    // is never empty.
    void readToken(std::string_view token);
    bool readTimeSignature(std::string_view token);
    void startTune(std::int64_t numerator, std::int64_t denominator);
    bool readBarline(std::string_view token);
    bool readNote(std::string_view token);
    void addNote(Note note);
    void tieToNoteBefore(Pitch pitch);
    bool readApostrophe(std::string_view token);
    bool readTie(std::string_view token);
    bool readTriplet(std::string_view token);
    bool readEmbellishment(std::string_view token);
    void setEnding(std::int64_t number, std::optional<std::string> text);

    // Measures (BWWMeasures.cpp).
    void finishMeasure(bool repeatEnd, std::optional<Barline> barline);

    // Tunes (BWWTuneFinishing.cpp).
    void finishTune();
    Score makeScore();
    void markPickups(Score& score) const;
    void checkBirls(Score& score);

    std::string language_;
    BWWResult result_;

    HeaderTexts headers_;
    // The header texts in force when the tune under construction got its first note or measure.
    std::optional<HeaderTexts> tuneHeaders_;

    std::int64_t numerator_ = 0;  // the time signature in force; 0: none yet
    std::int64_t denominator_ = 0;
    std::int64_t lastNumerator_ = 0;  // the last one a time-signature token set
    std::int64_t lastDenominator_ = 0;
    std::optional<double> tempo_;  // of the tune under construction
    std::optional<double> lastTempo_;

    std::vector<Measure> measures_;  // of the tune under construction
    std::vector<Note> notes_;        // of the measure under construction
    bool repeatStart_ = false;
    bool partStart_ = false;
    std::set<std::size_t> partStarts_;  // indices into measures_

    std::int64_t ending_ = 0;
    std::optional<std::string> endingText_;  // for the ending's first measure
    bool endingStops_ = false;
    std::int64_t variant_ = 0;

    std::optional<std::string> pendingEmbellishment_;
    bool tie_ = false;  // the next note is tied to the note before it
    // A tie written as ^ts ... ^te: open, and how many notes it holds so far.
    bool tieOpen_ = false;
    std::int64_t notesInTie_ = 0;
    std::optional<std::size_t> tripletStart_;  // index into notes_

    std::int64_t tuneCount_ = 0;
};

}  // namespace skerrowin
