#pragma once

#include <QString>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace skerrowin {

// The titles of the standard menu items (the File, Edit, View and Help menus
// themselves, quit, about, and the platform's usual entries) in Italian and
// English, and the walk that retitles a menu bar into the interface
// language. Items that have no Linux form (services, hiding, dictation,
// writing tools, emoji) are never made; their pairs stay in the table.
namespace StandardMenus {

// The product name that stands for "%@" in the table.
inline constexpr std::string_view applicationName = "Skerrowin";

// The pairs (Italian, English), in lookup order.
const std::vector<std::pair<std::string_view, std::string_view>>& pairs();

// The title `title` takes in `language`: the first pair whose Italian text,
// else whose English text, equals the title with `name` replaced by "%@",
// given in `language` with "%@" back to `name`. Nothing when no pair matches.
std::optional<QString> retitled(const QString& title, const QString& name, std::string_view language);

}  // namespace StandardMenus

}  // namespace skerrowin
