#pragma once

#include <string_view>

namespace corvella {

// The number a text starts with: leading blanks skipped, an optional sign, decimal digits with an
// optional point and fraction; reading stops at the first other character. No digits gives 0.
// Exponents, "inf", "nan" and hexadecimal are not numbers here: "1e3" reads as 1.
double LeadingNumber(std::string_view text);

}  // namespace corvella
