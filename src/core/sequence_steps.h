// The steps that lock, item and faucet sequences are made of: fades of single pictures, view changes inside an event, show/hide lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene_object.h"

namespace er {

// Alpha 0, show, fade to 1 over `seconds`; returns at once.
void FadeInImage(SceneObject* go, float seconds);
// Alpha 1, fade to 0 over `seconds`; the object stays shown.
void FadeOutImage(SceneObject* go, float seconds);
// Moves the view in the middle of a running event: the gate is lifted for this one call.
void ChangeCamera(const std::string& view);
// Shows every object of `show`, then hides every object of `hide`; absent lists are skipped.
void ShowAndHide(const std::optional<std::vector<SceneObject*>>& show, const std::optional<std::vector<SceneObject*>>& hide);
void SetAllActive(const std::vector<SceneObject*>& objects, bool on);
inline void Show(SceneObject* o) { if (o) o->SetActive(true); }
inline void Hide(SceneObject* o) { if (o) o->SetActive(false); }
inline bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace er
