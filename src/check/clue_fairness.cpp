// Walks every reachable progress state and looks for clues that can be read while their lock refuses them.
#include "check/clue_fairness.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/tap_collider.h"

namespace er::check {

namespace {

// A value that is not an array, such as the null passed for a missing member, gives an empty list.
// Entries that are not objects are skipped, and a missing member of an entry becomes "".
std::vector<ViewPicture> Pictures(const nlohmann::json& list) {
  std::vector<ViewPicture> out;
  if (!list.is_array()) return out;
  for (const auto& p : list)
    if (p.is_object()) out.push_back({p.value("view", ""), p.value("picture", "")});
  return out;
}

// Climbs from the object itself towards the root and stops at the nearest name starting with
// "View_". An object outside every view gives -1.
int ViewObject(const SceneModel& s, int o) {
  for (; o >= 0; o = s.object(o).parent)
    if (s.object(o).name.rfind("View_", 0) == 0) return o;
  return -1;
}

}  // namespace

std::vector<ClueFacts> ReadClueFacts(const std::string& designFile, Report& report) {
  std::ifstream in(designFile, std::ios::binary);
  if (!in) {
    report.add(designFile, "", "", "the stage design cannot be read, so the clues cannot be judged");
    return {};
  }
  // With exceptions switched off, a syntax error comes back as a discarded value, which the next
  // test catches.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("locks") || !doc["locks"].is_array()) {
    report.add(designFile, "", "", "the stage design is not JSON with a list of locks");
    return {};
  }
  std::vector<ClueFacts> out;
  for (const auto& l : doc["locks"]) {
    ClueFacts f{l.value("name", ""), l.value("open_flag", ""), Pictures(l.value("clue_pictures", nlohmann::json())),
                Pictures(l.value("not_ready_pictures", nlohmann::json()))};
    // The lock is kept even without a clue, so CheckCluesFair can still report that its judge or
    // its not-ready pictures are missing.
    if (f.clue.empty()) report.add(designFile, f.lock, "clue_pictures", "the lock names no picture carrying its clue");
    out.push_back(std::move(f));
  }
  return out;
}

// The image must match exactly: picture "views/2_7_Print.svg" in view "2_7" finds objects whose
// image is "art/views/2_7_Print.svg" and whose nearest view object is View_2_7. Hidden objects are
// returned too; callers test visibility per state.
std::vector<int> ObjectsShowing(const SceneModel& s, const ViewPicture& p) {
  const std::string file = "art/" + p.picture;
  std::vector<int> out;
  for (size_t o = 0; o < s.objects().size(); ++o) {
    if (s.objects()[o].image != file) continue;
    const int v = ViewObject(s, int(o));
    if (v >= 0 && s.object(v).name == "View_" + p.view) out.push_back(int(o));
  }
  return out;
}

// Flags starting with "has" (items in hand) are left out, so a state holding only such flags also
// reads "nothing saved yet".
std::string DescribeState(const ProgressModel& m, const Progress& p) {
  std::string out;
  for (size_t k = 0; k < m.keys().size(); ++k)
    if (p.test(k) && m.keys()[k].rfind("has", 0) != 0) out += (out.empty() ? "" : ", ") + m.keys()[k];
  return out.empty() ? "nothing saved yet" : out;
}

