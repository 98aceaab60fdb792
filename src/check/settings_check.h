// The settings file: readable, and holding every setting the game reads as a text.
#pragma once

#include <string>

#include "check/findings.h"

namespace er::check {

void CheckSettingsFile(const std::string& file, Report& report);

}  // namespace er::check
