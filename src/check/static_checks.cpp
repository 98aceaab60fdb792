// Field-by-field checks of a scene against the key list, the sound names, the data folder and the view table.
#include "check/static_checks.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "check/lock_answers.h"
#include "check/saved_keys.h"
#include "core/view_graph.h"
#include "sound/sound_names.h"

namespace er::check {

namespace {

// Fields whose value forms saved keys: the type ("*" any), the field, the prefixes put before the value,
// and whether an empty value is allowed (no key is formed then).
struct KeyField {
  const char* type;
  const char* field;
  // Each prefix makes one key to look up. With {"get", "has"} the value "Key" must form both
  // "getKey" and "hasKey", while {""} looks the value up unchanged.
  std::vector<std::string> prefixes;
  bool mayBeEmpty;
};

// Rows are not exclusive: a component is held to every row whose type it matches and whose field
// it has. TapItemUseAndGet has two rows because the item it uses needs only the "has" key, while
// the item it gives needs "get" as well.
const KeyField kKeyFields[] = {
    {"TapItemGet", "ItemName", {"get", "has"}, false},
    {"TapItemUse", "ItemName", {"has"}, true},
    {"TapItemUseAndGet", "UseItemName", {"has"}, false},
    {"TapItemUseAndGet", "GetItemName", {"get", "has"}, false},
    {"*", "OpenFlg", {""}, false},
};

// The length test must come first: for a string shorter than the ending, the unsigned subtraction
// would wrap to a huge position and compare would throw.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// For each component this gathers the table rows that apply and the remaining flag fields, then
// runs both lists through the same checkOne, so they share one set of messages.
void CheckSavedKeys(const SceneModel& s, Report& report) {
  for (const ModelComponent& c : s.components()) {
    // Plain pointers are enough here, since they point into the constant table, which outlives the
    // call.
    std::vector<const KeyField*> rules;
    for (const KeyField& k : kKeyFields)
      if ((std::string(k.type) == "*" || c.isA(k.type)) && c.has(k.field)) rules.push_back(&k);
    // Any other field named ...Flg holds a key as it is, and may be empty (no flag).
    static const KeyField anyFlg{"*", "", {""}, true};
    // OpenFlg is left out because its own table row already covers it and forbids an empty value.
    // Taking it here too would report a bad key twice.
    std::vector<std::string> flgFields;
    for (auto& [name, v] : c.fields.items())
      if (EndsWith(name, "Flg") && name != "OpenFlg" && v.is_string()) flgFields.push_back(name);
    // The field name is passed apart from the rule because anyFlg stands for many fields and
    // carries no name of its own.
    auto checkOne = [&](const std::string& field, const KeyField& rule) {
      const std::string value = c.str(field);
      const std::string where = c.type + "." + field;
      // An empty value must stop here even when it is allowed, or the bare prefix, such as "has",
      // would be looked up as a key.
      if (value.empty()) {
        if (!rule.mayBeEmpty)
          report.add(s.file(), s.objectOf(c).path, where, "is empty, but it must name what is saved");
        return;
      }
      // Each key that fails gets its own finding, so one wrong item name under {"get", "has"} can
      // be reported twice, once per key.
      for (const std::string& prefix : rule.prefixes) {
        const std::string key = prefix + value;
        if (!FindSavedKey(key))
          report.add(s.file(), s.objectOf(c).path, where,
                     "\"" + value + "\" forms the key \"" + key + "\", which is not one of the game's saved keys");
      }
    };
    for (const KeyField* k : rules) checkOne(k->field, *k);
    for (const std::string& f : flgFields) checkOne(f, anyFlg);
  }
}

// LockAnswerProblems does the judging and pairs each problem with an index into s.components().
// This function only turns that index into the path of the object to blame.
void CheckAnswers(const SceneModel& s, const CodeFacts& facts, Report& report) {
  for (const auto& [ci, problem] : LockAnswerProblems(s, facts))
    report.add(s.file(), s.objectOf(s.components()[size_t(ci)]).path, problem.field, problem.why);
}

void CheckFiles(const SceneModel& s, const std::string& dataDir, Report& report) {
  namespace fs = std::filesystem;
  // The error_code overload keeps a path that cannot be queried from throwing; it then counts as
  // missing. Names are joined to dataDir, but an absolute name would replace it under the rules of
  // fs::path.
  auto exists = [&](const std::string& f) {
    std::error_code ec;
    return fs::exists(fs::path(dataDir) / f, ec);
  };
  for (const ModelObject& o : s.objects())
    if (!o.image.empty() && !exists(o.image))
      report.add(s.file(), o.path, "image", "the picture \"" + o.image + "\" does not exist in " + dataDir);
  // Sound files are found by the kind the model gives a field, not by the field's name, so a field
  // of another kind is passed over even if it holds a file name.
  for (const ModelComponent& c : s.components())
    for (auto& [name, v] : c.fields.items())
      if (c.kind(name) == "sound file" && v.is_string() && !v.get<std::string>().empty() &&
          !exists(v.get<std::string>()))
        report.add(s.file(), s.objectOf(c).path, c.type + "." + name,
                   "the sound file \"" + v.get<std::string>() + "\" does not exist in " + dataDir);
}

void CheckSoundNames(const SceneModel& s, Report& report) {
  // If several components are a PlaySE, the last one in scene order is used. Without one this
  // stays null, and only the spelling of sound names is checked.
  const ModelComponent* player = nullptr;
  for (const ModelComponent& c : s.components())
    if (c.isA("PlaySE")) player = &c;
  const std::set<std::string> known(kSoundEffectNames.begin(), kSoundEffectNames.end());
  for (const ModelComponent& c : s.components()) {
    for (auto& [name, v] : c.fields.items()) {
      if (!EndsWith(name, "SoundName") || !v.is_string() || v.get<std::string>().empty()) continue;
      const std::string sound = v.get<std::string>();
      const std::string where = c.type + "." + name;
      if (!known.count(sound)) {
        // The unknown name is tested first and the clip test is its else branch, so a field gets
        // at most one finding.
        report.add(s.file(), s.objectOf(c).path, where, "\"" + sound + "\" is not a sound the effect player knows");
      } else if (player && player->str(sound).empty()) {
        // The player is asked for a field with the same name as the sound, and an empty value
        // there means no clip is set.
        report.add(s.file(), s.objectOf(c).path, where,
                   "names the sound \"" + sound + "\", but the scene's PlaySE has no clip for it");
      }
    }
  }
}

// Two tests per TapCollider: the view name must not be empty, and it must equal the view of the
// nearest enclosing view panel. A target with no such panel above it passes the second test.
void CheckTargetViews(const SceneModel& s, Report& report) {
  for (const ModelComponent& c : s.components()) {
    if (!c.isA("TapCollider")) continue;
    const std::string view = c.str("EnableCameraPositionName");
    const ModelObject& o = s.objectOf(c);
    if (view.empty()) {
      report.add(s.file(), o.path, c.type + ".EnableCameraPositionName", "is empty, so the target can never be tapped");
      continue;
    }
    // A target drawn on one view's panel but enabled in another is never on screen while it works.
    for (int a = o.parent; a >= 0; a = s.object(a).parent) {
      // rfind with position 0 matches only at the start of the name, and substr(5) drops "View_",
      // so "View_1_1" gives "1_1". A name whose remainder is not in the view graph is climbed past
      // like any other parent.
      const std::string& n = s.object(a).name;
      if (n.rfind("View_", 0) != 0 || !ViewGraph::Contains(n.substr(5))) continue;
      if (n.substr(5) != view)
        report.add(s.file(), o.path, c.type + ".EnableCameraPositionName",
                   "is \"" + view + "\", but the target sits on the panel of view " + n.substr(5));
      // Only the nearest view panel counts, so the climb ends here whether or not it matched.
      break;
    }
  }
}

// Collects every known move as a directed edge from view to view, walks the graph from "1_1", then
// reports the drawn views the walk did not meet. An edge counts even if play needs an item or a
// solved lock to use it, so this proves less than a play-through would.
void CheckViewsReachable(const SceneModel& s, const CodeFacts& facts, Report& report) {
  std::map<std::string, std::set<std::string>> edges;
  for (const auto& [name, info] : ViewGraph::Build())
    for (const auto* mv : {&info.moves.Left, &info.moves.Right, &info.moves.Under, &info.moves.Up})
      if (*mv) edges[name].insert(**mv);
  for (const ModelComponent& c : s.components()) {
    const std::string from = c.str("EnableCameraPositionName");
    auto add = [&](const std::string& to) {
      if (!to.empty()) edges[from].insert(to);
    };
    if (c.isA("TapCameraMove")) add(c.str("MovePositionName"));
    // A used item can lead on in two ways: the view named in the scene data, and the views the
    // code facts list for this type and Flg. The lookup may return null, and then only the first
    // counts.
    if (c.isA("TapItemUse")) {
      add(c.str("OpenPositionName"));
      if (const UseFacts* u = facts.use(c.type, c.str("Flg")))
        for (const std::string& v : u->views) add(v);
    }
    if (c.isA("TapItemUseAndGet"))
      if (const UseFacts* u = facts.use(c.type, c.str("Flg")))
        for (const std::string& v : u->views) add(v);
    if (c.isA("TapFaucet"))
      for (const std::string& v : facts.faucetViews()) add(v);
    if (IsLockJudge(c))
      if (const LockFacts* l = facts.lock(c.type)) {
        // A lock's moves start from the view where its input is made, so its edges hang on
        // InputPositionName and not on EnableCameraPositionName like the others.
        const std::string at = c.str("InputPositionName");
        for (const std::string& v : l->views) edges[at].insert(v);
      }
  }
  // A breadth-first walk. insert().second is true only the first time a view is met, so each view
  // is queued once and loops such as left and right between two views still end.
  std::set<std::string> seen = {"1_1"};
  std::deque<std::string> todo = {"1_1"};
  while (!todo.empty()) {
    // This must be a copy, because pop_front destroys the element that front() refers to.
    const std::string v = todo.front();
    todo.pop_front();
    for (const std::string& to : edges[v])
      if (seen.insert(to).second) todo.push_back(to);
  }
  // The views the stage draws (a panel named View_<view>); a scene without such panels, all of them.
  std::set<std::string> drawn;
  for (const ModelObject& o : s.objects())
    if (o.name.rfind("View_", 0) == 0 && ViewGraph::Contains(o.name.substr(5))) drawn.insert(o.name.substr(5));
  for (const std::string& v : ViewGraph::Names())
    if (v != "OP1" && (drawn.empty() || drawn.count(v)) && !seen.count(v))  // OP1 holds the opening's letter
      report.add(s.file(), "", "", "view " + v + " cannot be reached from 1_1 by cursors, hot spots or sequences");
}

}  // namespace er::check
