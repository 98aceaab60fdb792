// Reads scene files into object trees: objects first, then component fields and button bindings, all checked.
#include "scene_loader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "component.h"
#include "registry.h"

namespace er {

using nlohmann::json;

namespace {

// Turns the JSON text of a scene into a tree of SceneObjects, or into a list of errors.
// LoadSceneFile reads the text, LoadSceneText parses it, and a Loader walks the document: build
// creates objects and components and queues component fields and button handlers, which
// applyFields and bindButton work through once the tree is whole, so a path may name an object
// that comes later in the file. Errors are collected rather than ending the load at the first, and
// a single one makes the result null. The view name check is shared by all loads.
std::function<bool(const std::string&)> g_viewCheck;

// A component whose fields wait for applyFields. desc points into the parsed document, which must
// stay alive and unchanged until load returns; comp is owned by its SceneObject.
struct PendingComponent {
  Component* comp;
  const json* desc;
  std::string objectPath;
};
// An onClick list waiting for bindButton; desc is the array of handlers itself, not the button
// entry around it.
struct PendingButton {
  SceneObject* obj;
  const json* desc;
};

// Serves one document: comps_ and buttons_ are never emptied, so a second load needs a new Loader.
// As the LoadContext handed to each field's apply, it also answers lookups of objects and view
// names.
class Loader : public LoadContext {
 public:
  Loader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

  // errors must come in empty, since an entry already in the list makes the result null. On
  // failure the partly built tree dies with the Loader, and the SceneObject destructor unregisters
  // the components that AddComponent had registered.
  std::unique_ptr<SceneObject> load(const json& doc) {
    root_ = std::make_unique<SceneObject>("");
    if (!doc.is_object()) {
      error("", "", "the file must hold an object with \"objects\"");
      return nullptr;
    }
    // "scene" is accepted but not read here. Other extra keys are reported without stopping, so
    // errors further on still get listed.
    for (auto& [k, v] : doc.items())
      if (k != "objects" && k != "scene") error("", k, "unknown top-level key");
    auto it = doc.find("objects");
    if (it == doc.end() || !it->is_array()) {
      error("", "objects", "missing list of objects");
      return nullptr;
    }
    // The order matters: fields and handlers may refer to objects anywhere in the tree, so the
    // whole tree must stand before the second and third pass.
    for (auto& o : *it) build(*root_, o);
    for (auto& p : comps_) applyFields(p);
    for (auto& b : buttons_) bindButton(b);
    if (!errors_.empty()) return nullptr;
    // The explicit move is needed because root_ is a member, not a local. resolve must not be
    // called after it.
    return std::move(root_);
  }

  // Paths start below the root: "Menu/Play" is Play under the top-level object Menu.
  SceneObject* resolve(const std::string& path) override { return root_->Find(path); }
  // With no check installed, every name passes.
  bool isViewName(const std::string& name) const override { return !g_viewCheck || g_viewCheck(name); }

 private:
  // Leaves out an empty object or field. A bad size on Play reads "main.json: object 'Menu/Play':
  // size: expected [width, height]".
  void error(const std::string& object, const std::string& field, const std::string& what) {
    std::string s = file_;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!field.empty()) s += ": " + field;
    s += ": " + what;
    errors_.push_back(s);
  }

