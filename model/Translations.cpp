#include "model/Translations.h"

#include <algorithm>
#include <cstddef>

extern const unsigned char skerrowinTranslationTable[];
extern const std::size_t skerrowinTranslationTableSize;

namespace skerrowin::Translations {

namespace {

constexpr std::string_view supportedLanguages[] = {"it", "en"};

bool isSupported(std::string_view code) {
    return std::find(std::begin(supportedLanguages), std::end(supportedLanguages), code) !=
           std::end(supportedLanguages);
}

std::function<LanguageInputs()>& languageSource() {
    static std::function<LanguageInputs()> source;
    return source;
}

thread_local bool settling = false;

// Marks this thread as settling the language while the source is read.
struct Settling {
    Settling() { settling = true; }
    ~Settling() { settling = false; }
    Settling(const Settling&) = delete;
    Settling& operator=(const Settling&) = delete;
};

LanguageInputs readInputs() {
    const auto& source = languageSource();
    if (!source) return {};
    const Settling mark;
    return source();
}

// The table file: one pair a line, Italian and English separated by a tab.
// Keys keep their spaces: " su " is a key of its own.
std::unordered_map<std::string, std::string> parseTable(std::string_view text) {
    std::unordered_map<std::string, std::string> table;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        table.insert_or_assign(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    return table;
}

}  // namespace

void setLanguageSource(std::function<LanguageInputs()> source) { languageSource() = std::move(source); }

std::string chooseLanguage(const LanguageInputs& inputs) {
    if (inputs.languageSetting && isSupported(*inputs.languageSetting)) return *inputs.languageSetting;
    std::string candidate = "en";
    if (!inputs.preferredLanguages.empty()) {
        candidate = inputs.preferredLanguages.front().substr(0, 2);
        // ASCII only: std::tolower would follow the process locale.
        for (char& c : candidate)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return isSupported(candidate) ? candidate : "en";
}

bool settlingLanguage() { return settling; }

const std::string& language() {
    static const std::string chosen = chooseLanguage(readInputs());
    return chosen;
}

// Never destroyed: freeing it would only cost the process's exit time.
const std::unordered_map<std::string, std::string>& en() {
    static const auto& table = *new const auto(parseTable(std::string_view(
        reinterpret_cast<const char*>(skerrowinTranslationTable), skerrowinTranslationTableSize)));
    return table;
}

std::string translate(std::string_view italian, std::string_view lang) {
    if (lang == "en") {
        const auto& table = en();
        if (const auto found = table.find(std::string(italian)); found != table.end()) return found->second;
    }
    return std::string(italian);
}

std::string translate(std::string_view italian) { return translate(italian, language()); }

}  // namespace skerrowin::Translations
