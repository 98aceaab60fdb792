// The component registry: maps each component type name of the scene files to its class, fields and operations.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "audio.h"
#include "component.h"

namespace er {

// A view name field: a string that must name a view of the stage's view table.
struct ViewName {
  std::string value;
  operator const std::string&() const { return value; }
  bool empty() const { return value.empty(); }
  bool operator==(const std::string& s) const { return value == s; }
};

// What field setters need while a scene is being loaded: reference lookup and error reporting.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual SceneObject* resolve(const std::string& path) = 0;
  virtual bool isViewName(const std::string& name) const = 0;
};

struct FieldSpec {
  std::string name;
  std::string kind;  // for messages: "string", "number", "object reference", ...
  // Applies a JSON value; returns an error text ("" when fine).
  std::function<std::string(Component&, const nlohmann::json&, LoadContext&)> apply;
};

class TypeInfo {
 public:
  std::string name;
  int order = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldSpec> fields;
  std::map<std::string, std::function<void(Component&)>> methods;
  std::map<std::string, std::function<Routine(Component&)>> routines;
  std::vector<std::string> bases;  // registered types this one inherits fields and operations from
  // What the component is to the progress of a game, for the data checker ("pick-up", "use", "lock", ...).
  std::vector<std::string> roles;
  // Checks of a whole component once all its fields are set; each returns an error text ("" when fine).
  std::vector<std::function<std::string(const Component&)>> checks;

  const FieldSpec* field(const std::string& n) const;
  bool isA(const std::string& typeName) const;
  bool hasRole(const std::string& role) const;
};

class Registry {
 public:
  static Registry& get();
  TypeInfo& add(TypeInfo t);
  const TypeInfo* find(const std::string& name) const;
  std::unique_ptr<Component> create(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>> types_;
};

std::string DescribeJson(const nlohmann::json& v);

// Field setters from member types; what a scene file may hold for each.
namespace fields {
std::string setString(std::string& out, const nlohmann::json& v);
std::string setFloat(float& out, const nlohmann::json& v);
std::string setInt(int& out, const nlohmann::json& v);
std::string setBool(bool& out, const nlohmann::json& v);
std::string setObject(SceneObject*& out, const nlohmann::json& v, LoadContext& ctx);
std::string setObjects(std::vector<SceneObject*>& out, const nlohmann::json& v, LoadContext& ctx);
std::string setInts(std::vector<int>& out, const nlohmann::json& v);
std::string setFloats(std::vector<float>& out, const nlohmann::json& v);
std::string setStrings(std::vector<std::string>& out, const nlohmann::json& v);
std::string setView(ViewName& out, const nlohmann::json& v, LoadContext& ctx);
std::string setViews(std::vector<ViewName>& out, const nlohmann::json& v, LoadContext& ctx);
std::string setClip(AudioClip& out, const nlohmann::json& v);
std::string setVec3(Vec3& out, const nlohmann::json& v);
}  // namespace fields

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(std::string name) {
    info_.name = std::move(name);
    info_.create = [] { return std::make_unique<T>(); };
  }

  TypeBuilder& order(int o) {
    info_.order = o;
    return *this;
  }

  // Inherits the fields, operations and checks of an already registered base type. A base that is not
  // registered yet is a mistake in the order of registration, not something to skip.
  TypeBuilder& base(const std::string& baseName) {
    const TypeInfo* b = Registry::get().find(baseName);
    if (!b)
      throw std::logic_error("component type " + info_.name + ": its base " + baseName +
                             " is not registered (register the base first)");
    for (auto& f : b->fields) info_.fields.push_back(f);
    for (auto& [k, m] : b->methods) info_.methods[k] = m;
    for (auto& [k, r] : b->routines) info_.routines[k] = r;
    for (auto& c : b->checks) info_.checks.push_back(c);
    for (auto& r : b->roles) info_.roles.push_back(r);
    info_.bases.push_back(baseName);
    for (auto& bb : b->bases) info_.bases.push_back(bb);
    return *this;
  }

  // Declares what the component is to the game's progress; the data checker reads each role its own way.
  TypeBuilder& role(const std::string& name) {
    info_.roles.push_back(name);
    return *this;
  }

  // A check of the whole component after the scene has set its fields; its error text fails the load.
  TypeBuilder& check(std::function<std::string(const T&)> fn) {
    info_.checks.push_back([fn](const Component& c) { return fn(static_cast<const T&>(c)); });
    return *this;
  }

  template <class M>
  TypeBuilder& field(const std::string& name, M T::*member) {
    FieldSpec f;
    f.name = name;
    f.kind = kindOf<M>();
    f.apply = [member](Component& c, const nlohmann::json& v, LoadContext& ctx) -> std::string {
      return assign(static_cast<T&>(c).*member, v, ctx);
    };
    replaceField(std::move(f));
    return *this;
  }

