// The five page texts: where they stand, how they are set, how wide they are.

#include "engraving/PageTexts.h"

#include <utility>

#include "model/Translations.h"

namespace skerrowin::PageTextFields {

namespace {

// One field's fixed key and placeholder, with the defaults that apply where the score's own style
// says nothing.
struct FieldInfo {
    std::string_view key;
    std::string_view placeholder;  // Italian
    int align;
    double size;
    bool bold;
    bool italic;
};

// The enum value is the row index, so the rows must stay in the order of PageTextField; a new
// field needs its row at the same position. The table is built once and the reference stays valid
// for the whole run.
const FieldInfo& info(PageTextField field) {
    static const FieldInfo table[] = {
        {"title", "Titolo", 0, 22, true, false},
        {"tuneType", "Tipo di brano", -1, 12, false, true},
        {"composer", "Autore", 1, 12, false, false},
        {"footerLeft", "Testo a sinistra", -1, 12, false, false},
        {"footerRight", "Testo a destra", 1, 12, false, false},
    };
    return table[static_cast<int>(field)];
}

// Gives null when the score holds no style for the field. Otherwise the pointer leads into the
// score's own map, so it must not be kept beyond a change to that entry.
const TextStyle* styleOf(PageTextField field, const Score& score) {
    const auto it = score.textStyles.find(std::string(key(field)));
    return it == score.textStyles.end() ? nullptr : &it->second;
}

}  // namespace

std::string_view key(PageTextField field) { return info(field).key; }

// Compares whole keys, case included: "footerLeft" is found, "FooterLeft" gives nullopt.
std::optional<PageTextField> fromKey(std::string_view k) {
    for (PageTextField field : all)
        if (key(field) == k) return field;
    return std::nullopt;
}

const std::string& text(PageTextField field, const Score& score) {
    switch (field) {
        case PageTextField::title:
            return score.title;
        case PageTextField::tuneType:
            return score.tuneType;
        case PageTextField::composer:
            return score.composer;
        case PageTextField::footerLeft:
            return score.footerLeft;
        case PageTextField::footerRight:
            return score.footerRight;
    }
    // Reached only by a value outside the five cases; a reference has to refer to something, so
    // the title stands in.
    return score.title;
}

std::string& text(PageTextField field, Score& score) {
    // as_const selects the read-only overload; without it this function would call itself without
    // end. Casting const away again is sound because the caller passed a score it may write to.
    return const_cast<std::string&>(text(field, std::as_const(score)));
}

std::string_view placeholder(PageTextField field) { return info(field).placeholder; }

Anchor anchor(PageTextField field, double width, double pageHeight, const Score& score) {
    Anchor a;
    switch (field) {
        case PageTextField::title:
            a = {width * 0.5, 22, 0};
            break;
        case PageTextField::tuneType:
            a = {20, 52, -1};
            break;
        case PageTextField::composer:
            a = {width - 20, 52, 1};
            break;
        case PageTextField::footerLeft:
            a = {20, pageHeight - 10, -1};
            break;
        case PageTextField::footerRight:
            a = {width - 20, pageHeight - 10, 1};
            break;
    }
    // The stored offset moves the anchor but leaves the alignment alone. With width 595, a
    // composer offset of -10, 4 moves the anchor from 575, 52 to 565, 56, and the text still ends
    // there.
    if (const auto it = score.textOffsets.find(std::string(key(field))); it != score.textOffsets.end()) {
        a.x += it->second.width;
        a.y += it->second.height;
    }
    return a;
}

// Each property falls back on its own: a style that sets only bold still takes its size from the
// table.
double size(PageTextField field, const Score& score) {
    const TextStyle* style = styleOf(field, score);
    return style && style->size ? *style->size : info(field).size;
}

// Tests whether bold is set, not whether it is true, so a stored false wins over the title's bold
// default.
bool isBold(PageTextField field, const Score& score) {
    const TextStyle* style = styleOf(field, score);
    return style && style->bold ? *style->bold : info(field).bold;
}

// As with bold, a stored false turns off the tune type's default italic.
bool isItalic(PageTextField field, const Score& score) {
    const TextStyle* style = styleOf(field, score);
    return style && style->italic ? *style->italic : info(field).italic;
}

// pointSize replaces only the size; family, bold and italic still come from the score. Without an
// entry in textFonts the family stays unset, and TextMetrics::font chooses the font.
QFont font(PageTextField field, const Score& score, std::optional<double> pointSize) {
    std::optional<std::string> family;
    if (const auto it = score.textFonts.find(std::string(key(field))); it != score.textFonts.end())
        family = it->second;
    return TextMetrics::font(family, pointSize.value_or(size(field, score)), isBold(field, score),
                             isItalic(field, score));
}

double textWidth(PageTextField field, const Score& score) {
    const std::string& shown = text(field, score);
    // Measures the same string that drawPageTexts shows for an empty field, so the width fits the
    // placeholder on the page.
    const QString measured =
        QString::fromStdString(shown.empty() ? Translations::translate(placeholder(field)) : shown);
    return TextMetrics::width(font(field, score), measured);
}

// Any page but 0 starts with an empty list, so with the footer off it has no fields at all.
// drawPageTexts paints in this order.
std::vector<PageTextField> onPage(std::int64_t page, const Score& score) {
    std::vector<PageTextField> fields;
    if (page == 0) fields = {PageTextField::title, PageTextField::tuneType, PageTextField::composer};
    if (score.footerEnabled) {
        fields.push_back(PageTextField::footerLeft);
        fields.push_back(PageTextField::footerRight);
    }
    return fields;
}

}  // namespace skerrowin::PageTextFields
