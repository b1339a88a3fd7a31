// Integer parsing of text, number texts, and bounded copies into fixed-size character fields.
#pragma once

#include <cstddef>
#include <string>

namespace VesperonBase {

// Integer parsing in the manner of the C library's atoi: leading white space is skipped, an
// optional sign is read, then decimal digits up to the first other character; no digits
// gives 0. A value beyond 32 bits saturates at INT_MIN / INT_MAX instead of wrapping.
// A null text gives 0.
int WToI(const wchar_t* text);
int AToI(const char* text);
// The same over at most maxChars characters of text (for fixed fields that might lack a
// terminator).
int AToIBounded(const char* text, std::size_t maxChars);

// A number as a spreadsheet shows it in its General format: rounded to 15 significant
// digits, without trailing zeros, in plain decimal form from 1E-9 up to (not including)
// 1E+15 ("100000", "0.0001", "2.5", "-0.3"; integers of up to 15 digits whole), in
// exponent form beyond ("1E+15", "1.5E-10", "-2.25E+300"); zero is "0". The text does not
// depend on the locale. Not-finite values, which no cell holds, give "inf", "-inf" or "nan".
std::string GeneralNumberText(double value);

// The length of text up to its first NUL, at most maxChars; 0 for a null text.
std::size_t BoundedLength(const char* text, std::size_t maxChars);

// Copies at most maxChars bytes of src (fewer when it ends sooner) into dst and fills the
// rest of dst with NULs; dst always ends terminated, whatever maxChars says.
void CopyBoundedChars(char* dst, std::size_t dstSize, const char* src, std::size_t maxChars);
template <std::size_t N>
inline void CopyBounded(char (&dst)[N], const char* src, std::size_t maxChars)
{
    CopyBoundedChars(dst, N, src, maxChars);
}

}  // namespace VesperonBase
