// Scene files: JSON (comments allowed) describing the object tree and its components, checked as a whole.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene_object.h"

namespace er {

// Builds a scene from a file; on any error returns null and lists every error found,
// each naming the file, the object and the field.
std::unique_ptr<SceneObject> LoadSceneFile(const std::string& file, std::vector<std::string>& errors);
std::unique_ptr<SceneObject> LoadSceneText(const std::string& text, const std::string& file,
                                           std::vector<std::string>& errors);

// The game tells the loader which view names exist, so view fields can be checked.
void SetViewNameCheck(std::function<bool(const std::string&)> check);

}  // namespace er
