#pragma once

#include <QByteArray>
#include <QString>

#include "engraving/ExportDialogs.h"
#include "engraving/PrintMargins.h"
#include "model/Score.h"

namespace skerrowin {

// PDF output and printing: A4 pages (595 x 842 points, 842 x 595 landscape),
// one per page of the layout, drawn by ScoreRenderer in black without editing
// marks. Main thread; each call lays the tune out afresh.
namespace Exporter {

// The bytes of a complete PDF document; empty when it cannot be produced.
QByteArray pdfData(const Score& score);

// As pdfData, each page shrunk uniformly and centred into the margins of a
// page of the same size (PrintMargins::contentRect); empty on failure.
QByteArray marginedPDF(const Score& score, const PrintMargins& margins);

// The save panel's proposal (UserFiles::proposedName of the title).
QString proposedName(const Score& score);

// Asks for a file ("Esporta PDF") and writes pdfData to it with writePDF,
// ".pdf" added to a name that has another extension or none. Cancelling does
// nothing. A PDF that cannot be produced or written is
// reported with the alert "Impossibile salvare il PDF"; no file is written.
void savePDF(const Score& score, ExportDialogs& dialogs);

// Writes `data` to `path` with UserFiles::writeAtomically. A failed write is
// reported with the alert "Impossibile salvare il PDF" and the system's
// reason; empty bytes (no PDF) are reported without one and never written.
void writePDF(const QByteArray& data, const QString& path, ExportDialogs& dialogs);

// Prints the tune with the margins stored in `settings` on the printer the
// dialogs give, full page, each page shrunk into the margins. Nothing happens
// when the user cancels; nothing is reported.
void print(const Score& score, ExportDialogs& dialogs, const PrintMarginSettings& settings);

}  // namespace Exporter

}  // namespace skerrowin
