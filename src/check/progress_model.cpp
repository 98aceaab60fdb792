// Reads the progress actions out of the scene data: pick-ups, uses, use-and-gets, the faucet, locks and the
// hot spots whose arrival saves a flag, each with what it needs and what it changes.
#include "check/progress_model.h"

#include <algorithm>
#include <deque>

#include "check/lock_answers.h"
#include "core/initialize_status.h"
#include "core/progress_flags.h"
#include "core/tap_collider.h"
#include "core/view_graph.h"

namespace er::check {

namespace {

// Which item an inventory image belongs to: its unselected image (NA_) or its selected image (Selected_).
class ItemImages {
 public:
  // Needs two passes: the first learns which object is which item's unselected image, and the
  // second follows that image's button to the selected image. In one pass a button met before its
  // item would be missed.
  explicit ItemImages(const SceneModel& s) {
    for (const ModelComponent& c : s.components()) {
      if (c.isA("TapItemGet")) unselected(s.ref(c, "NA_ItemImage"), c.str("ItemName"));
      if (c.isA("TapItemUseAndGet")) {
        unselected(s.ref(c, "GetItemImage"), c.str("GetItemName"));
        selected(s.ref(c, "UseItemImage"), c.str("UseItemName"));
      }
      if (c.isA("InitializeStatus"))
        for (std::string_view item : kItemNames) unselected(s.ref(c, std::string(item)), std::string(item));
    }
    // The unselected image's button selects the item, showing its selected image.
    for (const ModelComponent& c : s.components())
      if (c.isA("TapNonActiveItemImage"))
        if (auto it = byObject_.find(c.object); it != byObject_.end())
          selected(s.ref(c, "ActiveItemImage"), it->second);
    s_ = &s;
  }
  // The item whose selected image `o` is; "" when none is known.
  std::string itemOfSelected(int o) const {
    // A negative index is a reference that leads to no object.
    if (o < 0) return {};
    // What the components say comes first; the object's name is only a fallback.
    if (auto it = selected_.find(o); it != selected_.end()) return it->second;
    // By name, as the strip's objects are named (Selected_Houki).
    const std::string& n = s_->object(o).name;
    // The prefix is nine characters long, so "Selected_Houki" gives "Houki".
    if (n.rfind("Selected_", 0) == 0) return n.substr(9);
    return {};
  }

 private:
  // emplace keeps the first entry, so when two components claim one image the earlier one in the
  // scene wins.
  void unselected(int o, const std::string& item) {
    if (o >= 0 && !item.empty()) byObject_.emplace(o, item);
  }
  void selected(int o, const std::string& item) {
    if (o >= 0 && !item.empty()) selected_.emplace(o, item);
  }
  std::map<int, std::string> byObject_, selected_;
  const SceneModel* s_ = nullptr;
};

// The order of calls matters: when the list is replayed, the last entry for an object decides.
void AddList(std::vector<std::pair<int, bool>>& ops, const std::vector<int>& objects, bool show) {
  for (int o : objects) ops.emplace_back(o, show);
}

}  // namespace

// Only looks up and never adds a key, unlike keyFor, so it can be used on a finished model.
int ProgressModel::keyId(const std::string& key) const {
  auto it = keyIds_.find(key);
  return it == keyIds_.end() ? -1 : it->second;
}

// Ids are handed out in order of first use and are also the positions in a Progress. Once the
// limit is reached known keys still resolve but new ones give -1: a need of -1 is never met and a
// write to -1 is skipped.
int ProgressModel::keyFor(const std::string& key, Report& report, const std::string& object, const std::string& field) {
  if (auto it = keyIds_.find(key); it != keyIds_.end()) return it->second;
  if (keys_.size() >= kMaxKeys) {
    report.add(scene_->file(), object, field,
               "more saved keys than the checker can follow (" + std::to_string(kMaxKeys) + ")");
    return -1;
  }
  keyIds_[key] = int(keys_.size());
  keys_.push_back(key);
  return int(keys_.size()) - 1;
}

// Marks the object and all its ancestors, because shown() depends on every one of them.
void ProgressModel::addInterest(int object) {
  for (int o = object; o >= 0; o = scene_->object(o).parent) interest_[size_t(o)] = 1;
}

// Reads one stage scene into a model, one component at a time, by the roles its type declares.
class ProgressModel::Reader {
 public:
  // The item images and the unanswerable locks are worked out from the whole scene first, so the
  // readers can use them whatever order the components come in.
  Reader(ProgressModel& m, const SceneModel& s, const CodeFacts& facts, Report& report)
      : m_(m), s_(s), facts_(facts), report_(report), items_(s), unsolvable_(LockAnswerProblems(s, facts)) {}

