// A swap exchanges two objects' x positions, each keeping its height; the judge checks the order on every view.
#include "locks/swap_lock.h"

#include "core/control_tap_object.h"

namespace er {

using namespace lock_util;

namespace {
void MoveTo(SceneObject* o, Vec2 p) {
  if (o) o->localPosition = {p.x, p.y, 0};
}
}  // namespace

void SwapInput::OnTap() {
  if (_IsOpen) return;
  SwapShared& shared = Shared[*row];
  const Vec3 here = gameObject().localPosition;
  if (!shared.isMoveUp) {
    shared.firstTap = object();
    shared.firstPos = {here.x, here.y + kLift};
    MoveTo(object(), shared.firstPos);
    shared.isMoveUp = true;
  } else {
    // Tapping the lifted object again puts it back where it was.
    const float x2 = here.x;
    shared.secondPos = {shared.firstPos.x, here.y};
    MoveTo(object(), shared.secondPos);
    shared.firstPos = {x2, shared.firstPos.y - kLift};
    MoveTo(shared.firstTap, shared.firstPos);
    shared.isMoveUp = false;
  }
  PlaySound(row->tapSound);
}

void SwapJudge::AfterStartUp() {
  positions.assign(row->order.size(), Vec3{});
  SwapShared& shared = SwapInput::Shared[*row];
  shared.firstPos = shared.secondPos = {};
  shared.isMoveUp = false;
}

bool SwapJudge::InOrder() const {
  // Strictly left to right: two objects at the same x are never in order. Heights do not count.
  for (std::size_t i = 0; i + 1 < row->order.size(); ++i)
    if (!(positions[std::size_t(row->order[i] - 1)].x < positions[std::size_t(row->order[i + 1] - 1)].x)) return false;
  return true;
}

void SwapJudge::Update() {
  if (_IsOpen) return;
  for (SwapInput* in : Inputs)
    if (in && in->Number >= 1 && std::size_t(in->Number) <= positions.size())
      positions[std::size_t(in->Number - 1)] = in->gameObject().localPosition;
  if (!InOrder() || !PrerequisiteMet()) return;
  // Not judged from any view, so the prerequisite can arrive while another sequence holds the gate (the arrow
  // shelf's opening, an item use); the opening waits for that sequence to end instead of running over it.
  if (ControlTapObject::onGoingEvent) return;
  Solve(true);
}

void SwapInput::Register(const LockRow& s) {
  TypeInfo& t = TapTargetType<SwapInput>(InputTypeName(s))
                    .field("_IsOpen", &SwapInput::_IsOpen)
                    .field(std::string(s.numberField), &SwapInput::Number)
                    .done();
  LockJudge::BindRow<SwapInput>(t, s);
}

void SwapJudge::Register(const LockRow& s) {
  LockJudge::BindRow<SwapJudge>(LockJudge::JudgeType(s, &SwapJudge::Inputs).done(), s);
}

}  // namespace er
