// Writes a Scene as a binary glTF 2.0 file with a single buffer.
#pragma once

#include <string>
#include <vector>

#include "scene.h"

namespace nelva::shapes {

// The same scene gives the same bytes.
std::vector<unsigned char> to_glb(const Scene& scene);
void write_glb(const Scene& scene, const std::string& path);

}  // namespace nelva::shapes
