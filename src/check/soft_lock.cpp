// Breadth-first over the progress states, then backwards from each action's key: a state from which an
// action that is not done can no longer be done is a soft-lock, reported with the shortest way into it.
#include "check/soft_lock.h"

#include <deque>
#include <unordered_map>

namespace er::check {

namespace {

struct Explored {
  std::vector<Progress> states;
  std::vector<std::pair<int, int>> parent;  // (state, action) that first led here; (-1, -1) for the start
  std::vector<std::vector<int>> into;       // predecessors of each state
  std::vector<char> everEnabled;            // per action
  size_t transitions = 0;
  bool capped = false;
};

std::string PathTo(const ProgressModel& m, const Explored& e, int state) {
  std::vector<int> steps;
  for (int s = state; e.parent[size_t(s)].first >= 0; s = e.parent[size_t(s)].first)
    steps.push_back(e.parent[size_t(s)].second);
  if (steps.empty()) return "at the start";
  std::string out = "after";
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    out += (it == steps.rbegin() ? " " : ", then ") + m.describe(m.actions()[size_t(*it)]);
  return out;
}

}  // namespace

ProofFigures ProveNoSoftLock(const ProgressModel& m, Report& report, size_t maxStates, std::vector<Progress>* states) {
  const auto& actions = m.actions();
  const std::string& file = m.scene().file();
  Explored e;
  e.everEnabled.assign(actions.size(), 0);
  std::unordered_map<Progress, int> index;
  e.states.push_back(Progress{});
  e.parent.push_back({-1, -1});
  e.into.emplace_back();
  index[e.states[0]] = 0;
  // Play and restart must agree on each watched target; each disagreement is reported once.
  std::set<std::pair<int, int>> mismatchReported;

  for (size_t si = 0; si < e.states.size(); ++si) {
    const Progress p = e.states[si];
    const std::vector<char> vis = m.restoredVisibility(p);
    const std::set<std::string> views = m.reachableViews(vis);
    for (size_t ai = 0; ai < actions.size(); ++ai) {
      const ProgressAction& a = actions[ai];
      if (a.endsStage && m.exitKey() >= 0 && p.test(size_t(m.exitKey()))) continue;
      if (!m.enabled(a, p, vis, views)) continue;
      e.everEnabled[ai] = 1;
      const Progress n = m.apply(a, p);
      auto [it, fresh] = index.try_emplace(n, int(e.states.size()));
      if (fresh) {
        if (e.states.size() >= maxStates) {
          e.capped = true;
          index.erase(it);
          continue;
        }
        e.states.push_back(n);
        e.parent.push_back({int(si), int(ai)});
        e.into.emplace_back();
      }
      e.into[size_t(it->second)].push_back(int(si));
      ++e.transitions;

      // What play shows after the action against what a restart in the new state shows.
      if (a.endsStage) continue;
      std::vector<char> live = vis;
      for (auto [o, show] : a.showAndHide) live[size_t(o)] = show;
      const std::vector<char> restored = m.restoredVisibility(n);
      for (int o : m.watchedTargets()) {
        const bool inPlay = m.shown(live, o), afterRestart = m.shown(restored, o);
        if (inPlay == afterRestart || !mismatchReported.insert({int(ai), o}).second) continue;
        report.add(file, m.scene().object(o).path, "",
                   std::string("is ") + (inPlay ? "shown" : "hidden") + " in play but " +
                       (afterRestart ? "shown" : "hidden") + " after a restart, " + PathTo(m, e, int(si)) + ", then " +
                       m.describe(a) + " (the stage start-up's SO_/HO_ lists or the lock's lists do not match)");
      }
    }
  }
  if (e.capped)
    report.add(file, "", "",
               "more than " + std::to_string(maxStates) + " progress states; the soft-lock proof is incomplete");

  for (size_t ai = 0; ai < actions.size(); ++ai) {
    const ProgressAction& a = actions[ai];
    if (e.everEnabled[ai]) continue;
    const ModelComponent& c = m.scene().components()[size_t(a.component)];
    report.add(file, m.scene().object(a.object).path, c.type + "." + a.field,
               "can never be done: " + m.describe(a) + " is out of reach in every state of play");
  }

  // Backwards from the states holding each action's key: what is outside can never get there.
  auto reaching = [&](int key) {
    std::vector<char> can(e.states.size(), 0);
    std::deque<int> todo;
    for (size_t s = 0; s < e.states.size(); ++s)
      if (e.states[s].test(size_t(key))) {
        can[s] = 1;
        todo.push_back(int(s));
      }
    while (!todo.empty()) {
      int s = todo.front();
      todo.pop_front();
      for (int pred : e.into[size_t(s)])
        if (!can[size_t(pred)]) {
          can[size_t(pred)] = 1;
          todo.push_back(pred);
        }
    }
    return can;
  };
  // A stranded state: shortest first (states are in breadth-first order), and how many there are.
  // Once the exit is used the stage is over: what was left undone then is no soft-lock.
  auto over = [&](size_t s) { return m.exitKey() >= 0 && e.states[s].test(size_t(m.exitKey())); };
  auto strandedReport = [&](const std::vector<char>& can, int component, int object, const std::string& field,
                            const std::string& what) {
    size_t count = 0;
    int first = -1;
    for (size_t s = 0; s < e.states.size(); ++s)
      if (!can[s] && !over(s)) {
        if (first < 0) first = int(s);
        ++count;
      }
    if (first < 0) return;
    const ModelComponent& c = m.scene().components()[size_t(component)];
    report.add(file, m.scene().object(object).path, c.type + "." + field,
               "soft-lock: " + what + " can no longer be done " + PathTo(m, e, first) + " (" + std::to_string(count) +
                   " of " + std::to_string(e.states.size()) + " progress states are stranded so)");
  };

  // An action never done anywhere is reported above; its stranded states would only say it again.
  std::set<int> doable;
  for (size_t ai = 0; ai < actions.size(); ++ai)
    if (e.everEnabled[ai]) doable.insert(m.keyId(actions[ai].key));
  if (m.exitKey() < 0) {
    // A stage of views and hot spots alone (no item or lock yet) has nothing to prove.
    bool content = false;
    for (const ProgressAction& a : actions) content = content || a.kind != ProgressAction::Kind::Arrive;
    if (content)
      report.add(file, "", "", "the stage has items or locks but no exit target (a use whose sequence ends the stage)");
    else report.note(file + ": no items, locks or exit yet; only the views were checked");
  } else {
    const ProgressAction* exit = nullptr;
    for (const ProgressAction& a : actions)
      if (a.endsStage) exit = &a;
    if (doable.count(m.exitKey()))
      strandedReport(reaching(m.exitKey()), exit->component, exit->object, exit->field, "the exit");
  }
  std::set<int> done;
  for (const ProgressAction& a : actions) {
    if (a.endsStage || a.writes.empty() || !done.insert(m.keyId(a.key)).second) continue;
    if (m.keyId(a.key) < 0 || !doable.count(m.keyId(a.key))) continue;
    std::string what = m.describe(a);
    strandedReport(reaching(m.keyId(a.key)), a.component, a.object, a.field, what);
  }
  report.note(file + ": " + std::to_string(e.states.size()) + " progress states, " + std::to_string(e.transitions) +
              " transitions, " + std::to_string(actions.size()) + " actions explored");
  if (states) *states = e.states;
  return {e.states.size(), e.transitions, e.capped};
}

}  // namespace er::check
