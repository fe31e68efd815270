#pragma once

#include <string_view>
#include <vector>

// The fixed texts of the help and what's-new windows, stored in Italian and
// translated when shown (Translations::translate).
namespace skerrowin::GuideTexts {

// One titled block of the user guide.
struct Section {
    std::string_view title;
    std::vector<std::string_view> lines;
};

// One release of the what's-new window.
struct Release {
    std::string_view version;  // shown through the format "Versione %@"
    std::vector<std::string_view> notes;
};

// The user guide's nine sections, in display order.
const std::vector<Section>& helpSections();
// The three releases, newest first.
const std::vector<Release>& releases();

}  // namespace skerrowin::GuideTexts
