/*
 * Parses integers from text as atoi does but saturating at the 32-bit limits, writes numbers as a
 * spreadsheet's General format shows them, and copies text into fixed-size char fields. WToI, AToI
 * and AToIBounded share ParseSaturated and differ only in character type and read bound;
 * CopyBoundedChars measures its source with BoundedLength.
 */
#include "base/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace VesperonBase {

namespace {

template <class Char>
bool IsParseSpace(Char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads at most maxChars characters of text (stopping at a NUL) as atoi does, saturating.
template <class Char>
int ParseSaturated(const Char* text, std::size_t maxChars)
{
    if (!text)
        return 0;
    std::size_t i = 0;
    while (i < maxChars && text[i] != 0 && IsParseSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < maxChars && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude, stopping to grow once it is past every 32-bit value.
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < maxChars && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Growth stops once past limit (2147483648), so magnitude stays below limit*10+10 and fits
        // in a long long; the rest of a long digit run is still consumed.
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (negative)
        return magnitude >= limit ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

}  // namespace

int WToI(const wchar_t* text) { return ParseSaturated(text, static_cast<std::size_t>(-1)); }

int AToI(const char* text) { return ParseSaturated(text, static_cast<std::size_t>(-1)); }

int AToIBounded(const char* text, std::size_t maxChars) { return ParseSaturated(text, maxChars); }

std::size_t BoundedLength(const char* text, std::size_t maxChars)
{
    std::size_t n = 0;
    if (text)
        while (n < maxChars && text[n] != 0)
            ++n;
    return n;
}

void CopyBoundedChars(char* dst, std::size_t dstSize, const char* src, std::size_t maxChars)
{
    if (!dst || dstSize == 0)
        return;
    // One byte is kept for the terminator: with dstSize 4 and src "abcdef", "abc" is copied and
    // dst[3] is NUL.
    if (maxChars > dstSize - 1)
        maxChars = dstSize - 1;
    const std::size_t n = BoundedLength(src, maxChars);
    if (n > 0)
        std::memcpy(dst, src, n);
    std::memset(dst + n, 0, dstSize - n);
}

std::string GeneralNumberText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return "0";
    // 15 significant digits, "d.ddddddddddddddde[+-]x", rounded by the library.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    if (ec != std::errc())
        return "nan";
    const std::string scientific(buf, end);
    const bool negative = scientific[0] == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // For 2.5 the library gives "2.50000000000000e+00", so digits become "25" and exponent is 0.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    // An exponent below -9 or from 15 up takes the E form with at least two exponent digits:
    // 1.5e-10 gives "1.5E-10".
    if (exponent >= 15 || exponent < -9) {
        text += digits[0];
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        // One zero fewer than the exponent's magnitude follows the point: 0.0001 (exponent -4)
        // gives "0." + "000" + "1".
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        // The digits before the point are padded with zeros when they run out: 100000 has digits
        // "1" and whole 6, giving "100000".
        if (digits.size() <= whole)
            text += digits + std::string(whole - digits.size(), '0');
        else
            text += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return text;
}

}  // namespace VesperonBase
