// The checks of one scene file that need no play: saved keys the data forms, answers, files named, sound
// names, the views of tap targets, and which views can be reached at all.
#pragma once

#include <string>

#include "check/code_facts.h"
#include "check/findings.h"
#include "check/scene_model.h"

namespace er::check {

// Every field whose value forms a saved key must form one of the game's keys.
void CheckSavedKeys(const SceneModel& scene, Report& report);
// Each lock's answer must be one its inputs can show.
void CheckAnswers(const SceneModel& scene, const CodeFacts& facts, Report& report);
// Pictures and sound clips named by the scene must exist under the data folder.
void CheckFiles(const SceneModel& scene, const std::string& dataDir, Report& report);
// Sound names on targets must be ones the effect player knows, with a clip in this scene's player.
void CheckSoundNames(const SceneModel& scene, Report& report);
// A gated tap target needs a view, and must sit on that view's panel if it sits on one.
void CheckTargetViews(const SceneModel& scene, Report& report);
// Every view of the stage must be reachable from "1_1" by cursors, hot spots or sequences.
void CheckViewsReachable(const SceneModel& scene, const CodeFacts& facts, Report& report);

}  // namespace er::check
