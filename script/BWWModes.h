#pragma once

#include <string>

#include "model/Score.h"

// The modes that read a BWW file. Each runs to its end on the calling (main)
// thread and reads the file in the interface language.
namespace skerrowin::BWWModes {

// Prints what the reader made of the file: for each tune its header line,
// measure lengths, endings, in-measure variants, the size of its playing
// order, ties and repeats; then the skipped items ("ignorati:"). An
// unreadable file reads as an empty text: only the "ignorati:" line.
void bwwTest(const std::string& bwwPath);

// Writes the file's first tune, as the store adopts it, as a PDF file at
// `pdfPath`, atomically; prints nothing. With `tieSame` every note is tied to
// a next note of the same pitch, which loses its embellishment. A file
// without tunes writes nothing; a failed write is dropped.
void bwwPdf(const std::string& bwwPath, const std::string& pdfPath, bool tieSame);

// The score with every note tied to a next note of the same pitch, across
// barlines too (measures in order, notes in stored order); each such next
// note loses its embellishment. What "--tie-same" does to the tune.
Score tieSamePitches(Score score);

}  // namespace skerrowin::BWWModes
