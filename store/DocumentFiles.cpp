// Opening, importing, creating, discarding and saving documents.
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engraving/UserFiles.h"
#include "model/ScoreCoding.h"
#include "model/Translations.h"
#include "store/DocumentType.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

QString translated(const char* italian) { return QString::fromStdString(Translations::translate(italian)); }

// 32nds per beat of the time signature: a half note over 2, a dotted
// quarter in compound time (6/8, 9/8, ...), else a quarter.
double beatUnits(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 2) return 16;
    if (denominator == 8 && numerator >= 6 && numerator % 3 == 0) return 12;
    return 8;
}

// A BWW tempo (quarter notes per minute) as beats per minute, rounded, halves
// away from zero; nothing unless both are positive finite numbers, so that
// playing never divides by zero or turns NaN into an integer.
std::optional<double> importedTempo(std::optional<double> quarters, const Score& score) {
    if (!quarters || !std::isfinite(*quarters) || *quarters <= 0) return std::nullopt;
    const double beats = std::round(*quarters * 8 / beatUnits(score.timeNumerator, score.timeDenominator));
    if (!std::isfinite(beats) || beats <= 0) return std::nullopt;
    return beats;
}

// Writes `data`, the file encoding of a tune, to `path`; nothing on success,
// otherwise why not, any file there left as it was. A tune that could not be
// encoded, or whose file Open would refuse as over the read cap, is never
// written: the save fails and the tune stays open and changed.
std::optional<QString> saveDocument(const std::optional<QByteArray>& data, const QString& path) {
    // Our own words, never the encoder's.
    if (!data) return translated("Il brano contiene un valore non valido.");
    if (!UserFiles::withinReadCap(data->size()))
        return translated("Il brano è troppo grande: il suo file non si potrebbe riaprire.");
    return UserFiles::writeAtomically(path, *data);
}

}  // namespace

std::string trimSpacesAndTabs(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool ScoreStore::load(const QString& path) {
    const std::optional<QByteArray> bytes = UserFiles::readWhole(path);
    if (!bytes) return false;
    Coded<Score> decoded = ScoreCoding::decodeScoreText(UserFiles::view(*bytes));
    if (!decoded) return false;

    stop();
    fileURL_ = path;
    score = std::move(*decoded.value);
    hasScore = true;
    input.selectedMeasures = {};
    input.selection = std::nullopt;
    undoStack_.clear();
    savedData = encoded();
    // The footers show; the recorded bytes keep the file's value, so such a
    // document opens as changed.
    if (!score().footerEnabled) {
        Score shown = score();
        shown.footerEnabled = true;
        score = std::move(shown);
    }
    return true;
}

void ScoreStore::adoptScore(Score adopted) {
    stop();
    fileURL_.reset();
    score = std::move(adopted);
    hasScore = true;
    input.selectedMeasures = {};
    input.selection = std::nullopt;
    undoStack_.clear();
    savedData = std::nullopt;
}

void ScoreStore::loadImported(BWWTune tune) {
    adoptScore(std::move(tune.score));
    if (const std::optional<double> beats = importedTempo(tune.tempo, score())) playback.tempo = *beats;
}

void ScoreStore::startNewScore(const NewTuneSetup& setup) {
    stop();
    score = TuneTemplates::makeScore(setup.tune, setup.landscape, setup.time, setup.measureCount());
    // One assignment per text, in this order.
    const auto setText = [this](std::string Score::*field, const std::string& typed) {
        Score named = score();
        named.*field = trimSpacesAndTabs(typed);
        score = std::move(named);
    };
    setText(&Score::title, setup.title);
    setText(&Score::composer, setup.composer);
    setText(&Score::footerLeft, setup.footerLeft);
    setText(&Score::footerRight, setup.footerRight);
    undoStack_.clear();
    input.selection = std::nullopt;
    input.selectedMeasures = {};
    hasScore = true;
    fileURL_.reset();
    savedData = encoded();
}

void ScoreStore::discardScore() {
    stop();
    score = Score();
    undoStack_.clear();
    input.selection = std::nullopt;
    input.selectedMeasures = {};
    input.dragRect = std::nullopt;
    savedData = std::nullopt;
    fileURL_.reset();
    hasScore = false;
}

bool ScoreStore::isDirty() const {
    if (!hasScore()) return false;
    return encoded() != savedData();
}

std::optional<QByteArray> ScoreStore::fileData() const {
    const Coded<std::string> text = ScoreCoding::encodeScoreText(score(), true);
    if (!text) return std::nullopt;
    return QByteArray::fromStdString(*text.value);
}

bool ScoreStore::writeToCurrentFile() {
    if (!fileURL_ || saveDocument(fileData(), *fileURL_)) return false;
    savedData = encoded();
    return true;
}

bool ScoreStore::runSavePanel() {
    std::optional<QString> folder;
    if (fileURL_) folder = QFileInfo(*fileURL_).absolutePath();
    const std::optional<QString> chosen = services_.dialogs->chooseSavePath(
        *this, translated("Salva"), UserFiles::proposedName(score().title), folder);
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = UserFiles::withExtension(*chosen, DocumentType::suffix);

    // A score that cannot be encoded (a real that is not finite) or would not
    // open again is a failed save too, never a silent one.
    if (const std::optional<QString> reason = saveDocument(fileData(), path)) {
        services_.dialogs->showAlert(*this, translated("Impossibile salvare il brano"), *reason);
        return false;
    }
    fileURL_ = path;
    savedData = encoded();
    return true;
}

}  // namespace skerrowin
