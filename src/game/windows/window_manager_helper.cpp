/*
 * Searches a scene hierarchy depth first by name, and reads or changes an object's place among its
 * siblings. SetSiblingIndex uses GetSiblingIndex to leave early when the object already stands
 * where it should.
 */
#include "game/windows/window_manager_helper.h"

#include <algorithm>
#include <vector>

namespace nelva::trelvix::window_manager {

engine::SceneObject* WindowManagerHelper::FindInHierarchy(engine::SceneObject* sceneObject, std::string_view name) {
  if (!sceneObject) return nullptr;
  if (sceneObject->Name() == name) return sceneObject;
  for (const engine::Ref<engine::SceneObject>& child : sceneObject->Children()) {
    if (engine::SceneObject* found = FindInHierarchy(child.Get(), name)) return found;
  }
  return nullptr;
}

int WindowManagerHelper::GetSiblingIndex(const engine::SceneObject& object) {
  const engine::SceneObject* parent = object.Parent();
  if (!parent) return 0;
  const auto& children = parent->Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i].Get() == &object) return static_cast<int>(i);
  }
  return 0;
}

void WindowManagerHelper::SetSiblingIndex(engine::SceneObject& object, int index) {
  engine::SceneObject* parent = object.Parent();
  if (!parent || !parent->ActiveInHierarchy()) return;
  std::vector<engine::SceneObject*> order;
  for (const engine::Ref<engine::SceneObject>& child : parent->Children()) {
    if (child.Get() && child.Get() != &object) order.push_back(child.Get());
  }
  // The object itself is not in `order`, so the largest index is the number of its siblings: with
  // four children, 9 becomes 3. Moving A to 2 in A B C D turns B C D into B C A D; then A and D
  // are re-parented in turn, giving B C D A and at last B C A D.
  index = std::clamp(index, 0, static_cast<int>(order.size()));
  if (GetSiblingIndex(object) == index) return;
  order.insert(order.begin() + index, &object);
  // Re-parenting appends: the objects from the new position on are taken out and put back in their new order.
  for (std::size_t i = static_cast<std::size_t>(index); i < order.size(); ++i) {
    order[i]->SetParent(nullptr, false);
    order[i]->SetParent(parent, false);
  }
}

}  // namespace nelva::trelvix::window_manager
