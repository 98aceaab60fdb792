// The use sequences' conditions and views, and the locks', read from the game's own tables.
#include "check/code_facts.h"

#include "items/item_use_table.h"
#include "locks/lock_table.h"

namespace er::check {

// Copies the game's own use and lock tables into lookups by type and flag, so the conditions the
// checker applies follow the tables when those change.
CodeFacts CodeFacts::game() {
  CodeFacts f;
  const std::pair<const char*, std::span<const ItemUseRow>> tables[] = {{"TapItemUse", ItemUses()},
                                                                        {"TapItemUseAndGet", UseAndGets()}};
  for (const auto& [type, rows] : tables)
    for (const ItemUseRow& r : rows) {
      // A row without steps gets no entry, so use() returns null and the model lets the target
      // leave at once.
      if (r.steps.empty()) continue;
      UseFacts u;
      u.sequence = true;
      // Only a need for a saved flag is carried over; a row with another kind of need gets an
      // empty list.
      if (r.needs == UseNeed::SavedFlag) u.needs.emplace_back(r.needsFlag);
      u.views = ViewsOf(r.steps);
      u.endsStage = EndsStage(r);
      f.addUse(type, std::string(r.flag), std::move(u));
    }
  f.faucetViews_ = ViewsOf(FaucetRun());

  for (const LockRow& s : Locks()) {
    LockFacts l;
    // The prerequisite and the entry flag are joined into one list, so the lock needs both when
    // both are given.
    if (!s.prerequisite.empty()) l.needs.emplace_back(s.prerequisite);
    if (!s.entryFlag.empty()) l.needs.emplace_back(s.entryFlag);
    l.views = ViewsOf(s.steps);
    l.valueField = std::string(s.digitField);
    l.buttonType = std::string(s.buttonType);
    l.buttonField = std::string(s.buttonJudgeField);
    l.takenFlag = std::string(s.takenItemFlag);
    l.takenField = std::string(s.takenItemField);
    f.addLock(JudgeTypeName(s), std::move(l));
  }
  return f;
}

// Null means the type has no special facts, which callers must allow for. The pointer is into the
// map, so it lives no longer than this object.
const LockFacts* CodeFacts::lock(const std::string& judgeType) const {
  auto it = locks_.find(judgeType);
  return it == locks_.end() ? nullptr : &it->second;
}

// The key is built just as addUse builds it, for example "TapItemUse.useJougi"; both must change
// together.
const UseFacts* CodeFacts::use(const std::string& type, const std::string& flg) const {
  auto it = uses_.find(type + "." + flg);
  return it == uses_.end() ? nullptr : &it->second;
}

}  // namespace er::check
