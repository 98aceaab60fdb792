// The text tables against each other (a key one language has must be in every language, with a text of its
// own), and the tables and remarks the scene data names.
#pragma once

#include <string>

#include "check/findings.h"
#include "check/scene_model.h"

namespace er::check {

// Every compiled catalogue <textDir>/<language>/<Table>.mo of the shipped languages, as the game reads them;
// nothing when the folder is absent. Findings name the PO file under sourceDir when it is there.
void CheckTextTables(const std::string& textDir, Report& report, const std::string& sourceDir = "");
// Table names (targetTableName) must be tables of every language; a hot spot's remark key (MessageOverview)
// must be a remark the message writer knows.
void CheckTextReferences(const SceneModel& scene, const std::string& textDir, Report& report);

}  // namespace er::check