  void readAll() {
    // The roles the checker knows, each with its reader; a component of several roles is read once for each.
    // A reader returns false when the component is no action (after reporting why, when it is a fault).
    using Read = bool (Reader::*)(const ModelComponent&, int, ProgressAction&);
    static constexpr std::pair<const char*, Read> kRoles[] = {
        {"pick-up", &Reader::pickUp}, {"use", &Reader::use},          {"use and get", &Reader::use},
        {"faucet", &Reader::faucet},  {"hot spot", &Reader::hotSpot}, {"lock", &Reader::lock},
    };
    const auto& comps = s_.components();
    for (size_t ci = 0; ci < comps.size(); ++ci) {
      const ModelComponent& c = comps[ci];
      if (!c.info) continue;
      for (auto [role, read] : kRoles) {
        if (!c.info->hasRole(role)) continue;
        ProgressAction a;
        a.component = int(ci);
        a.object = c.object;
        // These are defaults, the component's own object tapped in its own view; lock() replaces
        // both.
        a.targets = {c.object};
        if (std::string v = c.str("EnableCameraPositionName"); !v.empty()) a.views = {v};
        // Only the action is dropped on false. What the reader already stored stays, such as a hot
        // spot's way between views or keys that were given an id.
        if (!(this->*read)(c, int(ci), a)) continue;
        for (int t : a.targets) m_.addInterest(t);
        if (a.kind != ProgressAction::Kind::Lock && a.kind != ProgressAction::Kind::Arrive)
          m_.watched_.push_back(c.object);
        m_.actions_.push_back(std::move(a));
      }
    }
    // Comes after the loop above, so the locks' restore steps are already in place when startUp()
    // puts its own in front of them.
    for (const ModelComponent& c : comps)
      if (c.info && c.info->hasRole("start-up")) startUp(c);
  }

 private:
  int key(const std::string& k, const ModelComponent& c, const std::string& field) {
    return m_.keyFor(k, report_, s_.objectOf(c).path, c.type + "." + field);
  }
  void fault(const ModelComponent& c, const std::string& field, const std::string& text) {
    report_.add(s_.file(), s_.objectOf(c).path, field.empty() ? c.type : c.type + "." + field, text);
  }
  // Gives "" when the object has no TapCollider, and callers then add no view for it.
  std::string viewOf(int object) const {
    const ModelComponent* t = s_.componentOn(object, "TapCollider");
    return t ? t->str("EnableCameraPositionName") : std::string();
  }

  // Picking up Houki sets hasHouki and getHouki. A use later clears only the "has" key, so "get"
  // keeps the pick-up from being enabled a second time.
  bool pickUp(const ModelComponent& c, int, ProgressAction& a) {
    const std::string item = c.str("ItemName");
    if (item.empty()) {
      fault(c, "ItemName", "a pick-up must name its item");
      return false;
    }
    a.kind = ProgressAction::Kind::PickUp;
    a.field = "ItemName";
    a.key = "get" + item;
    a.writes = {{key("has" + item, c, "ItemName"), true}, {key("get" + item, c, "ItemName"), true}};
    AddList(a.showAndHide, s_.refs(c, "HideObjects"), false);
    AddList(a.showAndHide, s_.refs(c, "ShowObjects"), true);
    // Added last, so the picked-up object ends hidden even if its own ShowObjects names it.
    a.showAndHide.emplace_back(c.object, false);
    return true;
  }

