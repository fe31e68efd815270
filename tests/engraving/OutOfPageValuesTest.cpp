// Documents may hold any finite number in any field. Whatever a field holds,
// the PDF (plain or inside print margins) is one a reader opens without a
// complaint; only the drawing limits the value, the document keeps it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PdfTools.h"
#include "engraving/Exporter.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

// Three measures, one a system: a gracenote, a first-time bracket, a
// second-time bracket over an in-measure variant, the page texts with their
// footers, and a free text.
Score tinyTune() {
    // The setters of realFields and integerFields reach into this score by fixed index, so its
    // shape is part of the test: three measures, at least two notes in the first, three in the
    // last, and one free text.
    Score score;
    score.title = "Tune";
    score.composer = "Composer";
    score.footerLeft = "Left";
    score.footerRight = "Right";
    score.measuresPerLine = 1;
    Note first(Pitch::lowA, Value::quarter, false, Ornament::graceG);
    Note second(Pitch::c, Value::quarter, false, Ornament::none);
    Note once(Pitch::d, Value::quarter, false, Ornament::none);
    // Variants 1 and 2 are two readings of the same place within one measure; here they sit in the
    // measure that also carries ending 2, so both kinds of alternative are laid out together.
    once.variant = 1;
    Note twice(Pitch::e, Value::quarter, false, Ornament::none);
    twice.variant = 2;
    score.measures = {Measure({first, second}), Measure({second, first}), Measure({first, once, twice})};
    score.measures[1].ending = 1;
    score.measures[1].repeatEnd = true;
    score.measures[2].ending = 2;
    score.freeTexts = {FreeText{Uuid::make(), 0, 100, 200, "Free", std::nullopt, TextStyle{}}};
    // A whole style with size 16 and bold is set first, so the "title size" case replaces one
    // member of a style that is otherwise in use.
    score.textStyles["title"] = TextStyle{16.0, true, std::nullopt};
    score.textOffsets["title"] = TextOffset{0, 0};
    score.textOffsets["footerRight"] = TextOffset{0, 0};
    // refreshContext runs until it returns false, so what the notes know of their neighbours has
    // settled. The tests write their extreme value after this, onto a settled score, and do not
    // refresh it again.
    while (score.refreshContext()) {
    }
    return score;
}

// The largest finite double: adding it to itself or multiplying it by more than 1 overflows to
// infinity, so a value that passes unlimited into the arithmetic shows up.
constexpr double maxDouble = std::numeric_limits<double>::max();
// Both powers of two are exact as doubles. 2^64 is one past the largest unsigned 64-bit integer,
// and 2^31 is one past the largest signed 32-bit one, so a plain cast to those types is out of
// range.
constexpr double twoTo64 = 18446744073709551616.0;
constexpr double twoTo31 = 2147483648.0;

// Both signs of each large bound, then 5e-324, the smallest positive double, whose reciprocal
// overflows, and 0, which breaks a division. Infinity and NaN are absent because documents hold
// finite numbers.
const std::vector<double> extremeReals{maxDouble, -maxDouble, twoTo64, -twoTo64,
                                       twoTo31,   -twoTo31,   5e-324,  0};

constexpr std::int64_t maxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minInt = std::numeric_limits<std::int64_t>::min();
// minInt has no positive counterpart, so negating it overflows. 2147483648 is just outside a
// 32-bit int while -2147483648 is its lowest value, and 0 tests divisors and counts.
const std::vector<std::int64_t> extremeIntegers{maxInt, minInt, 2147483648, -2147483648, 0};

// One number of the document: the name goes into the failure message, and set writes the value
// into the score it is given and touches nothing else.
struct Field {
    const char* name;
    std::function<void(Score&, double)> set;
};

// The indexes are not checked. Taking a measure, a note or the free text out of tinyTune means
// changing these setters too.
const std::vector<Field> realFields{
    {"systemGap", [](Score& s, double v) { s.systemGap = v; }},
    {"topOffset", [](Score& s, double v) { s.topOffset = v; }},
    {"zoom", [](Score& s, double v) { s.zoom = v; }},
    {"title offset x", [](Score& s, double v) { s.textOffsets["title"].width = v; }},
    {"title offset y", [](Score& s, double v) { s.textOffsets["title"].height = v; }},
    {"right footer offset x", [](Score& s, double v) { s.textOffsets["footerRight"].width = v; }},
    {"right footer offset y", [](Score& s, double v) { s.textOffsets["footerRight"].height = v; }},
    {"title size", [](Score& s, double v) { s.textStyles["title"].size = v; }},
    {"free text x", [](Score& s, double v) { s.freeTexts[0].x = v; }},
    {"free text y", [](Score& s, double v) { s.freeTexts[0].y = v; }},
    {"free text size", [](Score& s, double v) { s.freeTexts[0].style.size = v; }},
    {"note dx", [](Score& s, double v) { s.measures[0].notes[1].dx = v; }},
    {"ending lift", [](Score& s, double v) { s.measures[1].endingLift = v; }},
    {"tail lift", [](Score& s, double v) { s.measures[2].tailLift = v; }},
};

