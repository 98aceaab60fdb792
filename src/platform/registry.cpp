// The component registry and the field setters that turn scene-file values into component fields.
#include "registry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace er {

using nlohmann::json;

// Gives a pointer into `fields`, so it holds only until that vector next changes. Where two
// entries share a name, the first wins.
const FieldSpec* TypeInfo::field(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

bool TypeInfo::isA(const std::string& typeName) const {
  // One flat pass is enough for deep inheritance, because TypeBuilder::base also copies the base's
  // own bases: if C derives from B and B from A, C lists both B and A.
  if (name == typeName) return true;
  for (auto& b : bases)
    if (b == typeName) return true;
  return false;
}

bool TypeInfo::hasRole(const std::string& role) const {
  return std::find(roles.begin(), roles.end(), role) != roles.end();
}

Registry& Registry::get() {
  // Built on the first call, so a registration that runs during static initialisation finds it
  // ready.
  static Registry r;
  return r;
}

TypeInfo& Registry::add(TypeInfo t) {
  auto p = std::make_unique<TypeInfo>(std::move(t));
  // The name must be read before `p` is moved away. Adding a name a second time destroys the
  // earlier TypeInfo, and with it every pointer that find gave out or create stored in a
  // component.
  auto& slot = types_[p->name];
  slot = std::move(p);
  return *slot;
}

const TypeInfo* Registry::find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> Registry::create(const std::string& name) const {
  const TypeInfo* t = find(name);
  if (!t) return nullptr;
  auto c = t->create();
  // The component keeps a plain pointer to its TypeInfo, which the registry goes on owning.
  c->type_ = t;
  c->order = t->order;
  return c;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : types_) out.push_back(k);
  return out;
}

std::string DescribeJson(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "true/false";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    // JSON integers, unsigned integers and floats are separate kinds, and all of them land here.
    default: return "a number";
  }
}

namespace fields {

namespace {
std::string expected(const char* what, const json& v) {
  return std::string("expected ") + what + ", found " + DescribeJson(v);
}
}  // namespace

std::string setString(std::string& out, const json& v) {
  // Null counts as an empty string, also for an element of a list read by setStrings.
  if (v.is_null()) {
    out.clear();
    return "";
  }
  if (!v.is_string()) return expected("a string", v);
  out = v.get<std::string>();
  return "";
}
std::string setFloat(float& out, const json& v) {
  // Whole numbers pass too: 3 is stored as 3.0f.
  if (!v.is_number()) return expected("a number", v);
  out = v.get<float>();
  return "";
}
std::string setInt(int& out, const json& v) {
  // Judges how the number is written, not its value: 2 passes, 2.0 is refused.
  if (!v.is_number_integer()) return expected("a whole number", v);
  out = v.get<int>();
  return "";
}
std::string setBool(bool& out, const json& v) {
  if (!v.is_boolean()) return expected("true or false", v);
  out = v.get<bool>();
  return "";
}
std::string setObject(SceneObject*& out, const json& v, LoadContext& ctx) {
  if (v.is_null()) {
    out = nullptr;
    return "";
  }
  if (!v.is_string()) return expected("an object path", v);
  // A failed lookup has already set `out` to null when the error is returned, unlike a value of
  // the wrong kind, which leaves it as it was.
  out = ctx.resolve(v.get<std::string>());
  if (!out) return "no object '" + v.get<std::string>() + "' in the scene";
  return "";
}
std::string setObjects(std::vector<SceneObject*>& out, const json& v, LoadContext& ctx) {
  if (!v.is_array()) return expected("a list of object paths", v);
  out.clear();
  for (auto& e : v) {
    SceneObject* o = nullptr;
    std::string err = setObject(o, e, ctx);
    // Stops at the first bad entry, with the earlier ones already in `out`. A null entry is no
    // error and stays in the list as a null pointer.
    if (!err.empty()) return err;
    out.push_back(o);
  }
  return "";
}
template <class T, class F>
static std::string setList(std::vector<T>& out, const json& v, const char* what, F one) {
  if (!v.is_array()) return expected(what, v);
  out.clear();
  for (auto& e : v) {
    // A fresh element each time, so nothing carries over from the one before.
    T x{};
    std::string err = one(x, e);
    if (!err.empty()) return err;
    out.push_back(x);
  }
  return "";
}
std::string setInts(std::vector<int>& out, const json& v) { return setList(out, v, "a list of whole numbers", setInt); }
std::string setFloats(std::vector<float>& out, const json& v) { return setList(out, v, "a list of numbers", setFloat); }
std::string setStrings(std::vector<std::string>& out, const json& v) {
  return setList(out, v, "a list of strings", setString);
}
std::string setView(ViewName& out, const json& v, LoadContext& ctx) {
  if (v.is_null()) {
    out.value.clear();
    return "";
  }
  if (!v.is_string()) return expected("a view name", v);
  const auto s = v.get<std::string>();
  // An empty name means no view, as null does, and so skips the lookup.
  if (!s.empty() && !ctx.isViewName(s)) return "'" + s + "' is not a view of the view table";
  out.value = s;
  return "";
}
std::string setViews(std::vector<ViewName>& out, const json& v, LoadContext& ctx) {
  return setList(out, v, "a list of view names", [&](ViewName& x, const json& e) { return setView(x, e, ctx); });
}
std::string setClip(AudioClip& out, const json& v) {
  if (v.is_null()) {
    out.file.clear();
    return "";
  }
  if (!v.is_string()) return expected("a sound file name", v);
  out.file = v.get<std::string>();
  return "";
}
std::string setVec3(Vec3& out, const json& v) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return expected("a position [x, y] or [x, y, z]", v);
  // Checks all the numbers before writing, so a bad position leaves `out` unchanged.
  for (auto& e : v)
    if (!e.is_number()) return expected("numbers in the position", e);
  // A missing z becomes 0: [1, 2] gives (1, 2, 0).
  out = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.f};
  return "";
}

}  // namespace fields
}  // namespace er