  // The item needed is taken from the selected image the component refers to, while the item given
  // up is taken from the name field. Both kinds of use share this reader and differ in field names
  // and writes.
  bool use(const ModelComponent& c, int, ProgressAction& a) {
    const bool andGet = c.info->hasRole("use and get");
    const std::string flg = c.str("Flg");
    const std::string imageField = andGet ? "UseItemImage" : "ItemImage";
    const std::string nameField = andGet ? "UseItemName" : "ItemName";
    const std::string named = c.str(nameField);
    const std::string item = items_.itemOfSelected(s_.ref(c, imageField));
    if (item.empty()) {
      fault(c, imageField, "is not the selected image of any item, so the use can never happen");
      return false;
    }
    // A mismatch is reported but the action is still read, so the proof goes on with the image's
    // item as the need.
    if (!named.empty() && named != item)
      fault(c, nameField, "is \"" + named + "\", but " + imageField + " is the selected image of " + item);
    a.kind = andGet ? ProgressAction::Kind::UseAndGet : ProgressAction::Kind::Use;
    a.needs = {key("has" + item, c, imageField)};
    const UseFacts* uf = facts_.use(c.type, flg);
    if (uf)
      for (const std::string& n : uf->needs) a.needs.push_back(key(n, c, "Flg"));
    if (andGet) {
      const std::string got = c.str("GetItemName");
      if (!flg.empty()) a.writes.emplace_back(key(flg, c, "Flg"), true);
      // The writes are applied in order and the used item is cleared last, so if the item received
      // had the same name it would end up cleared.
      a.writes.emplace_back(key("get" + got, c, "GetItemName"), true);
      a.writes.emplace_back(key("has" + got, c, "GetItemName"), true);
      a.writes.emplace_back(key("has" + named, c, nameField), false);
      a.field = flg.empty() ? "GetItemName" : "Flg";
      a.key = flg.empty() ? "get" + got : flg;
    } else {
      if (!named.empty()) a.writes.emplace_back(key("has" + named, c, nameField), false);
      if (!flg.empty()) a.writes.emplace_back(key(flg, c, "Flg"), true);
      a.field = flg.empty() ? nameField : "Flg";
      a.key = flg.empty() ? "has" + named : flg;
    }
    a.endsStage = uf && uf->endsStage;
    // The ending action keeps its needs and writes but gets no show or hide lists, since the stage
    // is gone by then. Its flag is remembered as the exit key.
    if (a.endsStage) {
      m_.exitKey_ = key(flg, c, "Flg");
      return true;
    }
    AddList(a.showAndHide, s_.refs(c, "ShowObjects"), true);
    AddList(a.showAndHide, s_.refs(c, "HideObjects"), false);
    // Without a sequence the target leaves at once; with one, its own lists decide.
    if (!uf || !uf->sequence) a.showAndHide.emplace_back(c.object, false);
    return true;
  }

  // The two flags are fixed here rather than read from the component: the faucet works once
  // useHose is saved, and only until turnOnTheFaucet is.
  bool faucet(const ModelComponent& c, int, ProgressAction& a) {
    a.kind = ProgressAction::Kind::Faucet;
    a.field = "useHose";
    a.key = "turnOnTheFaucet";
    a.needs = {key("useHose", c, "useHose")};
    a.writes = {{key("turnOnTheFaucet", c, "turnOnTheFaucet"), true}};
    AddList(a.showAndHide, s_.refs(c, "ShowObjects"), true);
    AddList(a.showAndHide, s_.refs(c, "HideObjects"), false);
    return true;
  }

  // Every hot spot is a way between views; the ones whose arrival saves a flag are actions too.
  bool hotSpot(const ModelComponent& c, int, ProgressAction& a) {
    const std::string to = c.str("MovePositionName"), from = c.str("EnableCameraPositionName");
    // Recorded before the flag is looked up, because reachableViews() needs every hot spot,
    // including those that are no action.
    m_.hotSpots_.push_back({c.object, from, to});
    m_.addInterest(c.object);
    m_.watched_.push_back(c.object);
    std::string flag;
    for (const ArrivalFlag& f : ArrivalFlags())
      if (to == f.view) flag = f.flag;
    if (flag.empty()) return false;
    a.kind = ProgressAction::Kind::Arrive;
    a.field = "MovePositionName";
    a.key = flag;
    a.writes = {{key(flag, c, "MovePositionName"), true}};
    return true;
  }

