// The outside addresses the settings name (every string value that is a web address): the only ones a
// frontend opens.
#pragma once

#include <set>
#include <string>

namespace er {

std::set<std::string> AddressesIn(const std::string& settingsFile);

}  // namespace er
