/*
 * Holds the credits, loads the licence text with a notice to fall back on, and works out which
 * section a button press leads to. The texts stay in Italian here, except that the notice is
 * translated as it is returned.
 */
#include "ui/dialogs/AboutTexts.h"

#include <QFile>
#include <QStringDecoder>

#include "model/Translations.h"

namespace skerrowin {

const std::array<AboutTexts::Credit, 5>& AboutTexts::credits() {
    static const std::array<Credit, 5> list{{
        {"Notazione musicale",
         "Teste delle note, chiave, cifre del tempo e code sono disegnate con il font Bravura (SIL Open Font "
         "License 1.1), basato sullo standard SMuFL (Standard Music Font Layout)."},
        {"Suono del Playback",
         "Il suono del chanter e dei bordoni è generato dall'applicazione stessa per sintesi additiva (una "
         "somma di armonici), senza campioni registrati né librerie di suoni; l'uscita audio passa per la "
         "libreria PortAudio (licenza MIT). L'intonazione è fissata a 470 Hz."},
        {"Interfaccia e sistema",
         "Finestre, disegno delle pagine, PDF e stampa usano Qt 6 (GNU LGPL versione 3); i documenti sono "
         "letti e scritti in JSON con la libreria nlohmann/json (licenza MIT)."},
        {"Importazione dei file BWW", "Il lettore dei file BWW è stato scritto per questa applicazione."},
        {"Icona", "L'icona, una cornamusa con la sacca in tartan, è disegnata dall'applicazione stessa."},
    }};
    return list;
}

QString AboutTexts::licenseText(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Storing a QString runs the decoding at once. With auto it would be put off, and
        // hasError() below would be asked too early.
        const QString text = utf8(bytes);
        // readAll() may return only part of the file when reading fails, so the file's error is
        // checked too.
        if (!utf8.hasError() && file.error() == QFileDevice::NoError) return text;
    }
    return QString::fromStdString(Translations::translate(builtInNotice));
}

AboutSection toggled(AboutSection shown, AboutSection pressed) {
    // With credits shown, pressing credits gives none and pressing licenses gives licenses.
    return shown == pressed ? AboutSection::none : pressed;
}

}  // namespace skerrowin