  // A lock is worked through its inputs, so the visibility of the judge's own object does not
  // matter. A lock without a key, without inputs or with an answer that cannot be entered gives no
  // action.
  bool lock(const ModelComponent& c, int ci, ProgressAction& a) {
    const std::string flg = c.str("OpenFlg");
    if (flg.empty()) {
      fault(c, "OpenFlg", "a lock must name the key it saves when it opens");
      return false;
    }
    if (unsolvable_.count(ci)) return false;  // reported with the answers; the lock never opens
    a.kind = ProgressAction::Kind::Lock;
    a.field = "OpenFlg";
    a.key = flg;
    a.targets = LockInputs(s_, c);
    a.views.clear();
    if (std::string v = c.str("InputPositionName"); !v.empty()) a.views.push_back(v);
    const LockFacts* lf = facts_.lock(c.type);
    // Where a push button does the judging, each button that names this judge becomes a target as
    // well, so it must be shown before the lock can be opened.
    if (lf && !lf->buttonType.empty())
      for (const ModelComponent& b : s_.components())
        if (b.isA(lf->buttonType) && s_.ref(b, lf->buttonField) == c.object) a.targets.push_back(b.object);
    if (a.targets.empty()) {
      fault(c, "", "the lock has no inputs, so it can never be worked");
      return false;
    }
    // Adds each target's view once, and all of them must be reachable. With InputPositionName
    // "2_7" and inputs in "2_7" and "2_8", the views are {2_7, 2_8}.
    for (int t : a.targets)
      if (std::string v = viewOf(t); !v.empty() && std::find(a.views.begin(), a.views.end(), v) == a.views.end())
        a.views.push_back(v);
    if (lf)
      for (const std::string& n : lf->needs) a.needs.push_back(key(n, c, "OpenFlg"));
    a.writes = {{key(flg, c, "OpenFlg"), true}};
    AddList(a.showAndHide, s_.refs(c, "ShowObjects"), true);
    AddList(a.showAndHide, s_.refs(c, "HideObjects"), false);
    // A lock found open at start shows its opened state at once, after the stage start-up's lists.
    m_.restore_.push_back({{key(flg, c, "OpenFlg")}, a.showAndHide});
    // ... and hides an item inside it that was already taken.
    if (lf && !lf->takenFlag.empty())
      if (int o = s_.ref(c, lf->takenField); o >= 0)
        m_.restore_.push_back({{key(flg, c, "OpenFlg"), key(lf->takenFlag, c, "OpenFlg")}, {{o, false}}});
    return true;
  }

  // The stage start-up's show and hide lists come before the locks' own, in their flag order.
  void startUp(const ModelComponent& c) {
    std::vector<RestoreStep> startup;
    for (std::string_view flag : kStartupFlags) {
      // Asking for the key gives the flag an id even if both of its lists turn out empty and the
      // step is dropped.
      RestoreStep r{{key(std::string(flag), c, "SO_" + std::string(flag))}, {}};
      AddList(r.ops, s_.refs(c, "SO_" + std::string(flag)), true);
      AddList(r.ops, s_.refs(c, "HO_" + std::string(flag)), false);
      if (!r.ops.empty()) startup.push_back(std::move(r));
    }
    // Inserts after the steps of earlier start-up components but before the locks'. With [s1, s2,
    // L] and startUps_ at 2, a new s3 gives [s1, s2, s3, L]; a lock's lists can then override the
    // start-up's.
    m_.restore_.insert(m_.restore_.begin() + startUps_, startup.begin(), startup.end());
    startUps_ += startup.size();
  }

