// Scene objects: the named tree the game is made of, with optional image, label, button, slider and hit area.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "types.h"

namespace er {

class Component;

struct Image {
  std::string file;  // picture file under the data folder ("" draws a plain rectangle)
  Color color;
};

struct Label {
  std::string text;
  float fontSize = 40;
  Color color{0, 0, 0, 1};
  std::string align = "center";  // "left", "center" or "right"
};

struct Button {
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
};

struct Slider {
  float value = 0;  // 0 .. 1
};

struct HitArea {
  bool enabled = true;
  std::vector<std::function<void()>> onClick;  // pointer-click listeners
  std::vector<Vec2> polygon;                   // empty: the object's box; else points relative to the object's centre
};

// A free-hand drawing surface: strokes of points in the object's local units.
struct Canvas {
  std::vector<std::vector<Vec2>> strokes;
};

class SceneObject {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject* addChild(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> detach(SceneObject* child);

  // Active flag of this object alone; a hidden parent hides its subtree.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  // Sets the flag without waking components (scene building).
  void SetActiveQuiet(bool on) { active_ = on; }

  Vec3 localPosition;
  Vec2 size{100, 100};

  std::optional<Image> image;
  std::optional<Label> label;
  std::optional<Button> button;
  std::optional<Slider> slider;
  std::optional<HitArea> hitArea;
  std::optional<Canvas> canvas;
  bool isInputField = false;
  // Drawn as a part of the parent: the parent's alpha and button looks apply to this object's picture and text,
  // so lettering laid over a picture fades and dims with it.
  bool fadeWithParent = false;

  // Child by name, or by path "A/B/C" below this object.
  SceneObject* Find(const std::string& path) const;
  // Path from the scene root, "A/B/C".
  std::string path() const;

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get())) return p;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* AddComponent(std::unique_ptr<Component> c);

  // Destroyed objects are removed after the frame; until then they are marked.
  bool destroyed() const { return destroyed_; }
  bool keepAlive() const { return keepAlive_; }
  void markDestroyed() { destroyed_ = true; }
  void setKeepAlive(bool on) { keepAlive_ = on; }

  // Colour alpha of the image, keeping red, green and blue.
  void SetAlpha(float a);
  float alpha() const { return image ? image->color.a : 1.f; }

  // World position: sum of local positions up the tree.
  Vec3 worldPosition() const;

 private:
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
  bool keepAlive_ = false;
};

// Depth-first visit of a subtree, parents before children.
void ForEachObject(SceneObject& root, const std::function<void(SceneObject&)>& fn);

// Shows or hides an object that scene data may leave out (nothing when it is null).
inline void ShowObject(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace er
