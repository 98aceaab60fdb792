// What the game's code adds to the scene data when it acts: the checker's table of it, per component type
// and per use flag, read from the use table and the lock table.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace er::check {

// A lock judge's type, as its code treats it.
struct LockFacts {
  std::vector<std::string> needs;       // saved flags without which the lock does not open
  std::vector<std::string> views;       // views its opening sequence shows
  std::string valueField;               // the inputs' field an answer entry names ("" : answers index symbols)
  std::string buttonType, buttonField;  // a push button that judges it, and the button's field naming the judge
  std::string takenFlag, takenField;    // start-up of an open lock hides this object of the judge once the flag is set
};

// A use target's flag, as the use sequences treat it.
struct UseFacts {
  bool sequence = false;           // a sequence runs (and its HideObjects decide whether the target stays)
  std::vector<std::string> needs;  // the sequence takes the use back unless these flags are set
  std::vector<std::string> views;  // views the sequence shows
  bool endsStage = false;          // the sequence loads the ending; nothing after it is applied
};

class CodeFacts {
 public:
  // The facts of this build of the game.
  static CodeFacts game();

  const LockFacts* lock(const std::string& judgeType) const;
  // Use targets (TapItemUse) and use-and-get targets (TapItemUseAndGet) by flag; a flag not listed has no
  // sequence and no condition.
  const UseFacts* use(const std::string& type, const std::string& flg) const;
  // Views the faucet's hose sequence shows.
  const std::vector<std::string>& faucetViews() const { return faucetViews_; }

  // Tests add the facts of their own lock types.
  void addLock(const std::string& judgeType, LockFacts f) { locks_[judgeType] = std::move(f); }
  void addUse(const std::string& type, const std::string& flg, UseFacts f) { uses_[type + "." + flg] = std::move(f); }

 private:
  std::map<std::string, LockFacts> locks_;
  std::map<std::string, UseFacts> uses_;
  std::vector<std::string> faucetViews_;
};

}  // namespace er::check
