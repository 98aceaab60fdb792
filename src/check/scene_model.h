// A scene file as the data checker reads it: every object and every component field as written, by path.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace er {

class TypeInfo;

namespace check {

struct ModelComponent {
  std::string type;
  const TypeInfo* info = nullptr;  // the registered type, if any
  nlohmann::json fields;           // every field as the file has it, "type" left out
  int object = -1;

  bool isA(const std::string& typeName) const;
  bool has(const std::string& field) const { return fields.contains(field); }
  // A string field; "" when absent, null or not a string.
  std::string str(const std::string& field) const;
  // A field's kind as the registered type declares it ("object reference", "view name", ...); "" if unknown.
  std::string kind(const std::string& field) const;
};

struct ModelObject {
  std::string name, path;
  int parent = -1;
  bool active = true;
  std::string image;  // picture file, "" for none or a plain rectangle
  std::vector<int> children;
  std::vector<int> components;  // indexes into SceneModel::components()
};

class SceneModel {
 public:
  // Parses the text (JSON with comments); on failure returns nothing and says why in `error`.
  static std::optional<SceneModel> parse(const std::string& text, const std::string& file, std::string& error);

  const std::string& file() const { return file_; }
  const std::vector<ModelObject>& objects() const { return objects_; }
  const std::vector<ModelComponent>& components() const { return components_; }
  const ModelObject& object(int i) const { return objects_[size_t(i)]; }
  const ModelObject& objectOf(const ModelComponent& c) const { return objects_[size_t(c.object)]; }

  // An object by path from the root, as the loader resolves references; -1 when there is none.
  int find(const std::string& path) const;
  // A reference field: the object it names, -1 when absent, null or naming nothing.
  int ref(const ModelComponent& c, const std::string& field) const;
  // A list of references; entries that name nothing are left out.
  std::vector<int> refs(const ModelComponent& c, const std::string& field) const;
  // The first component of `type` on object `o`, or null.
  const ModelComponent* componentOn(int o, const std::string& type) const;
  // Whether object `o` or one of its ancestors is `ancestor`.
  bool within(int o, int ancestor) const;

 private:
  void read(const nlohmann::json& node, int parent);
  std::string file_;
  std::vector<ModelObject> objects_;
  std::vector<ModelComponent> components_;
  std::vector<int> roots_;
};

}  // namespace check
}  // namespace er
