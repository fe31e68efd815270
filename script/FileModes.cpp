/*
 * Reads the document into a score, then prints the measures its notes are played from before
 * writing the PDF, so the list appears whether or not that write succeeds.
 */
#include "script/FileModes.h"

#include <optional>

#include "engraving/Exporter.h"
#include "script/ModeFiles.h"
#include "script/PlayedMeasures.h"
#include "script/Printing.h"

namespace skerrowin::FileModes {

void scorePdf(const std::string& documentPath, const std::string& pdfPath) {
    const std::optional<Score> score = ModeFiles::readDocument(documentPath);
    if (!score) return;

    Printing::print("misure suonate:", playedMeasureIndices(*score));
    ModeFiles::write(pdfPath, Exporter::pdfData(*score));
}

}  // namespace skerrowin::FileModes
