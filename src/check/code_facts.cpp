// The use sequences' conditions and views, and the locks', read from the game's own tables.
#include "check/code_facts.h"

#include "items/item_use_table.h"
#include "locks/lock_table.h"

namespace er::check {

CodeFacts CodeFacts::Game() {
  CodeFacts f;
  for (const ItemUseRow& r : ItemUses()) {
    if (r.steps.empty()) continue;
    UseFacts u;
    u.sequence = true;
    if (r.needs == UseNeed::SavedFlag) u.needs.emplace_back(r.needsFlag);
    u.views = ViewsOf(r.steps);
    u.endsStage = EndsStage(r);
    f.addUse("TapItemUse", std::string(r.flag), std::move(u));
  }
  // The use-and-get targets with a sequence (items/tap_faucet.cpp): no condition, no view change.
  for (const char* flg : {"useHouki", "usePencil"}) f.addUse("TapItemUseAndGet", flg, UseFacts{true, {}, {}, false});
  f.faucetViews_ = {"5_4"};

  for (const LockRow& s : Locks()) {
    LockFacts l;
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

const LockFacts* CodeFacts::lock(const std::string& judgeType) const {
  auto it = locks_.find(judgeType);
  return it == locks_.end() ? nullptr : &it->second;
}

const UseFacts* CodeFacts::use(const std::string& type, const std::string& flg) const {
  auto it = uses_.find(type + "." + flg);
  return it == uses_.end() ? nullptr : &it->second;
}

}  // namespace er::check
