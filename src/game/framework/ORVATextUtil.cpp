/*
 * Builds a Roman numeral by joining one table entry for each decimal digit.
 */
#include "game/framework/ORVATextUtil.h"

namespace hexfief::ORVATextUtil {

std::string GetNumberToRomanString(int number) {
    if (number < 0 || number > 999) return "Invalid number. Please enter a number between 0 and 999.";
    constexpr const char* kHundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    constexpr const char* kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    constexpr const char* kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // 494 takes CD, XC and IV and gives "CDXCIV"; a digit of 0 adds nothing.
    return std::string(kHundreds[number / 100]) + kTens[number / 10 % 10] + kUnits[number % 10];
}

}  // namespace hexfief::ORVATextUtil
