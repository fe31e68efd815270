#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

// The about window's texts, in Italian (translated when shown), and which of
// them its panel shows.
namespace skerrowin::AboutTexts {

struct Credit {
    std::string_view title;
    std::string_view text;
};

// The five credits in display order: music notation, playback sound,
// interface and system, BWW import, icon; each names what the application
// uses and under which licence.
const std::array<Credit, 5>& credits();

// The sentence above the music font's licence.
inline constexpr std::string_view licenseIntro =
    "Il font musicale Bravura è distribuito con l'applicazione secondo la licenza che segue.";
// Shown in place of the licence text when its file cannot be read.
inline constexpr std::string_view builtInNotice =
    "Bravura © Steinberg Media Technologies GmbH, con il nome di font riservato «Bravura». Il font è "
    "distribuito secondo la SIL Open Font License, versione 1.1.";

// Where the licence text travels inside the binary.
inline const QString licenseResource = QStringLiteral(":/licenses/Bravura-OFL.txt");

// The UTF-8 text of the file at `path`; the translated built-in notice when
// the file is missing, cannot be read or is not valid UTF-8.
QString licenseText(const QString& path = licenseResource);

}  // namespace skerrowin::AboutTexts

namespace skerrowin {

// Which text the about window's panel shows: none, the credits or the
// licence. Every new about window starts at none.
enum class AboutSection : std::uint8_t { none, credits, licenses };

// What the panel shows after the button of `pressed` is pressed: the same
// button twice hides its text again, the other one switches to its text.
AboutSection toggled(AboutSection shown, AboutSection pressed);

}  // namespace skerrowin
