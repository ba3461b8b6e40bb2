#pragma once
// Hierarchy helpers of the window manager: a search by name and the position of an object among its siblings,
// which is the order in which views are drawn.

#include <string_view>

#include "engine/scene/scene_object.h"

namespace nelva::trelvix::window_manager {

class WindowManagerHelper {
 public:
  /// The first object under and including `sceneObject`, inactive ones included, in hierarchy order, named
  /// `name`; null when there is none.
  static engine::SceneObject* FindInHierarchy(engine::SceneObject* sceneObject, std::string_view name);
  /// Its position among its parent's children (0: the first).
  static int GetSiblingIndex(const engine::SceneObject& object);
  /// Moves it to position `index` (clamped) among its parent's children. Only objects whose parent is active in the
  /// hierarchy move: the move passes the objects through the scene root, which must not change what is active.
  static void SetSiblingIndex(engine::SceneObject& object, int index);
};

}  // namespace nelva::trelvix::window_manager
