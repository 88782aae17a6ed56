/*
 * Formats amounts, durations and coloured text for display. The named colours all go through
 * TextColor, which wraps the text in a colour tag for a label to read.
 */
#pragma once

#include <fmt/format.h>

#include <chrono>

#include "engine/core/Format.h"

namespace hexfief::StringExtensions {

/// "1,234", with the mark `digit` before or after it when there is one.
inline std::string ToCurrency(int64_t self, std::string_view digit = {}, bool isPrefix = true) {
    // The number is {0} and the mark {1}, so only the pattern decides their order: 1234 with "G"
    // gives "G 1,234" or "1,234 G".
    return Format(digit.empty() ? "{0:N0}" : isPrefix ? "{1} {0:N0}" : "{0:N0} {1}", self, digit);
}

/// "26:03:04": days count as hours.
inline std::string ToTime(std::chrono::seconds self) {
    // Two digits are a minimum, so 360000 seconds give "100:00:00".
    return Format("{0:D2}:{1:D2}:{2:D2}", self.count() / 3600, self.count() / 60 % 60, self.count() % 60);
}

inline std::string TextColor(std::string_view self, Color color) {
    // Clamping first keeps each channel within two hex digits: 0.25 * 255 = 63.75 rounds to 64,
    // written 40. The colour's alpha is not used.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), self);
}

inline std::string Red(std::string_view self) { return TextColor(self, {1, 0, 0}); }
inline std::string Green(std::string_view self) { return TextColor(self, {0, 1, 0}); }
inline std::string Blue(std::string_view self) { return TextColor(self, {0, 0, 1}); }
// The fractions are 235 and 4 out of 255, so the tag reads FFEB04.
inline std::string Yellow(std::string_view self) { return TextColor(self, {1, 0.92156863f, 0.015686275f}); }
inline std::string White(std::string_view self) { return TextColor(self, kWhite); }
inline std::string Black(std::string_view self) { return TextColor(self, kBlack); }
inline std::string Gray(std::string_view self) { return TextColor(self, {0.5f, 0.5f, 0.5f}); }
inline std::string Cyan(std::string_view self) { return TextColor(self, {0, 1, 1}); }
inline std::string Magenta(std::string_view self) { return TextColor(self, {1, 0, 1}); }

}  // namespace hexfief::StringExtensions
