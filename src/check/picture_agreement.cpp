// Walks every reachable progress state and compares how each shared thing is drawn in the views that show it.
#include "check/picture_agreement.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace er::check {

// Turns the design's list into one shape, with a list of pictures for every view, so the
// comparison needs no special cases.
std::vector<SharedThing> ReadSharedThings(const std::string& designFile, Report& report) {
  std::ifstream in(designFile, std::ios::binary);
  // A file that did not open also ends here as a discarded value, so one test below covers both
  // failures.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (!in || doc.is_discarded() || !doc.is_object()) {
    report.add(designFile, "", "", "the stage design cannot be read, so the views cannot be compared");
    return {};
  }
  std::vector<SharedThing> out;
  for (const auto& t : doc.value("shared_things", nlohmann::json::array())) {
    SharedThing s{t.value("thing", ""), {}};
    const nlohmann::json views = t.value("views", nlohmann::json::object());
    for (const auto& [view, pictures] : views.items()) {
      SharedView v{view, {}};
      // A lone string becomes a list of one. Any value that is neither a string nor an array
      // leaves the list empty, which means the view always draws the thing unchanged.
      if (pictures.is_string()) v.pictures.push_back(pictures.get<std::string>());
      for (const auto& p : pictures.is_array() ? pictures : nlohmann::json::array())
        if (p.is_string()) v.pictures.push_back(p.get<std::string>());
      s.views.push_back(std::move(v));
    }
    // The thing is still kept; with fewer than two views it can never disagree with itself later.
    if (s.views.size() < 2) report.add(designFile, s.thing, "shared_things", "a shared thing needs two views or more");
    out.push_back(std::move(s));
  }
  return out;
}

// Finds the picture objects once, then sorts each thing's views into changed and unchanged for
// every state. It goes by visibility alone and, unlike CheckCluesFair, does not ask whether a view
// can be reached.
void CheckPicturesAgree(const ProgressModel& m, const std::vector<Progress>& states,
                        const std::vector<SharedThing>& things, Report& report) {
  const SceneModel& s = m.scene();
  std::vector<std::vector<std::vector<int>>> objects(things.size());
  for (size_t t = 0; t < things.size(); ++t)
    for (const SharedView& v : things[t].views) {
      // One list is added per view, even when it stays empty, so objects[t][v] always lines up
      // with things[t].views[v].
      std::vector<int>& shown = objects[t].emplace_back();
      for (const std::string& picture : v.pictures) {
        const std::vector<int> found = ObjectsShowing(s, {v.view, picture});
        if (found.empty())
          report.add(s.file(), things[t].thing, "",
                     "the picture " + picture + " of its changed state is not in view " + v.view);
        shown.insert(shown.end(), found.begin(), found.end());
      }
    }
  std::set<std::string> said;  // one finding per thing
  for (const Progress& p : states) {
    const std::vector<char> vis = m.restoredVisibility(p);
    for (size_t t = 0; t < things.size(); ++t) {
      // Goes by name, so two entries with the same thing name share one finding.
      if (said.count(things[t].thing)) continue;
      std::string changed, unchanged;
      for (size_t v = 0; v < things[t].views.size(); ++v) {
        // One shown picture is enough to count as changed. A view without pictures therefore
        // always lands on the unchanged side.
        bool shown = false;
        for (int o : objects[t][v]) shown = shown || m.shown(vis, o);
        std::string& side = shown ? changed : unchanged;
        side += (side.empty() ? "" : ", ") + things[t].views[v].view;
      }
      // Only a mixture is a fault: changed in both of two views or in neither passes, changed in
      // just one is reported.
      if (changed.empty() || unchanged.empty()) continue;
      said.insert(things[t].thing);
      report.add(s.file(), things[t].thing, "",
                 "the " + things[t].thing + " is drawn changed in " + changed + " but as it was in " + unchanged +
                     "; state: " + DescribeState(m, p));
    }
  }
  report.note(std::to_string(things.size()) + " things drawn in several views compared over " +
              std::to_string(states.size()) + " states");
}

}  // namespace er::check