  ProgressModel& m_;
  const SceneModel& s_;
  const CodeFacts& facts_;
  Report& report_;
  const ItemImages items_;
  const std::map<int, AnswerProblem> unsolvable_;
  size_t startUps_ = 0;
};

// The model keeps a pointer to the scene, so the scene must outlive it. The per-object arrays are
// sized before the reader runs because addInterest() indexes them.
ProgressModel ProgressModel::build(const SceneModel& s, const CodeFacts& facts, Report& report) {
  ProgressModel m;
  m.scene_ = &s;
  m.initial_.resize(s.objects().size());
  m.interest_.assign(s.objects().size(), 0);
  for (size_t o = 0; o < s.objects().size(); ++o) m.initial_[o] = s.objects()[o].active;
  Reader(m, s, facts, report).readAll();
  // The index by view holds positions in hotSpots_, so it is built only once that list is
  // complete.
  for (size_t h = 0; h < m.hotSpots_.size(); ++h) m.hotSpotsFrom_[m.hotSpots_[h].from].push_back(h);
  // Cursor moves come from the game's view graph, not from the scene; a direction without a move
  // adds nothing.
  for (const auto& [name, info] : ViewGraph::Build()) {
    auto& out = m.cursorMoves_[name];
    for (const auto* mv : {&info.moves.Left, &info.moves.Right, &info.moves.Under, &info.moves.Up})
      if (*mv) out.push_back(**mv);
  }
  return m;
}

// Visibility is never stored with a state. It is replayed from the scene's initial flags, as when
// a saved game is loaded, and later steps overrule earlier ones: if flag A hides an object and a
// later step for flag B shows it, both flags set leave it shown.
std::vector<char> ProgressModel::restoredVisibility(const Progress& p) const {
  std::vector<char> vis = initial_;
  for (const RestoreStep& r : restore_) {
    bool all = true;
    // A step needs all its keys, and one whose key has no id is never applied.
    for (int k : r.keys) all = all && k >= 0 && p.test(size_t(k));
    if (!all) continue;
    for (auto [o, show] : r.ops) vis[size_t(o)] = show;
  }
  return vis;
}

// An object is visible only if it and every ancestor are active, so one hidden parent hides
// everything below it.
bool ProgressModel::shown(const std::vector<char>& vis, int object) const {
  for (int o = object; o >= 0; o = scene_->object(o).parent)
    if (!vis[size_t(o)]) return false;
  return true;
}

// A breadth-first search from view 1_1. Cursor moves are always open, but a hot spot counts only
// while its object is shown, so the result depends on the state's visibility.
std::set<std::string> ProgressModel::reachableViews(const std::vector<char>& vis) const {
  std::set<std::string> seen = {"1_1"};
  std::deque<std::string> todo = {"1_1"};
  while (!todo.empty()) {
    std::string v = todo.front();
    todo.pop_front();
    auto visit = [&](const std::string& to) {
      // insert() reports whether the view is new; queuing only new ones lets the search end
      // although views lead back to each other.
      if (!to.empty() && seen.insert(to).second) todo.push_back(to);
    };
    if (auto it = cursorMoves_.find(v); it != cursorMoves_.end())
      for (const std::string& to : it->second) visit(to);
    if (auto it = hotSpotsFrom_.find(v); it != hotSpotsFrom_.end())
      for (size_t h : it->second)
        if (shown(vis, hotSpots_[h].object)) visit(hotSpots_[h].to);
  }
  return seen;
}

// The visibility and views passed in must belong to the same state p, as they are not worked out
// again here.
bool ProgressModel::enabled(const ProgressAction& a, const Progress& p, const std::vector<char>& vis,
                            const std::set<std::string>& views) const {
  for (int k : a.needs)
    if (k < 0 || !p.test(size_t(k))) return false;
  for (int t : a.targets)
    if (!shown(vis, t)) return false;
  for (const std::string& v : a.views)
    if (!views.count(v)) return false;
  // An action that would change no flag is not enabled, so one already done does not lead from a
  // state back to itself.
  return apply(a, p) != p;
}

// Changes flags only. The action's show and hide list is not used here; a caller gets the new
// visibility from restoredVisibility() on the result.
Progress ProgressModel::apply(const ProgressAction& a, const Progress& p) const {
  Progress n = p;
  // Writes run in list order, so the last one for a key decides; keys without an id are skipped.
  for (auto [k, on] : a.writes)
    if (k >= 0) n.set(size_t(k), on);
  return n;
}

// Names only the first view, though a lock may need several. A pick-up reads like: pick up
// "getHouki" in 2_7, followed by the object's path.
std::string ProgressModel::describe(const ProgressAction& a) const {
  const char* verb = "";
  switch (a.kind) {
    case ProgressAction::Kind::PickUp: verb = "pick up"; break;
    case ProgressAction::Kind::Use: verb = "use"; break;
    case ProgressAction::Kind::UseAndGet: verb = "use and get"; break;
    case ProgressAction::Kind::Faucet: verb = "run the faucet"; break;
    case ProgressAction::Kind::Lock: verb = "open"; break;
    case ProgressAction::Kind::Arrive: verb = "look"; break;
  }
  std::string where = a.views.empty() ? std::string() : " in " + a.views.front();
  return std::string(verb) + " \"" + a.key + "\"" + where + " ('" + scene_->object(a.object).path + "')";
}

}  // namespace er::check
