// Reads a scene file's JSON into objects and component fields without building the scene.
#include "check/scene_model.h"

#include "game/register_game.h"
#include "platform/registry.h"

namespace er::check {

using nlohmann::json;

// The exact name is compared first, so a component whose type is not registered still matches its
// own name; matching through the registered type needs info.
bool ModelComponent::isA(const std::string& typeName) const {
  if (type == typeName) return true;
  return info && info->isA(typeName);
}

std::string ModelComponent::str(const std::string& field) const {
  auto it = fields.find(field);
  if (it == fields.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

std::string ModelComponent::kind(const std::string& field) const {
  if (!info) return {};
  const FieldSpec* f = info->field(field);
  return f ? f->kind : std::string();
}

std::optional<SceneModel> SceneModel::parse(const std::string& text, const std::string& file, std::string& error) {
  // The model reads each component through its registered type, so the game's types must be known first.
  RegisterGame();
  json doc;
  try {
    doc = json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  SceneModel m;
  m.file_ = file;
  // The checks run in this order because contains must succeed before operator[] is used, which
  // would insert a null entry for a missing key.
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    error = "no list of objects";
    return std::nullopt;
  }
  // A parent of -1 marks a root. Malformed entries inside the list are skipped by read and do not
  // make the parse fail.
  for (const json& o : doc["objects"]) m.read(o, -1);
  return m;
}

// Depth first, parent before children, so a parent's index is lower than those of its descendants.
// A node without a string name is dropped together with its whole subtree.
void SceneModel::read(const json& node, int parent) {
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return;
  // Taken before the push, this is the index the object will get. Objects are addressed by index
  // from here on because the recursion grows objects_ and would invalidate a reference.
  const int me = int(objects_.size());
  ModelObject o;
  o.name = node["name"].get<std::string>();
  o.parent = parent;
  o.path = parent < 0 ? o.name : objects_[size_t(parent)].path + "/" + o.name;
  if (auto a = node.find("active"); a != node.end() && a->is_boolean()) o.active = a->get<bool>();
  if (auto img = node.find("image"); img != node.end()) {
    if (img->is_string()) o.image = img->get<std::string>();
    else if (img->is_object() && img->contains("file") && (*img)["file"].is_string())
      o.image = (*img)["file"].get<std::string>();
  }
  objects_.push_back(std::move(o));
  if (parent < 0) roots_.push_back(me);
  else objects_[size_t(parent)].children.push_back(me);
  if (auto cs = node.find("components"); cs != node.end() && cs->is_array()) {
    for (const json& c : *cs) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      ModelComponent mc;
      mc.type = c["type"].get<std::string>();
      mc.info = Registry::get().find(mc.type);
      mc.fields = c;
      mc.fields.erase("type");
      mc.object = me;
      // The size before the push is the index the component is about to take, so this line must
      // stay ahead of the push_back.
      objects_[size_t(me)].components.push_back(int(components_.size()));
      components_.push_back(std::move(mc));
    }
  }
  if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
    for (const json& c : *ch) read(c, me);
}

// Goes down one level per path part and takes the first sibling with that name, without
// backtracking: if two siblings share a name, only the first one's children are searched. For
// "A/B", the first pass finds root A and sets pos to 2, the second finds B among A's children and
// stops. The loop allows pos to equal the size, so "A/" looks for a child with an empty name
// instead of returning A.
int SceneModel::find(const std::string& path) const {
  const std::vector<int>* level = &roots_;
  int cur = -1;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    int next = -1;
    for (int c : *level)
      if (objects_[size_t(c)].name == part) {
        next = c;
        break;
      }
    if (next < 0) return -1;
    cur = next;
    level = &objects_[size_t(cur)].children;
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return cur;
}

int SceneModel::ref(const ModelComponent& c, const std::string& field) const {
  const std::string p = c.str(field);
  return p.empty() ? -1 : find(p);
}

// A single string counts as a list of one. Order and repeats are kept, but dropped entries shift
// the rest, so positions in the result need not match those in the field.
std::vector<int> SceneModel::refs(const ModelComponent& c, const std::string& field) const {
  std::vector<int> out;
  auto it = c.fields.find(field);
  if (it == c.fields.end()) return out;
  if (it->is_string()) {
    if (int o = find(it->get<std::string>()); o >= 0) out.push_back(o);
  } else if (it->is_array()) {
    for (const json& e : *it)
      if (e.is_string())
        if (int o = find(e.get<std::string>()); o >= 0) out.push_back(o);
  }
  return out;
}

// Accepts -1, so the result of ref or find can be passed straight in. The match goes through isA,
// so a derived type counts too, and the pointer refers into components_, owned by the model.
const ModelComponent* SceneModel::componentOn(int o, const std::string& type) const {
  if (o < 0) return nullptr;
  for (int ci : objects_[size_t(o)].components)
    if (components_[size_t(ci)].isA(type)) return &components_[size_t(ci)];
  return nullptr;
}

// The walk starts at the object itself, so an object is within itself; it ends at a root's parent,
// -1, which also makes a negative object give false.
bool SceneModel::within(int o, int ancestor) const {
  for (; o >= 0; o = objects_[size_t(o)].parent)
    if (o == ancestor) return true;
  return false;
}

}  // namespace er::check
