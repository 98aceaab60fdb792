// Calls from the ad slots into the game flow they hold up, by registered type and operation name, so this folder
// needs nothing of the folders built after it; and a guard that drops SDK callbacks once their slot is gone.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/component.h"

namespace er {

// The first component on `obj` whose registered type is `typeName` (or derives from it); null if none.
Component* FindComponentOfType(const SceneObject* obj, const std::string& typeName);
// Calls `operation` on the `typeName` component of `obj`; logs an error when there is none to call.
bool CallOnObject(const SceneObject* obj, const std::string& typeName, const std::string& operation);

// Wraps callbacks so they do nothing once the owner (and this guard with it) has been destroyed.
class CallbackGuard {
 public:
  template <class F>
  auto wrap(F f) const {
    return [alive = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... args) {
      if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// "1200", "1.5": a number as the ad logs print it.
std::string FormatAmount(double v);

}  // namespace er
