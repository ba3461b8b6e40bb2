/*
 * Finds the gesture controllers in the active part of the object tree below the input system and
 * sets them up in two passes over one sorted list. The list is local to the first-frame hook, so a
 * controller added or activated later is not picked up here. The capture rule is installed last,
 * as a static function that needs no input system object.
 */
#include "game/world/input/input_system.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/content/describe.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/world/input/gesture_controllers.h"

namespace nelva {
namespace {

// Goes depth first, a parent before its children. The object passed in contributes none of its own
// components, and an inactive child cuts off its whole subtree.
void Collect(const engine::SceneObject& object, std::vector<GestureControllerBase*>& controllers) {
  for (const engine::Ref<engine::SceneObject>& child : object.Children()) {
    engine::SceneObject* live = child.Get();
    if (!live || !live->ActiveSelf()) continue;
    for (const engine::Ref<engine::Component>& component : live->Components()) {
      if (auto* controller = dynamic_cast<GestureControllerBase*>(component.Get())) controllers.push_back(controller);
    }
    Collect(*live, controllers);
  }
}

}  // namespace

void InputSystem::Describe(engine::TypeBuilder<InputSystem>& type) { type.Base<engine::Component>(); }

std::optional<bool> InputSystem::CaptureGestureHandler(const engine::SceneObject& object) {
  // The prefix test is case-sensitive: "PassThroughPanel" gives false, while "Passthrough" matches
  // neither prefix and gives no answer.
  const std::string_view name = object.Name();
  if (name.starts_with("PassThrough")) return false;
  if (name.starts_with("NoPass")) return true;
  return std::nullopt;
}

void InputSystem::OnFirstFrame() {
  std::vector<GestureControllerBase*> controllers;
  Collect(Owner(), controllers);
  // Stable, so controllers that compare equal keep the tree order in which they were collected.
  std::stable_sort(controllers.begin(), controllers.end(),
                   [](const GestureControllerBase* a, const GestureControllerBase* b) { return a->CompareTo(b) < 0; });
  for (GestureControllerBase* controller : controllers) controller->CreateGesture();
  // A separate pass, so that CreateGesture has run for every controller in the list before the
  // first InitGesture, whichever of them comes first.
  for (GestureControllerBase* controller : controllers) controller->InitGesture();
  engine::Engine::Current().State<engine::GestureSet>().SetCaptureRule(&InputSystem::CaptureGestureHandler);
}

}  // namespace nelva