  // Takes three or four numbers; [1, 0.5, 0] gets alpha 1. c is written only after all elements
  // have passed, so a malformed color leaves it as it was.
  static bool readColor(const json& v, Color& c) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    for (auto& e : v)
      if (!e.is_number()) return false;
    c = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.f};
    return true;
  }

  // Adds one object and recurses into its children. Most errors are noted and the work goes on, to
  // report as many as possible; only a value that is no object or lacks a usable name ends the
  // call, before anything is added.
  void build(SceneObject& parent, const json& o) {
    if (!o.is_object()) {
      error(parent.path(), "", "a child must be an object");
      return;
    }
    auto nameIt = o.find("name");
    if (nameIt == o.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
      error(parent.path(), "name", "an object needs a non-empty name");
      return;
    }
    const std::string name = nameIt->get<std::string>();
    if (name.find('/') != std::string::npos) error(parent.path(), "name", "'" + name + "' may not contain '/'");
    // Must run before addChild, or the new object would match itself. Find returns the first
    // match, so a second object of the same name could not be reached by path.
    for (auto& c : parent.children())
      if (c->name() == name) error(c->path(), "name", "two objects of the same name under one parent");
    // Comes before path(), which climbs the parent link that addChild sets.
    SceneObject* obj = parent.addChild(std::make_unique<SceneObject>(name));
    const std::string path = obj->path();

    // nlohmann::json keeps keys sorted, so they arrive in alphabetical order, not file order:
    // "children" are built before this object's own "components" are added.
    for (auto& [k, v] : o.items()) {
      if (k == "name") continue;
      if (k == "active") {
        // SetActive can call awakeSubtree, which would be too early here: component fields are
        // filled only in applyFields.
        if (!v.is_boolean()) error(path, k, "expected true or false, found " + DescribeJson(v));
        else obj->SetActiveQuiet(v.get<bool>());
      } else if (k == "position") {
        std::string e = fields::setVec3(obj->localPosition, v);
        if (!e.empty()) error(path, k, e);
      } else if (k == "size") {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
          error(path, k, "expected [width, height]");
        else obj->size = {v[0].get<float>(), v[1].get<float>()};
      } else if (k == "image") {
        Image img;
        if (v.is_string()) img.file = v.get<std::string>();
        else if (v.is_object()) {
          // readColor fills img.color inside the condition, hence the empty branch; a malformed
          // color falls through to the error.
          for (auto& [ik, iv] : v.items()) {
            if (ik == "file" && iv.is_string()) img.file = iv.get<std::string>();
            else if (ik == "color" && readColor(iv, img.color)) {
            } else error(path, "image." + ik, "unknown or malformed (file: string, color: [r, g, b, a])");
          }
        } else error(path, k, "expected a file name or {file, color}");
        obj->image = img;
      } else if (k == "label") {
        Label l;
        if (v.is_string()) l.text = v.get<std::string>();
        else if (v.is_object()) {
          for (auto& [lk, lv] : v.items()) {
            if (lk == "text" && lv.is_string()) l.text = lv.get<std::string>();
            else if (lk == "size" && lv.is_number()) l.fontSize = lv.get<float>();
            else if (lk == "color" && readColor(lv, l.color)) {
            } else if (lk == "align" && lv.is_string() && (lv == "left" || lv == "center" || lv == "right"))
              l.align = lv.get<std::string>();
            else error(path, "label." + lk, "unknown or malformed (text, size, color, align)");
          }
        } else error(path, k, "expected a text or {text, size, color, align}");
        obj->label = l;
      } else if (k == "button") {
        // Created before the value is looked at, since bindButton later appends to its onClick.
        obj->button = Button{};
        if (v.is_boolean()) obj->button->interactable = v.get<bool>();
        else if (v.is_object()) {
          for (auto& [bk, bv] : v.items()) {
            if (bk == "interactable" && bv.is_boolean()) obj->button->interactable = bv.get<bool>();
            else if (bk == "onClick" && bv.is_array()) buttons_.push_back({obj, &bv});
            else error(path, "button." + bk, "unknown or malformed (interactable, onClick)");
          }
        } else error(path, k, "expected true/false or {interactable, onClick}");
      } else if (k == "slider") {
        obj->slider = Slider{};
        if (v.is_number()) obj->slider->value = v.get<float>();
        else error(path, k, "expected a value from 0 to 1");
      } else if (k == "hitArea") {
        obj->hitArea = HitArea{};
        if (v.is_boolean()) obj->hitArea->enabled = v.get<bool>();
        else if (v.is_object()) {
          for (auto& [hk, hv] : v.items()) {
            if (hk == "enabled" && hv.is_boolean()) obj->hitArea->enabled = hv.get<bool>();
            else if (hk == "polygon" && hv.is_array() && hv.size() >= 3) {
              // Stops at the first bad point, so a polygon gives one error at most.
              for (auto& pt : hv) {
                if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number()) {
                  error(path, "hitArea.polygon", "points must be [x, y]");
                  break;
                }
                obj->hitArea->polygon.push_back({pt[0].get<float>(), pt[1].get<float>()});
              }
            } else error(path, "hitArea." + hk, "unknown or malformed (enabled, polygon of 3 or more points)");
          }
        } else error(path, k, "expected true/false or {enabled, polygon}");
      } else if (k == "canvas") {
        if (v == true) obj->canvas = Canvas{};
      } else if (k == "inputField") {
        obj->isInputField = v == true;
      } else if (k == "fadeWithParent") {
        if (!v.is_boolean()) error(path, k, "expected true or false, found " + DescribeJson(v));
        else obj->fadeWithParent = v.get<bool>();
      } else if (k == "components") {
        if (!v.is_array()) {
          error(path, k, "expected a list");
          continue;
        }
        for (auto& c : v) addComponent(*obj, c);
      } else if (k == "children") {
        if (!v.is_array()) {
          error(path, k, "expected a list");
          continue;
        }
        for (auto& c : v) build(*obj, c);
      } else {
        error(path, k,
              "unknown object key (name, active, position, size, image, label, button, slider, hitArea, canvas, "
              "inputField, fadeWithParent, components, children)");
      }
    }
  }

  // Attaches the component at once but leaves its fields to applyFields. An unknown type is
  // reported and not queued, so applyFields never meets a null component.
  void addComponent(SceneObject& obj, const json& c) {
    const std::string path = obj.path();
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      error(path, "components", "each component needs a \"type\"");
      return;
    }
    const std::string type = c["type"].get<std::string>();
    auto comp = Registry::get().create(type);
    if (!comp) {
      error(path, "component " + type, "unknown component type");
      return;
    }
    Component* raw = obj.AddComponent(std::move(comp));
    comps_.push_back({raw, &c, path});
  }

  // Writes the JSON values through the FieldSpecs of the component's type, then runs the type's
  // checks. A bad field does not keep the others from being tried.
  void applyFields(PendingComponent& p) {
    const TypeInfo* t = p.comp->type();
    for (auto& [k, v] : p.desc->items()) {
      if (k == "type") continue;
      // Handled ahead of the field lookup, so a type's own field called "enabled" would not be
      // reached.
      if (k == "enabled") {
        if (!v.is_boolean()) error(p.objectPath, t->name + "." + k, "expected true or false");
        else p.comp->SetEnabledQuiet(v.get<bool>());
        continue;
      }
      const FieldSpec* f = t->field(k);
      if (!f) {
        std::string known;
        for (auto& ff : t->fields) known += (known.empty() ? "" : ", ") + ff.name;
        error(p.objectPath, t->name + "." + k,
              "unknown field" + (known.empty() ? std::string(" (the type has no fields)") : " (known: " + known + ")"));
        continue;
      }
      std::string err = f->apply(*p.comp, v, *this);
      // Keeps an accepted value as text: a string without its quotes, anything else as JSON, so
      // true becomes "true".
      if (!err.empty()) error(p.objectPath, t->name + "." + k, err + " (" + f->kind + ")");
      else p.comp->sceneValues[k] = v.is_string() ? v.get<std::string>() : v.dump();
    }
    // Run after the loop so that a check sees all fields set, and also when none were given.
    for (auto& check : t->checks) {
      std::string err = check(*p.comp);
      if (!err.empty()) error(p.objectPath, t->name, err);
    }
  }

  // Turns each handler into a closure on the button, in list order. A bad handler is reported and
  // skipped.
  void bindButton(PendingButton& b) {
    const std::string path = b.obj->path();
    for (auto& h : *b.desc) {
      if (!h.is_object() || !h.contains("call") || !h["call"].is_string()) {
        error(path, "button.onClick", "each handler needs \"call\": \"Type.Operation\" or \"SetActive\"");
        continue;
      }
      // Without "object" a handler acts on the button's own object.
      SceneObject* target = b.obj;
      if (h.contains("object")) {
        if (!h["object"].is_string() || !(target = resolve(h["object"].get<std::string>()))) {
          error(path, "button.onClick", "no object '" + h.value("object", std::string("?")) + "' in the scene");
          continue;
        }
      }
      const std::string call = h["call"].get<std::string>();
      // Tested before looking for a dot, as this call acts on the object itself and names no
      // component type.
      if (call == "SetActive") {
        if (!h.contains("arg") || !h["arg"].is_boolean()) {
          error(path, "button.onClick", "SetActive needs \"arg\": true or false");
          continue;
        }
        const bool on = h["arg"].get<bool>();
        // The flag is captured by value because the JSON document is gone by the time of a click.
        b.obj->button->onClick.push_back([target, on] { target->SetActive(on); });
        continue;
      }
      // Splits at the first dot: "Door.Open" gives type "Door" and operation "Open".
      const auto dot = call.find('.');
      if (dot == std::string::npos) {
        error(path, "button.onClick", "'" + call + "' must be Type.Operation");
        continue;
      }
      const std::string type = call.substr(0, dot), op = call.substr(dot + 1);
      Component* comp = nullptr;
      // If several components match, the first in the object's order is used.
      for (auto& c : target->components())
        if (c->type() && c->type()->isA(type)) {
          comp = c.get();
          break;
        }
      if (!comp) {
        error(path, "button.onClick", "object '" + target->path() + "' has no component " + type);
        continue;
      }
      const TypeInfo* t = comp->type();
      // Looked up at load time, so a misspelt operation fails the load instead of a later click.
      if (!t->methods.count(op) && !t->routines.count(op)) {
        error(path, "button.onClick", type + " has no operation '" + op + "'");
        continue;
      }
      b.obj->button->onClick.push_back([comp, op] { comp->Call(op); });
    }
  }

  std::string file_;
  std::vector<std::string>& errors_;
  std::unique_ptr<SceneObject> root_;
  std::vector<PendingComponent> comps_;
  std::vector<PendingButton> buttons_;
};

}  // namespace

// Replaces the check for later loads; an empty function turns checking off.
void SetViewNameCheck(std::function<bool(const std::string&)> check) { g_viewCheck = std::move(check); }

// file only labels the messages; nothing is opened. doc is a local that outlives loader.load, as
// the queued pointers into it require.
std::unique_ptr<SceneObject> LoadSceneText(const std::string& text, const std::string& file,
                                           std::vector<std::string>& errors) {
  json doc;
  try {
    // The third argument makes the parser throw on bad input, which the catch below relies on.
    doc = json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {  // a syntax error, or a number too large for any type
    errors.push_back(file + ": not valid JSON: " + e.what());
    return nullptr;
  }
  Loader loader(file, errors);
  return loader.load(doc);
}

// An empty file passes the open test and is then reported by LoadSceneText as invalid JSON.
std::unique_ptr<SceneObject> LoadSceneFile(const std::string& file, std::vector<std::string>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file + ": cannot be read");
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadSceneText(ss.str(), file, errors);
}

}  // namespace er
