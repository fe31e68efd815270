/*
 * Builds the entries of the notation-size and text submenus as plain values, and applies the one
 * chosen to a store. notation() and text() mark the current entries from the store's zoom or the
 * active text style. choose() then needs only the entry itself: its kind selects the store call,
 * and its font, value or checked flag supplies the argument. An entry therefore carries the state
 * from when it was built, not the state when it is chosen.
 */
#include "app/CommandChoices.h"

#include <cmath>
#include <limits>

#include "model/Translations.h"
#include "store/ScoreStore.h"

namespace skerrowin::CommandChoices {

namespace {

using Kind = MenuChoice::Kind;

MenuChoice choice(Kind kind, std::string label, bool current, std::string font = {}, double value = 0) {
    // The mark goes into the label alone; font and value stay as given, since choose() passes
    // those to the store.
    if (current) label = std::string(checkMark) + label;
    return {kind, std::move(label), current, std::move(font), value};
}

// Fills a translated format: "%lld" takes the number, "%%" is a per-cent sign.
std::string filled(std::string format, const std::string& number) {
    // Replaces the first placeholder of each sort and leaves a text without them unchanged. With
    // the number 85, "(%lld%%)" becomes "(85%%)" and then "(85%)".
    if (const std::size_t at = format.find("%lld"); at != std::string::npos) format.replace(at, 4, number);
    if (const std::size_t at = format.find("%%"); at != std::string::npos) format.replace(at, 2, 1, '%');
    return format;
}

std::string numberOrDash(std::optional<long long> number) {
    return number ? std::to_string(*number) : std::string("–");
}

// The whole points of a text size, the fraction cut off; nothing for a size
// no whole number holds.
std::optional<long long> wholePoints(double size) {
    // As a double the largest long long rounds up to 2^63, one more than the type holds, so a size
    // equal to the limit is refused too. Casting such a value would be undefined behaviour.
    constexpr double limit = static_cast<double>(std::numeric_limits<long long>::max());
    if (!std::isfinite(size) || std::abs(size) >= limit) return std::nullopt;
    return static_cast<long long>(std::trunc(size));
}

std::optional<int> currentPercent(const ScoreStore* store) {
    // No store counts as 100, which checks the standard entry; a store whose zoom has no usable
    // percentage gives nothing, which checks none.
    return store != nullptr ? notationPercent(store->score().zoom) : 100;
}

}  // namespace

const std::vector<int>& textSizes() {
    static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 48};
    return sizes;
}

const std::vector<int>& notationSizes() {
    static const std::vector<int> sizes{100, 95, 90, 85, 80, 75, 70, 60, 50};
    return sizes;
}

std::optional<int> notationPercent(double zoom) {
    const double percent = zoom / Score::standardZoom * 100;
    // A document may hold any zoom; only a representable one is rounded.
    if (!std::isfinite(percent) || std::abs(percent) > 1e6) return std::nullopt;
    // The bound of a million above keeps this cast within int. Rounding also absorbs small
    // floating-point errors, so 84.9999 still matches the 85 entry.
    return static_cast<int>(std::round(percent));
}

double zoomOf(int percent) { return percent * Score::standardZoom / 100; }

std::vector<MenuChoice> notation(const ScoreStore* store, std::string_view language) {
    const std::optional<int> current = currentPercent(store);
    std::vector<MenuChoice> choices;
    for (const int percent : notationSizes()) {
        std::string label = percent == 100 ? Translations::translate("100% (standard)", language)
                                           : std::to_string(percent) + "%";
        // An empty `current` equals no number. A zoom between the listed sizes, say 87, also
        // leaves every entry unchecked, though notationHelp() still shows 87.
        choices.push_back(choice(Kind::zoom, std::move(label), current == percent, {}, zoomOf(percent)));
    }
    return choices;
}

std::string notationHelp(const ScoreStore* store, std::string_view language) {
    const std::optional<int> current = currentPercent(store);
    return filled(Translations::translate("Dimensione della notazione (%lld%%)", language),
                  numberOrDash(current ? std::optional<long long>(*current) : std::nullopt));
}

std::vector<MenuChoice> text(const std::optional<ActiveTextStyle>& style, const std::vector<QString>& fonts,
                             std::string_view language) {
    std::vector<MenuChoice> choices;
    // A style without a font means the system font. With no style at all this entry stays
    // unchecked as well.
    choices.push_back(
        choice(Kind::systemFont, Translations::translate("Sistema", language), style && !style->font));
    // A default MenuChoice is a divider.
    choices.push_back({});
    for (const QString& family : fonts) {
        std::string name = family.toStdString();
        const bool current = style && style->font == name;
        // The name is passed twice: the first copy is the label and may gain the check mark, the
        // second is the plain family for setTextFont().
        choices.push_back(choice(Kind::font, name, current, name));
    }
    // The entries below read the style, so without one the list ends after the fonts.
    if (!style) return choices;
    choices.push_back({});
    choices.push_back(choice(Kind::bold, Translations::translate("Grassetto", language), style->bold));
    choices.push_back(choice(Kind::italic, Translations::translate("Corsivo", language), style->italic));
    // Both the title and the check marks use the whole points: a size of 12.5 shows 12 and checks
    // the 12 entry. Without a whole number the title shows a dash and no size is checked.
    const std::optional<long long> whole = wholePoints(style->size);
    choices.push_back(
        choice(Kind::sizes,
               filled(Translations::translate("Dimensione (%lld)", language), numberOrDash(whole)), false));
    for (const int size : textSizes())
        choices.push_back(choice(Kind::size, std::to_string(size), whole == size, {}, size));
    choices.push_back(
        choice(Kind::reset, Translations::translate("Ripristina stile e dimensione", language), false));
    return choices;
}

void choose(const MenuChoice& choice, ScoreStore& store) {
    // Every kind has its case and there is no default, so a new kind needs one here. Dividers and
    // the size title change nothing.
    switch (choice.kind) {
        case Kind::divider:
        case Kind::sizes:
            return;
        case Kind::systemFont:
            return store.setTextFont(std::nullopt);
        case Kind::font:
            return store.setTextFont(choice.font);
        case Kind::bold:
            // Passes the flag the entry showed, not the store's present one, so the toggle turns
            // what the user saw.
            return store.setTextStyle(TextStyleChanges::boldToggled(choice.checked));
        case Kind::italic:
            return store.setTextStyle(TextStyleChanges::italicToggled(choice.checked));
        case Kind::size:
            return store.setTextStyle(TextStyleChanges::size(choice.value));
        case Kind::reset:
            return store.setTextStyle(TextStyleChanges::reset());
        case Kind::zoom:
            return store.setZoom(choice.value);
    }
}

}  // namespace skerrowin::CommandChoices