// Works in two passes. The first ties each design lock to its judge action and its pictures to
// scene objects, once; the second tests every state against that list, dropping a lock at the
// first reason it cannot be unfair there.
void CheckCluesFair(const ProgressModel& m, const std::vector<Progress>& states, const std::vector<ClueFacts>& clues,
                    Report& report) {
  const SceneModel& s = m.scene();
  struct Watched {
    const ClueFacts* facts;
    const ProgressAction* lock;
    std::vector<std::pair<const ViewPicture*, std::vector<int>>> clue;
    std::vector<int> notReady;
  };
  std::vector<Watched> watched;
  for (const ClueFacts& f : clues) {
    const ProgressAction* lock = nullptr;
    // There is no break, so if several lock actions save the same key the last one is used.
    for (const ProgressAction& a : m.actions())
      if (a.kind == ProgressAction::Kind::Lock && a.key == f.openFlag) lock = &a;
    if (!lock) {
      report.add(s.file(), f.lock, "", "the design's lock \"" + f.openFlag + "\" has no judge in the scene");
      continue;
    }
    // The entry points into the caller's clues and the model's actions, so neither may change
    // while the states are walked.
    Watched w{&f, lock, {}, {}};
    for (const ViewPicture& p : f.clue) {
      std::vector<int> objects = ObjectsShowing(s, p);
      if (objects.empty())
        report.add(s.file(), f.lock, "", "the clue picture " + p.picture + " is not shown anywhere in view " + p.view);
      w.clue.emplace_back(&p, std::move(objects));
    }
    for (const ViewPicture& p : f.notReady) {
      std::vector<int> objects = ObjectsShowing(s, p);
      if (objects.empty())
        report.add(s.file(), f.lock, "", "the not-ready picture " + p.picture + " is not in view " + p.view);
      // The not-ready objects of all views go into one list: a single one shown in any view is
      // enough to excuse the lock.
      w.notReady.insert(w.notReady.end(), objects.begin(), objects.end());
    }
    // A lock that opens for any answer once it can be worked has nothing to be unfair about.
    if (!lock->needs.empty()) watched.push_back(std::move(w));
  }

  std::set<std::pair<std::string, std::string>> said;  // one finding per lock and clue view
  for (const Progress& p : states) {
    std::vector<char> vis;
    std::set<std::string> views;
    for (const Watched& w : watched) {
      const ProgressAction& lock = *w.lock;
      bool open = false, ready = true;
      // A lock counts as open once any key it sets is already set.
      for (auto [k, on] : lock.writes) open = open || (k >= 0 && on && p.test(size_t(k)));
      // A key id of -1 is a flag the model could not number; such a need is never met, so the lock
      // stays not ready.
      for (int k : lock.needs) ready = ready && k >= 0 && p.test(size_t(k));
      if (open || ready) continue;
      // Visibility and views are worked out at most once per state, and only when some lock is
      // closed and not ready. An empty vector marks them as not yet computed.
      if (vis.empty()) {
        vis = m.restoredVisibility(p);
        views = m.reachableViews(vis);
      }
      bool workable = true;
      // These are the target and view tests of ProgressModel::enabled, without its needs: can the
      // player enter an answer that will be refused?
      for (int t : lock.targets) workable = workable && m.shown(vis, t);
      for (const std::string& v : lock.views) workable = workable && views.count(v) > 0;
      if (!workable) continue;
      bool saysNotReady = false;
      for (int o : w.notReady) saysNotReady = saysNotReady || m.shown(vis, o);
      if (saysNotReady) continue;
      for (const auto& [pic, objects] : w.clue) {
        if (!views.count(pic->view)) continue;
        // Looking at some views saves a flag at once; a prerequisite that is met by seeing the clue is met.
        Progress seen = p;
        // Adds the flags that arriving in the clue's view would save. If the lock waits only for
        // such a flag, seeing the clue already makes it ready, and nothing is reported.
        for (const ArrivalFlag& f : ArrivalFlags())
          if (const int k = m.keyId(std::string(f.flag)); f.view == pic->view && k >= 0) seen.set(size_t(k));
        bool readyOnSight = true;
        for (int k : lock.needs) readyOnSight = readyOnSight && k >= 0 && seen.test(size_t(k));
        if (readyOnSight) continue;
        for (int o : objects) {
          // The order of the two tests matters: a hidden object must not use up the lock and
          // view's single finding, so the insert happens only after the object is known to be
          // shown.
          if (!m.shown(vis, o) || !said.insert({w.facts->lock, pic->view}).second) continue;
          std::string waits;
          for (int k : lock.needs)
            if (k < 0 || !p.test(size_t(k))) waits += (waits.empty() ? "" : ", ") + (k < 0 ? "?" : m.keys()[size_t(k)]);
          report.add(s.file(), s.object(o).path, "",
                     "lock " + w.facts->lock + ": its clue (" + pic->picture + ") can be seen in view " + pic->view +
                         " while the lock still refuses its answer (it waits for " + waits +
                         ") and shows nothing of it; state: " + DescribeState(m, p));
          break;
        }
      }
    }
  }
  report.note(std::to_string(watched.size()) + " locks with prerequisites checked for fair clues over " +
              std::to_string(states.size()) + " states");
}

}  // namespace er::check
