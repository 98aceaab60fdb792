// Lookups by registered type name and the number format of the ad logs.
#include "ads/flow_calls.h"

#include <cmath>
#include <cstdio>

#include "platform/registry.h"
#include "platform/trace.h"

namespace er {

Component* FindComponentOfType(const SceneObject* obj, const std::string& typeName) {
  if (!obj) return nullptr;
  for (auto& c : obj->components())
    if (c->type() && c->type()->isA(typeName)) return c.get();
  return nullptr;
}

// A null object, a missing component and a Call that returns false all end in the same error and a
// false result.
bool CallOnObject(const SceneObject* obj, const std::string& typeName, const std::string& operation) {
  Component* c = FindComponentOfType(obj, typeName);
  if (c && c->Call(operation)) return true;
  Debug::LogError("no " + typeName + "." + operation + " to call" +
                  (obj ? " on '" + obj->path() + "'" : std::string()));
  return false;
}

std::string FormatAmount(double v) {
  // Whole values below 1e15 print in full, so 1200000 stays "1200000" where %g would give
  // "1.2e+06"; the bound also keeps the cast within long long. NaN and infinity go to %g.
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace er
