#include "game/world/portal/portal_effect.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"

namespace nelva {

namespace {

constexpr int kEverywhere = 8;     // the stencil test always passes
constexpr int kThroughPortal = 3;  // only where the door's opening wrote the reference

}  // namespace

void PortalEffect::Describe(engine::TypeBuilder<PortalEffect>& type) {
  type.Base<engine::Component>()
      .Field("OnPortalCrossed", &PortalEffect::OnPortalCrossed)
      .Field("AlwaysVisible", &PortalEffect::AlwaysVisible)
      .Field("_materialProp", &PortalEffect::_materialProp)
      .Field("_sharedMaterials", &PortalEffect::_sharedMaterials)
      .Field("currentlyVisible", &PortalEffect::currentlyVisible)
      .Method("GetMaterials", &PortalEffect::GetMaterials)
      .Method("ShowEverything", &PortalEffect::ShowEverything)
      .Method("ShowThroughPortal", &PortalEffect::ShowThroughPortal)
      .Method("SetMaterials", static_cast<void (PortalEffect::*)(bool)>(&PortalEffect::SetMaterials))
      .Method("SetMaterials", static_cast<void (PortalEffect::*)(int)>(&PortalEffect::SetMaterials));
}

void PortalEffect::OnWake() {
  GetMaterials();
  currentlyVisible = AlwaysVisible;
  OnPortalCrossed.AddEventListener({this, &PortalEffect::Crossed});
}

// The materials are collected again here: a model under the component builds its renderers when it wakes,
// which is after this component woke when the model lies below it.
void PortalEffect::OnEnabled() {
  GetMaterials();
  SetMaterials(AlwaysVisible);
}

void PortalEffect::OnDisabled() { SetMaterials(true); }

void PortalEffect::OnDestroyed() { OnPortalCrossed.RemoveEventListener({this, &PortalEffect::Crossed}); }

void PortalEffect::GetMaterials() {
  _sharedMaterials.clear();
  const auto take = [this](const engine::Ref<engine::Material>& material) {
    const engine::Material* shared = material.Get();
    if (!shared || !shared->HasProperty(_materialProp)) return;
    if (std::find(_sharedMaterials.begin(), _sharedMaterials.end(), material) == _sharedMaterials.end()) {
      _sharedMaterials.push_back(material);
    }
  };
  for (engine::MeshRenderer* renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>(/*includeInactive=*/true)) {
    for (const engine::Ref<engine::Material>& material : renderer->materials) take(material);
  }
  // Particle effects in the world behind the door are drawn with it.
  for (engine::ParticleEmitter* emitter : Owner().GetComponentsInChildren<engine::ParticleEmitter>(/*includeInactive=*/true)) {
    take(emitter->material);
  }
}

void PortalEffect::SetMaterials(bool showEverything) {
  if (showEverything) {
    ShowEverything();
  } else {
    ShowThroughPortal();
  }
}

void PortalEffect::ShowEverything() {
  SetMaterials(kEverywhere);
  currentlyVisible = true;
}

void PortalEffect::ShowThroughPortal() {
  SetMaterials(kThroughPortal);
  currentlyVisible = false;
}

void PortalEffect::SetMaterials(int v) {
  for (const engine::Ref<engine::Material>& material : _sharedMaterials) {
    if (engine::Material* live = material.Get()) live->SetFloat(_materialProp, static_cast<float>(v));
  }
}

}  // namespace nelva
