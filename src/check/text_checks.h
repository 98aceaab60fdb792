// The text tables against each other (a key one language has must be in every language, with a text of its
// own), and the tables and remarks the scene data names.
#pragma once

#include <string>

#include "check/findings.h"
#include "check/scene_model.h"

namespace er::check {

// Every <textDir>/<language>/<Table>.po of the shipped languages; nothing when the folder is absent.
void CheckTextTables(const std::string& textDir, Report& report);
// Table names (targetTableName) must be tables of every language; a hot spot's remark key (MessageOverview)
// must be a remark the message writer knows.
void CheckTextReferences(const SceneModel& scene, const std::string& textDir, Report& report);

}  // namespace er::check