const std::vector<std::pair<const char*, std::function<void(Score&, std::int64_t)>>> integerFields{
    {"timeNumerator", [](Score& s, std::int64_t v) { s.timeNumerator = v; }},
    {"timeDenominator", [](Score& s, std::int64_t v) { s.timeDenominator = v; }},
    {"measuresPerLine", [](Score& s, std::int64_t v) { s.measuresPerLine = v; }},
    {"free text page", [](Score& s, std::int64_t v) { s.freeTexts[0].page = v; }},
    {"ending number", [](Score& s, std::int64_t v) { s.measures[1].ending = v; }},
    {"pickup length", [](Score& s, std::int64_t v) { s.measures[0].pickup = v; }},
    {"note variant", [](Score& s, std::int64_t v) { s.measures[2].notes[1].variant = v; }},
};

// Empty when the PDF is made and poppler reads every page of it in silence.
std::string complaintsAbout(const QByteArray& pdf, const QString& file, const std::string& what) {
    // The header is tested first, since without it there is nothing for the PDF tools to read.
    if (!pdf.startsWith("%PDF")) return what + ": no PDF made";
    const QString path = writeScratch(pdf, file);
    const QString complaints = pdfComplaints(path);
    if (pdfInfo(path).pages < 1) return what + ": no page: " + complaints.toStdString();
    // At most 300 characters of the complaint are kept, so one badly broken file does not bury the
    // other cases.
    return complaints.isEmpty() ? std::string() : what + ": " + complaints.left(300).toStdString();
}

TEST(OutOfPageValues, EveryNumberOfTheDocumentGivesASoundPdf) {
    // Failures are gathered and reported at the end, so a single run names every field and value
    // that breaks: 14 real fields by 8 values and 7 integer fields by 5, 147 documents in all.
    std::vector<std::string> broken;
    const auto check = [&](const Score& score, const std::string& what) {
        const std::string complaint =
            complaintsAbout(Exporter::pdfData(score), QStringLiteral("out-of-page.pdf"), what);
        if (!complaint.empty()) broken.push_back(complaint);
    };
    for (const Field& field : realFields)
        for (double value : extremeReals) {
            // A new score for each value keeps one extreme from mixing with the next, so a failure
            // points to a single field.
            Score score = tinyTune();
            field.set(score, value);
            // Seventeen significant digits identify a double exactly, so the value in the message
            // can be typed back in to repeat the case.
            check(score, std::string(field.name) + " = " + QString::number(value, 'g', 17).toStdString());
        }
    for (const auto& [name, set] : integerFields)
        for (std::int64_t value : extremeIntegers) {
            Score score = tinyTune();
            set(score, value);
            check(score, std::string(name) + " = " + std::to_string(value));
        }
    for (const std::string& b : broken) ADD_FAILURE() << b;
}

TEST(OutOfPageValues, EveryPrintMarginGivesASoundPdf) {
    const std::vector<std::pair<const char*, double PrintMargins::*>> margins{
        {"left", &PrintMargins::left},
        {"right", &PrintMargins::right},
        {"top", &PrintMargins::top},
        {"bottom", &PrintMargins::bottom}};
    std::vector<std::string> broken;
    for (const auto& [name, margin] : margins)
        for (double value : extremeReals) {
            // The other three margins keep their defaults; the pointer to member picks the one
            // that turns extreme.
            PrintMargins m;
            m.*margin = value;
            const std::string what =
                std::string(name) + " margin = " + QString::number(value, 'g', 17).toStdString();
            const std::string complaint = complaintsAbout(Exporter::marginedPDF(tinyTune(), m),
                                                          QStringLiteral("out-of-page-margins.pdf"), what);
            if (!complaint.empty()) broken.push_back(complaint);
        }
    for (const std::string& b : broken) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace skerrowin
