/*
 * Searches by name below the object's parent and moves the object onto the bone it finds. Seat
 * runs on waking and again on the first frame; only the second run may warn, since the model can
 * appear in between.
 */
#include "game/items/characters/bone_socket.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace nelva {
namespace {

engine::SceneObject* FindBelow(const engine::SceneObject& under, const std::string& name, const engine::SceneObject& self) {
  for (const engine::Ref<engine::SceneObject>& child : under.Children()) {
    engine::SceneObject* live = child.Get();
    // Skipping the object also skips its subtree, so it cannot be parented to itself or to one of
    // its own descendants.
    if (!live || live == &self) continue;
    if (live->Name() == name) return live;
    if (engine::SceneObject* found = FindBelow(*live, name, self)) return found;
  }
  return nullptr;
}

}  // namespace

void BoneSocket::Describe(engine::TypeBuilder<BoneSocket>& type) {
  type.Base<engine::Component>().Field("bone", &BoneSocket::bone);
}

void BoneSocket::Seat(bool last) {
  engine::SceneObject& self = Owner();
  engine::SceneObject* parent = self.Parent();
  // Once seated, the parent is the bone itself, so the second run stops here.
  if (!parent || parent->Name() == bone) return;
  if (engine::SceneObject* found = FindBelow(*parent, bone, self)) {
    self.SetParent(found, false);
    self.localPosition = engine::Vector3(0);
    self.localRotation = engine::Quaternion(1, 0, 0, 0);
  } else if (last) {
    engine::Log::Warning("bone socket {}: no bone \"{}\" below it", self.Path(), bone);
  }
}

}  // namespace nelva
