// The use sequences' conditions and views as the item code plays them, and the locks' from their table.
#include "check/code_facts.h"

#if __has_include("locks/lock_table.h")
#include "locks/lock_table.h"
#define ER_CHECK_HAS_LOCK_TABLE 1
#endif

namespace er::check {

CodeFacts CodeFacts::Game() {
  CodeFacts f;
  // The use sequences (items/tap_item_use.cpp): which flags play one, what they test, where they look.
  // A test runs every one of them and compares (tests/check/code_facts_test.cpp).
  const struct {
    const char* flg;
    std::vector<std::string> needs, views;
    bool ends;
  } uses[] = {
      {"useJougi", {}, {}, false},
      {"resetAircon", {}, {"8_2"}, false},
      {"usePencilKezuri", {}, {}, false},
      {"useGaban", {}, {}, false},
      {"usePrepareKey", {}, {"7_1"}, false},
      {"useHose", {}, {}, false},
      {"useFertilizer", {}, {"8_6"}, false},
      {"useSponge", {"turnOnTheFaucet"}, {}, false},
      {"useNomiHammer", {"checkStoneStatue"}, {}, false},
      {"useStatue", {}, {"6_8", "6_4"}, false},
      {"useBattery", {}, {"7_6"}, false},
      {"useExitKey", {}, {}, true},
  };
  for (const auto& u : uses) f.addUse("TapItemUse", u.flg, UseFacts{true, u.needs, u.views, u.ends});
  // The use-and-get targets with a sequence (items/tap_faucet.cpp): no condition, no view change.
  for (const char* flg : {"useHouki", "usePencil"}) f.addUse("TapItemUseAndGet", flg, UseFacts{true, {}, {}, false});
  f.faucetViews_ = {"5_4"};

#ifdef ER_CHECK_HAS_LOCK_TABLE
  for (const LockRow& s : Locks()) {
    LockFacts l;
    if (!s.prerequisite.empty()) l.needs.emplace_back(s.prerequisite);
    if (!s.entryFlag.empty()) l.needs.emplace_back(s.entryFlag);
    for (const LockStep& step : s.steps)
      if (step.op == LockStep::Op::View) l.views.emplace_back(step.name);
    l.valueField = std::string(s.digitField);
    l.buttonType = std::string(s.buttonType);
    l.buttonField = std::string(s.buttonJudgeField);
    l.takenFlag = std::string(s.takenItemFlag);
    l.takenField = std::string(s.takenItemField);
    f.addLock(JudgeTypeName(s), std::move(l));
  }
#endif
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
