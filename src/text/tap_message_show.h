// A hot spot of the stage that shows one of the player character's remarks.
#pragma once

#include <string>

#include "core/tap_collider.h"

namespace er {

class TapMessageShow : public TapCollider {
 public:
  std::string MessageOverview;  // table key of the remark; one of the hot-spot keys of the remark table

  void OnTap() override;
  static void Register();
};

}  // namespace er
