#pragma once
// Reading UTF-8 text a code point at a time, and the white space the program
// accepts around typed numbers and data fields.
#include <cstddef>
#include <string_view>

namespace kelvaron::utf8 {

// Decodes one code point at `i`, advancing it; returns U+FFFD on a malformed
// sequence, so such text is never a number.
char32_t next_code_point(std::string_view s, std::size_t& i);

// The code point that ends at `end` (exclusive), moving `end` to its first byte.
char32_t code_point_before(std::string_view s, std::size_t& end);

// Blanks, tabs, line ends and the Unicode spaces (U+00A0 no-break space,
// U+2000-U+200A, U+202F, U+205F, U+3000, ...).
bool is_white_space(char32_t c);

// `s` without the white space at either end.
std::string_view strip_white_space(std::string_view s);

}  // namespace kelvaron::utf8
