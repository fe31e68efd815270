#pragma once

#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How the command-line modes print. One print is one line: its items separated
// by single spaces, then a newline. Items: texts unchanged, integers in
// decimal, booleans "true"/"false", reals in their shortest round-trip form
// with at least one digit after the point (412.0, 0.5), enumeration values by
// their case names, lists as "[a, b]" with the texts inside them quoted,
// tables as ["key": value].
namespace skerrowin::Printing {

// The shortest decimal form that reads back as `value`, never in exponent
// form, with ".0" added to whole numbers; "nan", "inf" and "-inf" as they are.
std::string real(double value);

// `text` between double quotes, as texts stand inside printed lists.
std::string quoted(std::string_view text);

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
inline constexpr bool isText = std::is_convertible_v<const T&, std::string_view>;

// Enumerations print their case names: caseName() where the type has one,
// else rawValue() (the model's enumerations whose raw value is the case name).
template <typename E>
std::string_view enumName(E value) {
    if constexpr (requires { caseName(value); })
        return caseName(value);
    else
        return rawValue(value);
}
}  // namespace detail

template <typename T>
std::string item(const T& value);

template <typename T, typename A>
std::string list(const std::vector<T, A>& elements) {
    std::string out = "[";
    bool first = true;
    for (const auto& element : elements) {
        if (!first) out += ", ";
        first = false;
        if constexpr (detail::isText<T>)
            out += Printing::quoted(element);
        else
            out += item(element);
    }
    return out + "]";
}

// One item in its printed form. A template rather than overloads, so that a
// string literal is never taken for a boolean.
template <typename T>
std::string item(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(static_cast<std::int64_t>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return real(static_cast<double>(value));
    else if constexpr (std::is_enum_v<T>)
        return std::string(detail::enumName(value));
    else if constexpr (detail::IsVector<T>::value)
        return list(value);
    else {
        static_assert(detail::isText<T>, "no printed form for this type");
        return std::string(std::string_view(value));
    }
}

// A table as "[" entries joined by ", " "]", each its key in double quotes,
// ": " and its value's item, in key order; "[:]" when it is empty.
template <typename V>
std::string table(const std::map<std::string, V>& entries) {
    if (entries.empty()) return "[:]";
    std::string out = "[";
    bool first = true;
    for (const auto& [key, value] : entries) {
        if (!first) out += ", ";
        first = false;
        out += Printing::quoted(key) + ": " + item(value);
    }
    return out + "]";
}

// The items of one print joined by single spaces, without the newline. Empty
// items keep their separators: ("a:", "") gives "a: ".
template <typename... Items>
std::string line(const Items&... items) {
    std::string out;
    bool first = true;
    ((out += first ? "" : " ", out += item(items), first = false), ...);
    return out;
}

// Writes one print to `out` and flushes it, so that a line shows before a
// mode that goes on waiting.
template <typename... Items>
void printTo(std::ostream& out, const Items&... items) {
    out << line(items...) << '\n' << std::flush;
}

// One print to standard output.
template <typename... Items>
void print(const Items&... items) {
    printTo(std::cout, items...);
}

}  // namespace skerrowin::Printing
