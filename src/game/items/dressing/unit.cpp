/*
 * Keeps a unit's plug-ins supplied with their unit and initialises them in list order. Enabling
 * feeds them; Init is a separate step.
 */
#include "game/items/dressing/unit.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void Unit::Describe(engine::TypeBuilder<Unit>& type) {
  type.Base<engine::Component>()
      .Field("_unitPlugins", &Unit::_unitPlugins)
      .Method("FeedPlugins", &Unit::FeedPlugins)
      .Method("Init", &Unit::Init);
}

void Unit::OnEnabled() { FeedPlugins(); }

void Unit::FeedPlugins() {
  // A plug-in may add or remove plug-ins while it is fed; those added are fed by their own addition.
  const std::vector<engine::Ref<UnitPlugin>> plugins = _unitPlugins;
  for (const engine::Ref<UnitPlugin>& plugin : plugins) FeedPlugin(plugin);
}

void Unit::FeedPlugin(engine::Ref<UnitPlugin> plugin) {
  if (UnitPlugin* live = plugin.Get()) live->SetData(this);
}

void Unit::Init() {
  OnInit();
  // Copied after OnInit, so plug-ins added there are included. The copy keeps the loop valid if a
  // plug-in changes the list, but one added during the loop is only fed, not initialised in this
  // pass.
  const std::vector<engine::Ref<UnitPlugin>> plugins = _unitPlugins;
  for (const engine::Ref<UnitPlugin>& plugin : plugins) {
    if (UnitPlugin* live = plugin.Get()) live->Init();
  }
}

engine::SceneObject& Unit::InstantiateAtRoot(const engine::Template& source) {
  return *engine::Engine::Current().Instantiate(source);
}

void Unit::DestroyInstance(engine::SceneObject& instance) { engine::Engine::Current().Destroy(&instance); }

void Unit::Unlist(UnitPlugin* plugin) {
  auto found = std::find(_unitPlugins.begin(), _unitPlugins.end(), engine::Ref<UnitPlugin>(plugin));
  // Taken off the list before its component is destroyed, so no dead entry stays behind.
  if (found != _unitPlugins.end()) _unitPlugins.erase(found);
  engine::Engine::Current().Destroy(plugin);
}

}  // namespace nelva
