// The text tables against each other: a key one language has must be in every language, and not empty.
#pragma once

#include <map>
#include <string>

#include "check/findings.h"

namespace er::check {

// The entries of one gettext catalogue: key (msgctxt) to text (msgstr); the header is left out.
std::map<std::string, std::string> ReadPoEntries(const std::string& text);

// Every data/text/<language>/<Table>.po; nothing when the folder is absent.
void CheckTextTables(const std::string& textDir, Report& report);

}  // namespace er::check
