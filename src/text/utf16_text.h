// Measuring and cutting UTF-8 texts in UTF-16 code units, the unit the typing speed is counted in.
#pragma once

#include <cstddef>
#include <string>

namespace er {

// Length in UTF-16 code units: one per character of the Basic Multilingual Plane, two for the others (emoji).
std::size_t Utf16Length(const std::string& utf8);

// The longest prefix of whole characters that is at most `units` UTF-16 code units long: a cut inside a
// surrogate pair leaves the character out until both of its units are due, so no half character is shown.
std::string Utf16Prefix(const std::string& utf8, std::size_t units);

// Decodes the character starting at byte `at`, setting `bytes` to its length in bytes (a stray byte counts as one).
char32_t DecodeUtf8(const std::string& s, std::size_t at, std::size_t& bytes);

// White space as regular expressions of the platform's text library know it, Unicode included
// (the ideographic space of Japanese and Chinese texts among it).
bool IsUnicodeSpace(char32_t c);

}  // namespace er
