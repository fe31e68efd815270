// BWWImporter::parse: cutting the text into lines and the line rules.

#include "bww/BWWReader.h"

#include "bww/BWWNumbers.h"
#include "model/Translations.h"

namespace skerrowin {

namespace {

// The length of the line break at `at`, 0 when there is none: LF, VT, FF,
// CR, and the UTF-8 forms of NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR.
// A CR LF pair is two breaks, with an empty line between them.
std::size_t lineBreakAt(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == '\n' || c == '\v' || c == '\f' || c == '\r') return 1;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\x85")) return 2;
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) return 3;
    return 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

namespace BWWImporter {

BWWResult parse(std::string_view text) { return parse(text, Translations::language()); }

BWWResult parse(std::string_view text, std::string_view language) {
    BWWReader reader(language);
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = lineBreakAt(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        reader.readLine(text.substr(start, at - start));
        at += length;
        start = at;
    }
    reader.readLine(text.substr(start));
    return reader.finish();
}

}  // namespace BWWImporter

BWWReader::BWWReader(std::string_view language) : language_(language) {}

void BWWReader::readLine(std::string_view line) {
    line = trimmed(line);
    if (line.empty()) return;
    if (line.starts_with("Bagpipe Music Writer") || line.starts_with("Bagpipe Reader")) return;
    if (line.starts_with('"')) return readHeader(line);
    if (line.starts_with("TuneTempo,")) return readTempo(line.substr(10));
    if (line.find(",(") != std::string_view::npos && !line.starts_with('&')) return;
    readMusic(line);
}

void BWWReader::readHeader(std::string_view line) {
    // "Cullen Bay",(T,L,0,0,Times New Roman,16,700,...): the text between the
    // opening quote and the first `",(`, and the letter after the bracket. A
    // line whose text is empty there (it begins `",(`) or that stops at the
    // bracket sets nothing.
    const std::size_t close = line.find("\",(");
    if (close == std::string_view::npos || close == 0 || close + 3 >= line.size()) return;
    std::string text(line.substr(1, close - 1));
    switch (line[close + 3]) {
        case 'T':
            headers_.title = std::move(text);
            break;
        case 'Y':
            headers_.tuneType = std::move(text);
            break;
        case 'M':
            headers_.composer = std::move(text);
            break;
        default:
            break;
    }
}

void BWWReader::readTempo(std::string_view number) {
    // A tempo of 0 or below would stop playback from advancing: such a line
    // counts as no tempo, like one that is not a number at all.
    const std::optional<double> tempo = BWWNumbers::finiteReal(number);
    if (!tempo || *tempo <= 0) return;
    lastTempo_ = tempo;
    if (!tuneHasContent()) tempo_ = tempo;
}

void BWWReader::readMusic(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !isBlank(line[at])) ++at;
        if (at > start) readToken(line.substr(start, at - start));
    }
}

void BWWReader::ignore(std::string text) {
    if (!text.empty()) ++result_.ignored[std::move(text)];
}

void BWWReader::ignoreReason(std::string_view italian) {
    ignore(Translations::translate(italian, language_));
}

void BWWReader::holdHeaders() {
    if (!tuneHeaders_) tuneHeaders_ = headers_;
}

BWWResult BWWReader::finish() {
    finishTune();
    // A pending embellishment or tie with no note after it is dropped uncounted.
    return std::move(result_);
}

}  // namespace skerrowin
