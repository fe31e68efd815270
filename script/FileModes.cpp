#include "script/FileModes.h"

#include <optional>

#include "engraving/Exporter.h"
#include "model/ScoreCoding.h"
#include "script/ModeFiles.h"
#include "script/PlayedMeasures.h"
#include "script/Printing.h"

namespace skerrowin::FileModes {

void scorePdf(const std::string& documentPath, const std::string& pdfPath) {
    const std::optional<std::string> bytes = ModeFiles::read(documentPath);
    if (!bytes) return;
    const Coded<Score> score = ScoreCoding::decodeScoreText(*bytes);
    if (!score) return;

    Printing::print("misure suonate:", playedMeasureIndices(*score.value));
    ModeFiles::write(pdfPath, Exporter::pdfData(*score.value));
}

}  // namespace skerrowin::FileModes
