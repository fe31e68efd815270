#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skerrowin {

// A 128-bit identifier of notes, measures, free texts and triplet groups.
// Written as 36 characters with upper-case hex digits, e.g.
// "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    // A fresh random (version 4) identifier.
    static Uuid make();
    // Parses the 8-4-4-4-12 form, either case; anything else gives nothing.
    static std::optional<Uuid> parse(std::string_view text);

    std::string string() const;

    bool operator==(const Uuid&) const = default;
    auto operator<=>(const Uuid&) const = default;
};

struct UuidHash {
    std::size_t operator()(const Uuid& id) const noexcept;
};

}  // namespace skerrowin
