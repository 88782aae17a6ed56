#pragma once

#include <string>

namespace hexfief::ORVATextUtil {

/// The numeral of 1 to 999, empty text for 0, and a complaint for any other number.
std::string GetNumberToRomanString(int number);

}  // namespace hexfief::ORVATextUtil
