// Shape recipes: a JSON tree of named parts, each a shape with a transform and a colour, turned into a Scene.
// docs/shapes.md describes the format.
#pragma once

#include <string>

#include "json_lines.h"
#include "scene.h"

namespace nelva::shapes {

// Throws RecipeError, with the file and line, for a recipe that cannot be built.
Scene build_scene(const JsonDocument& recipe);
Scene load_recipe(const std::string& path);

}  // namespace nelva::shapes
