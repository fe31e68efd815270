#pragma once

#include <string>

// The modes that read a document file. Each runs to its end on the calling
// (main) thread; unusable input ends it at once, with nothing printed or written.
namespace skerrowin::FileModes {

// Reads the document at `documentPath`, prints the measure index of every
// played note ("misure suonate:" and the list) and writes the tune as a PDF
// file at `pdfPath`, atomically. An unreadable or undecodable document ends
// the mode before anything is printed; a failed PDF write is dropped.
void scorePdf(const std::string& documentPath, const std::string& pdfPath);

}  // namespace skerrowin::FileModes
