#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skerrowin {

// What the language choice reads from the platform: the "language" setting
// and the user's preferred languages, most preferred first.
struct LanguageInputs {
    std::optional<std::string> languageSetting;
    std::vector<std::string> preferredLanguages;
};

// The interface language and the fixed Italian-to-English table. Every
// user-visible text is an Italian literal that doubles as the table key.
namespace Translations {

// Where the language choice reads its inputs; set once at start-up, before
// the first call to language(). Without one the inputs are empty ("en").
void setLanguageSource(std::function<LanguageInputs()> source);

// "it" or "en", settled on first use and fixed for the life of the process.
const std::string& language();
// Whether this thread is settling the language right now, inside the
// source's read of its inputs: a translation asked for meanwhile (Qt's own
// text for an error of that read) must leave its text as it stands, as
// language() cannot be asked again before it has answered.
bool settlingLanguage();
// The pure choice: the setting when supported, else the first preferred
// language's two letters when supported, else "en".
std::string chooseLanguage(const LanguageInputs& inputs);

// Italian text -> English text; a repeated key takes the later pair.
const std::unordered_map<std::string, std::string>& en();

// The English text under "en" when the table has it; otherwise the text.
std::string translate(std::string_view italian);
std::string translate(std::string_view italian, std::string_view language);

}  // namespace Translations

}  // namespace skerrowin
