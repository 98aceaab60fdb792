// Runs the loader, the field checks and, for the stage, the soft-lock proof over a data folder.
#include "check/checker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "check/clue_fairness.h"
#include "check/picture_agreement.h"
#include "check/progress_model.h"
#include "check/scene_model.h"
#include "check/settings_check.h"
#include "check/soft_lock.h"
#include "check/static_checks.h"
#include "check/text_checks.h"
#include "game/register_game.h"
#include "platform/registry.h"
#include "platform/scene_loader.h"
#include "platform/settings.h"
#include "platform/text_table.h"

namespace er::check {

// Findings pile up in the caller's report, and each step decides whether the next one runs:
// loader, parse, the checks for any scene, then the view and progress checks for a scene with a
// CameraManager component. An early return means the later checks did not run, not that they
// passed.
void CheckSceneText(const std::string& text, const std::string& file, const CheckOptions& options, Report& report) {
  // CheckGameData comes through here once per scene file, so this call has to tolerate being
  // repeated.
  RegisterGame();
  // The loader's own checks first: broken references, unknown fields and types, views that do not exist.
  std::vector<std::string> errors;
  { auto root = LoadSceneText(text, file, errors); }
  // The file is left empty on purpose: Finding::text() then returns the loader's message as it
  // stands, with no second file prefix.
  for (const std::string& e : errors) report.add({"", "", "", e});
  std::string why;
  std::optional<SceneModel> scene = SceneModel::parse(text, file, why);
  if (!scene) return;  // the loader has said why
  CheckSavedKeys(*scene, report);
  CheckAnswers(*scene, options.facts, report);
  CheckFiles(*scene, options.dataDir, report);
  CheckSoundNames(*scene, report);
  CheckTargetViews(*scene, report);
  CheckTextReferences(*scene, TextTable::CatalogueFolder(options.dataDir), report);
  bool stage = false;
  for (const ModelComponent& c : scene->components()) stage = stage || c.isA("CameraManager");
  if (!stage) return;
  CheckViewsReachable(*scene, options.facts, report);
  // A scene the loader refuses never runs; proving play on it would only repeat the loader's findings.
  if (!errors.empty()) return;
  ProgressModel model = ProgressModel::build(*scene, options.facts, report);
  std::vector<Progress> states;
  // Besides reporting, the proof hands back the states it visited; the two design checks below
  // judge those states and no others.
  ProveNoSoftLock(model, report, options.maxStates, &states);
  // The design describes the game's own stage; a scene checked on its own has no design to answer to.
  if (options.designFile.empty()) return;
  CheckCluesFair(model, states, ReadClueFacts(options.designFile, report), report);
  CheckPicturesAgree(model, states, ReadSharedThings(options.designFile, report), report);
}

// Builds the same model and runs the same proof as CheckSceneText, but into a local report that is
// dropped. A caller who needs to know why the list is empty or short has to run the full check.
std::vector<std::map<std::string, int>> ReachableSavedGames(const CheckOptions& options) {
  RegisterGame();
  std::ifstream in(options.dataDir + "/scenes/Stage1Scene.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  std::optional<SceneModel> scene = SceneModel::parse(text, "Stage1Scene.json", why);
  // A file that could not be opened gives empty text, so it is the parse that turns it down.
  if (!scene) return {};
  Report report;
  ProgressModel model = ProgressModel::build(*scene, options.facts, report);
  std::vector<Progress> states;
  ProveNoSoftLock(model, report, options.maxStates, &states);
  std::vector<std::map<std::string, int>> games;
  for (const Progress& p : states) {
    std::map<std::string, int> g;
    // Only set keys are written, so an absent key stands for 0. With keys {hasA, getA, openB} and
    // bits 0 and 2 set, the map is {hasA: 1, openB: 1}.
    for (size_t k = 0; k < model.keys().size(); ++k)
      if (p.test(k)) g[model.keys()[k]] = 1;
    games.push_back(std::move(g));
  }
  return games;
}

std::vector<std::string> GameComponentTypes() {
  RegisterGame();
  return Registry::get().names();
}

Report CheckGameData(const CheckOptions& given) {
  namespace fs = std::filesystem;
  Report report;
  CheckOptions options = given;
  // Every scene gets this path, but CheckSceneText reads it only for a stage that loaded without
  // errors.
  if (options.designFile.empty()) options.designFile = options.dataDir + "/design/puzzles.json";
  std::vector<fs::path> scenes;
  std::error_code ec;
  // With the error code overload a missing folder gives an empty loop instead of an exception, and
  // so ends in the "no scene files" finding.
  for (auto& f : fs::directory_iterator(fs::path(options.dataDir) / "scenes", ec))
    if (f.path().extension() == ".json") scenes.push_back(f.path());
  // Directory order is unspecified; sorting keeps the findings in the same order from run to run.
  std::sort(scenes.begin(), scenes.end());
  if (scenes.empty()) report.add(options.dataDir + "/scenes", "", "", "no scene files");
  for (const fs::path& p : scenes) {
    std::ifstream in(p, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CheckSceneText(text, p.string(), options, report);
  }
  report.note(std::to_string(scenes.size()) + " scene files");
  CheckTextTables(TextTable::CatalogueFolder(options.dataDir), report, (fs::path(options.dataDir) / "text").string());
  CheckSettingsFile(Settings::DefaultFile(options.dataDir), report);
  return report;
}

}  // namespace er::check
