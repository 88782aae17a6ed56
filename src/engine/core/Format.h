#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace hexfief {

/// One argument of `Format`.
struct FormatArg {
    FormatArg(std::integral auto number) : value(int64_t(number)) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(NamedEnum auto named) : value(EnumName(named)) {}
    /// "(1, 2, 0)"
    FormatArg(Vec3i cell);

    std::variant<int64_t, float, double, std::string> value;
};

std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args);

/// The formatter for all text a player sees; it knows no locale. `{0}` takes the first argument, a float in its
/// shortest form. `{0:D2}` or `{0:00}` pads with zeros, `{0:F1}` fixes the decimals, `{0:N0}` also groups thousands;
/// halves round away from zero. `{{` and `}}` are braces, and a field without an argument is left as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, {FormatArg(args)...});
}

/// `ToText(1234, "N0")` is "1,234".
std::string ToText(const FormatArg& arg, std::string_view style = {});

/// A sign and surrounding blanks are allowed; anything else, or overflow, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ToLower(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// FNV-1a: the same in every run and on every machine.
constexpr uint64_t Hash(std::string_view bytes, uint64_t hash = 14695981039346656037ull) {
    for (const char c : bytes) hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    return hash;
}

}  // namespace hexfief
