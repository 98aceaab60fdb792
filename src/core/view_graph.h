// The stage's 118 views: their panel positions and the moves of the four edge cursors.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace er {

struct MoveNames {
  std::optional<std::string> Left, Right, Under, Up;
};

struct CameraPositionInfo {
  Vec3 Position;
  MoveNames moves;
};

// Room number and view count of each room, then the extra view "OP1".
struct ViewGraph {
  // View names in table order: room by room, rising view number, then "OP1".
  static const std::vector<std::string>& Names();
  static std::map<std::string, CameraPositionInfo> Build();
  static bool Contains(const std::string& name);
  // Panel position of a view: x = -2000 * (room - 1), y = 2500 * (view - 1).
  static Vec3 PositionOf(const std::string& name);
};

}  // namespace er
