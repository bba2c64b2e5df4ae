/*
 * Decodes text one code point at a time from either end and trims white space with those two
 * readers. The index passed by reference carries all progress: a forward read leaves it past the
 * bytes consumed, a backward read on the first byte of the sequence it found.
 */
#include "core/common/utf8.h"

namespace kelvaron::utf8 {

char32_t next_code_point(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return 0xFFFD;
        const auto b = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so it is read again as a new start: E2 41 gives
        // U+FFFD, then "A".
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

char32_t code_point_before(std::string_view s, std::size_t& end)
{
    // `end` must be at least 1, or the subtraction wraps; strip_white_space ensures it by looping
    // while end > begin.
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    std::size_t i = start;
    const char32_t cp = next_code_point(s, i);
    end = start;
    return cp;
}

bool is_white_space(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' ||
           c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view strip_white_space(std::string_view s)
{
    std::size_t begin = 0;
    while (begin < s.size()) {
        std::size_t next = begin;
        if (!is_white_space(next_code_point(s, next))) break;
        begin = next;
    }
    std::size_t end = s.size();
    while (end > begin) {
        std::size_t prev = end;
        if (!is_white_space(code_point_before(s, prev))) break;
        end = prev;
    }
    return s.substr(begin, end - begin);
}

}  // namespace kelvaron::utf8
