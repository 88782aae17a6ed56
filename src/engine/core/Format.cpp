/*
 * Turns patterns and arguments into text, and text back into numbers. `FormatArgs` copies the
 * pattern and hands each field it recognises to `ToText`, which writes a number in its shortest
 * decimal form and lets `Restyle` round, pad or group those digits. Field indices and style counts
 * are read with the same `ParseInt` that callers use. Nothing here keeps state between calls.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace hexfief {
namespace {

/// Decimal digits without an exponent, as few as tell the number from its neighbours.
template <class Number>
std::string ShortestText(Number number) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(number);
    } else {
        char buffer[400];
        // Fixed notation of a double takes fewer than 330 characters, even for the tiniest with
        // its long run of zeros, so 400 is enough.
        return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
    }
}

/// Rounds the decimal text rather than the binary value, so 0.35f is a half like any other.
std::string Restyle(std::string_view text, char style, size_t count) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Without a point the whole text is the integer part and the fraction starts out empty.
    const size_t point = std::min(text.find('.'), text.size());
    const size_t decimals = style == 'D' ? 0 : count;

    std::string fraction(text.substr(std::min(point + 1, text.size())));
    // Keeps one digit beyond those wanted, which alone decides the rounding; missing digits become
    // zeros.
    fraction.resize(decimals + 1, '0');
    // The point is left out so that a carry can run from the decimals into the integer part. 9.96
    // with one decimal gives "99" and a spare 6; the carry makes it "100", which is split again
    // into "10" and ".0".
    std::string digits = std::string(text.substr(0, point)) + fraction.substr(0, decimals);
    if (fraction.back() >= '5') {
        size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
        // Every digit was a 9 and is now 0, so the number grows by one digit.
        if (at == 0) {
            digits.insert(0, 1, '1');
        } else {
            ++digits[at - 1];
        }
    }

    std::string result = digits.substr(0, digits.size() - decimals);
    // The sign is not counted in the width: -5 as "D2" becomes "-05".
    if (style == 'D' && result.size() < count) result.insert(0, count - result.size(), '0');
    // Works from the right so that earlier positions stay valid: "1234567" gets commas at 4 and
    // then at 1. Stopping above 0 avoids a leading comma.
    for (int at = int(result.size()) - 3; style == 'N' && at > 0; at -= 3) result.insert(at, 1, ',');
    if (decimals > 0) result += '.' + digits.substr(digits.size() - decimals);
    // A number that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
    return negative && digits.find_first_not_of('0') != digits.npos ? '-' + result : result;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so the plus is dropped here. "+-5" keeps it and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // All of the text must be used up, so "12px" gives nothing rather than 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

FormatArg::FormatArg(Vec3i cell) : value(fmt::format("({}, {}, {})", cell.x, cell.y, cell.z)) {}

std::string ToText(const FormatArg& arg, std::string_view style) {
    return std::visit(
        [style]<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                std::string text = ShortestText(value);
                // Infinity and NaN have no digits to restyle and stay as `to_chars` wrote them.
                if (style.empty() || !std::isfinite(double(value))) return text;
                // For a style of zeros its length is the width: "000" acts as "D3".
                if (style[0] == '0') return Restyle(text, 'D', style.size());
                // A missing or unreadable count is 0, and the limit of 32 keeps a pattern from
                // asking for huge padding.
                return Restyle(text, style[0], Clamp(ParseInt(style.substr(1)).value_or(0), 0, 32));
            }
        },
        arg.value);
}

std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // Skips the first brace of a pair and falls through to the append below, so "{{" yields a
        // single "{".
        if ((c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c) {
            ++at;
        } else if (const size_t close = c == '{' ? pattern.find('}', at) : pattern.npos; close != pattern.npos) {
            const std::string_view field = pattern.substr(at + 1, close - at - 1);
            const size_t colon = field.find(':');
            const auto index = ParseInt(field.substr(0, colon));
            // A negative index turns into a huge `size_t` and fails the same test as one that is
            // too large. The brace is then copied as plain text and the scan goes on right behind
            // it.
            if (index && size_t(*index) < args.size()) {
                result += ToText(args.begin()[*index], colon == field.npos ? "" : field.substr(colon + 1));
                at = close;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks alone both searches find nothing: this removes everything, and below
    // `npos + 1` wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Changes ASCII letters only; the bytes of other UTF-8 characters pass through untouched.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // `text` shrinks to what follows each match, so inserted text is not searched again: "aaa"
    // with "aa" replaced by "b" is "ba". An empty `from` would match forever, hence the guard.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

}  // namespace hexfief
