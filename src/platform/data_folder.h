// Where the game's files are: the player's own folder, and the game's data and settings beside the program.
#pragma once

#include <string>

namespace er {

// The folder of the running program: the one SetProgramFolder named (the window gives SDL's base path),
// else the folder of /proc/self/exe; "" when neither is known.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// The game's data for a program in this folder, as an absolute path: "<folder>/data" (a program unpacked beside
// its data), else "<folder>/../share/eightrooms" (an installed prefix), else the folder that "<folder>/data-folder.txt"
// names (a build folder). "" when none holds the scenes.
std::string FindGameData(const std::string& programFolder);
// Where FindGameData looked, for the message that says it found nothing.
std::string GameDataPlaces(const std::string& programFolder);

// The settings file of the prefix a program in this folder was installed to: <prefix>/etc/eightrooms/settings.json,
// or <root>/etc/eightrooms/settings.json for a prefix <root>/usr, /etc for /usr (the same rule as the install).
std::string InstalledSettingsFile(const std::string& programFolder);

}  // namespace er