  // A field with its own setter (for fields held in maps or tables rather than members).
  TypeBuilder& custom(const std::string& name, const std::string& kind,
                      std::function<std::string(T&, const nlohmann::json&, LoadContext&)> setter) {
    FieldSpec f;
    f.name = name;
    f.kind = kind;
    f.apply = [setter](Component& c, const nlohmann::json& v, LoadContext& ctx) {
      return setter(static_cast<T&>(c), v, ctx);
    };
    replaceField(std::move(f));
    return *this;
  }

  TypeBuilder& method(const std::string& name, void (T::*fn)()) {
    info_.methods[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }
  TypeBuilder& method(const std::string& name, std::function<void(T&)> fn) {
    info_.methods[name] = [fn](Component& c) { fn(static_cast<T&>(c)); };
    return *this;
  }
  TypeBuilder& routine(const std::string& name, std::function<Routine(T&)> fn) {
    info_.routines[name] = [fn](Component& c) { return fn(static_cast<T&>(c)); };
    return *this;
  }
  TypeBuilder& routine(const std::string& name, Routine (T::*fn)()) {
    info_.routines[name] = [fn](Component& c) { return (static_cast<T&>(c).*fn)(); };
    return *this;
  }

  TypeInfo& done() { return Registry::get().add(std::move(info_)); }

 private:
  void replaceField(FieldSpec f) {
    for (auto& e : info_.fields)
      if (e.name == f.name) {
        e = std::move(f);
        return;
      }
    info_.fields.push_back(std::move(f));
  }

  template <class X>
  struct IsOptional : std::false_type {};
  template <class X>
  struct IsOptional<std::optional<X>> : std::true_type {};

  template <class M>
  static std::string kindOf() {
    if constexpr (IsOptional<M>::value) return kindOf<typename M::value_type>();
    else if constexpr (std::is_same_v<M, std::string>) return "string";
    else if constexpr (std::is_same_v<M, float> || std::is_same_v<M, double>) return "number";
    else if constexpr (std::is_same_v<M, int>) return "whole number";
    else if constexpr (std::is_same_v<M, bool>) return "true or false";
    else if constexpr (std::is_same_v<M, SceneObject*>) return "object reference";
    else if constexpr (std::is_same_v<M, std::vector<SceneObject*>>) return "list of object references";
    else if constexpr (std::is_same_v<M, std::vector<int>>) return "list of whole numbers";
    else if constexpr (std::is_same_v<M, std::vector<float>>) return "list of numbers";
    else if constexpr (std::is_same_v<M, std::vector<std::string>>) return "list of strings";
    else if constexpr (std::is_same_v<M, ViewName>) return "view name";
    else if constexpr (std::is_same_v<M, std::vector<ViewName>>) return "list of view names";
    else if constexpr (std::is_same_v<M, AudioClip>) return "sound file";
    else if constexpr (std::is_same_v<M, Vec3>) return "position [x, y, z]";
    else if constexpr (std::is_pointer_v<M>) return "reference to an object with a component";
    else return "value";
  }

  template <class M>
  static std::string assign(M& out, const nlohmann::json& v, LoadContext& ctx) {
    // An optional field is present once the scene names it (an absent list is skipped by its users).
    if constexpr (IsOptional<M>::value) return assign(out.emplace(), v, ctx);
    else if constexpr (std::is_same_v<M, std::string>) return fields::setString(out, v);
    else if constexpr (std::is_same_v<M, float>) return fields::setFloat(out, v);
    else if constexpr (std::is_same_v<M, int>) return fields::setInt(out, v);
    else if constexpr (std::is_same_v<M, bool>) return fields::setBool(out, v);
    else if constexpr (std::is_same_v<M, SceneObject*>) return fields::setObject(out, v, ctx);
    else if constexpr (std::is_same_v<M, std::vector<SceneObject*>>) return fields::setObjects(out, v, ctx);
    else if constexpr (std::is_same_v<M, std::vector<int>>) return fields::setInts(out, v);
    else if constexpr (std::is_same_v<M, std::vector<float>>) return fields::setFloats(out, v);
    else if constexpr (std::is_same_v<M, std::vector<std::string>>) return fields::setStrings(out, v);
    else if constexpr (std::is_same_v<M, ViewName>) return fields::setView(out, v, ctx);
    else if constexpr (std::is_same_v<M, std::vector<ViewName>>) return fields::setViews(out, v, ctx);
    else if constexpr (std::is_same_v<M, AudioClip>) return fields::setClip(out, v);
    else if constexpr (std::is_same_v<M, Vec3>) return fields::setVec3(out, v);
    else if constexpr (std::is_pointer_v<M> && std::is_base_of_v<Component, std::remove_pointer_t<M>>) {
      SceneObject* o = nullptr;
      std::string e = fields::setObject(o, v, ctx);
      if (!e.empty()) return e;
      out = o ? o->template GetComponent<std::remove_pointer_t<M>>() : nullptr;
      if (o && !out) return "the object '" + o->path() + "' has no component of the needed type";
      return "";
    } else {
      static_assert(sizeof(M) == 0, "unsupported field type");
    }
  }

  TypeInfo info_;
};

}  // namespace er
