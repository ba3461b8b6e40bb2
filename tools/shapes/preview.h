// A small software renderer, so that a recipe can be looked at without the game: front, side and three-quarter views.
#pragma once

#include <string>

#include "scene.h"

namespace nelva::shapes {

void write_preview(const Scene& scene, const std::string& png_path, int view_size);

}  // namespace nelva::shapes
