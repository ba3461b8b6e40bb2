/*
 * Keeps the registered providers sorted from the highest Order() to the lowest and answers both
 * screen queries by walking that list, so the first provider with an answer wins.
 */
#include "engine/input/pointer_targets.h"

#include <algorithm>

namespace engine {

void PointerTargetList::Add(PointerTargets* provider) {
  if (std::find(providers.begin(), providers.end(), provider) != providers.end()) return;
  providers.push_back(provider);
  // Equal orders keep the sequence in which they were added. Order() is read at an add, not at a
  // query.
  std::stable_sort(providers.begin(), providers.end(),
                   [](const PointerTargets* a, const PointerTargets* b) { return a->Order() > b->Order(); });
}

void PointerTargetList::Remove(PointerTargets* provider) { std::erase(providers, provider); }

std::optional<Rect> PointerTargetList::ScreenRect(const SceneObject& object) const {
  for (const PointerTargets* provider : providers) {
    if (auto rect = provider->ScreenRect(object)) return rect;
  }
  return std::nullopt;
}

SceneObject* PointerTargetList::Hit(Vector2 point) const {
  for (const PointerTargets* provider : providers) {
    if (SceneObject* hit = provider->Hit(point)) return hit;
  }
  return nullptr;
}

}  // namespace engine
