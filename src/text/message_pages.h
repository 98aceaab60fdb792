// Splitting a paged message at its separator, with the white space around each separator removed.
#pragma once

#include <string>
#include <vector>

namespace er {

// Splits at every match of `separator`, a regular-expression fragment in which unescaped white space and
// '#' comments are ignored; white space (Unicode included) next to a separator is dropped with it.
// Empty pages are left out: a message that is empty or made only of separators has no page.
std::vector<std::string> SplitPages(const std::string& message, const std::string& separator);

}  // namespace er
