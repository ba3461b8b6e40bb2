#pragma once

namespace nelva {

/// Makes the augmented-reality world's types known to content: world objects, gestures, placement, environment
/// scenes and the camera-ray finders.
void RegisterWorldTypes();

}  // namespace nelva
