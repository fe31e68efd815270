/*
 * Pins how the interface language is picked from a stored setting and the preferred languages, and
 * how Italian source text becomes English through an exact-match table. The other cases name the
 * language in the call and so do not depend on one another; the last one works with the language
 * that the process settles once and then keeps.
 */
#include <gtest/gtest.h>

#include "model/Translations.h"

namespace skerrowin {
namespace {

struct LanguageCase {
    // Printed when the case fails. The inputs below hold the setting, nullopt for none, and then
    // the preferred languages, first choice first.
    const char* name;
    LanguageInputs inputs;
    const char* expected;
};

TEST(Translations, ChoosesTheLanguageFromSettingThenPreferredLanguages) {
    // A setting counts only when it is exactly "it" or "en". Otherwise the first preferred
    // language alone decides, by its first two letters in lower case, and whatever is not "it"
    // gives "en". So "de" with it-CH falls through to "it", while pt-BR followed by it-IT gives
    // "en", as the second entry is not consulted.
    const LanguageCase cases[] = {
        {"setting it", {"it", {"en-GB"}}, "it"},
        {"setting en", {"en", {"it-IT"}}, "en"},
        {"unsupported setting falls through", {"de", {"it-CH", "en"}}, "it"},
        {"setting compared exactly", {"EN", {"it-IT"}}, "it"},
        {"empty setting", {"", {"it"}}, "it"},
        {"no setting, no preferred languages", {std::nullopt, {}}, "en"},
        {"first preferred only", {std::nullopt, {"pt-BR", "it-IT"}}, "en"},
        {"lower-cased candidate", {std::nullopt, {"IT-it"}}, "it"},
        {"EN-us", {std::nullopt, {"EN-us"}}, "en"},
        {"fr-FR", {std::nullopt, {"fr-FR"}}, "en"},
        {"one-letter entry", {std::nullopt, {"i"}}, "en"},
        {"empty entry", {std::nullopt, {""}}, "en"},
        {"only the first two letters count", {std::nullopt, {"itx"}}, "it"},
    };
    for (const auto& c : cases) EXPECT_EQ(Translations::chooseLanguage(c.inputs), c.expected) << c.name;
}

// The 338 distinct texts that the windows quote, and the about window's five
// credit texts, the sentence before the font licence and the notice shown
// when the licence cannot be read; the status message for playing without
// an audio output and the save alert's texts for a tune that cannot be
// encoded and for one too large to open again.
TEST(Translations, TableHoldsEveryDistinctKey) { EXPECT_EQ(Translations::en().size(), 348u); }

TEST(Translations, KeysMatchExactly) {
    // Case, outer spaces, quotes, apostrophes, doubled percent signs and the ellipsis character
    // all belong to the key. A text that is not found comes back unchanged, so each near miss
    // expects itself: "Salva…" gives "Save…", but "Salva..." with three full stops stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Senza titolo", "Untitled"},
        {"senza titolo", "senza titolo"},
        {"Senza titolo ", "Senza titolo "},
        {" Senza titolo", " Senza titolo"},
        {" su ", " on "},
        {"su", "su"},
        {"Vuoi salvare le modifiche a “%@”?", "Do you want to save the changes to “%@”?"},
        {"Vuoi salvare le modifiche a \"%@\"?", "Vuoi salvare le modifiche a \"%@\"?"},
        {"Dimensione della notazione (%lld%%)", "Notation size (%lld%%)"},
        {"Dimensione della notazione (%lld%)", "Dimensione della notazione (%lld%)"},
        {"Non c'è spazio nella battuta", "There is no room in the measure"},
        {"Non c'e spazio nella battuta", "Non c'e spazio nella battuta"},
        {"Salva…", "Save…"},
        {"Salva...", "Salva..."},
        {"", ""},
    };
    for (const auto& [italian, english] : cases)
        EXPECT_EQ(Translations::translate(italian, "en"), english) << italian;
}

TEST(Translations, RepeatedKeyTakesTheLaterPair) {
    // A table filled by plain insertion, which keeps the first pair of a key, would give the
    // earlier wording here.
    EXPECT_EQ(Translations::translate(
                  "Passando il mouse sulle icone della ToolBar comparirà un suggerimento.", "en"),
              "Hovering over the toolbar icons shows a tooltip.");
}

TEST(Translations, ItalianLeavesEveryTextUnchanged) {
    for (const char* text : {"Senza titolo", " su ", "Marcia", "no such key"})
        EXPECT_EQ(Translations::translate(text, "it"), text);
}

TEST(Translations, EnglishTranslatesEveryKeyOfTheTable) {
    for (const auto& [italian, english] : Translations::en()) {
        EXPECT_EQ(Translations::translate(italian, "en"), english) << italian;
        // An empty key would give the empty text a translation, and an empty translation would
        // blank the text on screen.
        EXPECT_FALSE(italian.empty()) << english;
        EXPECT_FALSE(english.empty()) << italian;
    }
}

TEST(Translations, LanguageIsSettledOnceForTheProcess) {
    // Asking settles the language if nothing in this process has done so before, so either answer
    // is valid here.
    const std::string first = Translations::language();
    ASSERT_TRUE(first == "it" || first == "en");
    const std::string other = first == "it" ? "en" : "it";
    // Installed too late to count: if the process settled on "en", this source offers "it" and
    // must be ignored.
    Translations::setLanguageSource([other] { return LanguageInputs{other, {}}; });
    EXPECT_EQ(Translations::language(), first);
    EXPECT_EQ(Translations::translate("Senza titolo"), Translations::translate("Senza titolo", first));
    Translations::setLanguageSource({});
}

}  // namespace
}  // namespace skerrowin
