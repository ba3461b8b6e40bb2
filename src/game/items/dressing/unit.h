#pragma once
// A character in the scene: a component that owns an ordered list of plug-ins, each adding one ability
// (dressing, mesh visibility, movement, animation states, addons, registration). Each time the unit is enabled
// it hands itself to every plug-in; `Init` runs only when its owner asks (the game character, once per load).
// Listed plug-ins may be null after their component was destroyed; they are passed over.

#include <vector>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class Unit : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Unit>& type);

  /// Sets this unit on every listed plug-in in order and calls its `OnSetData`.
  void FeedPlugins();
  void FeedPlugin(engine::Ref<UnitPlugin> plugin);
  /// `OnInit`, then `Init` of every listed plug-in in order.
  void Init();

  /// A new plug-in on the unit's own object, listed last and fed.
  template <class T>
  T* AddPlugin() {
    T* plugin = Owner().AddComponent<T>();
    _unitPlugins.emplace_back(plugin);
    FeedPlugin(plugin);
    return plugin;
  }
  /// Instantiates the template as a new root of the active scene (not under the unit) and lists and feeds the
  /// instance's plug-in, the first T of its root. Answers null, and destroys the instance, when the root
  /// carries no T.
  template <class T>
  T* AddPlugin(const engine::Template& pluginTemplate) {
    engine::SceneObject& instance = InstantiateAtRoot(pluginTemplate);
    T* plugin = instance.template GetComponent<T>();
    if (!plugin) {
      DestroyInstance(instance);
      return nullptr;
    }
    _unitPlugins.emplace_back(plugin);
    FeedPlugin(plugin);
    return plugin;
  }
  /// The first listed plug-in that is a T; null when none is.
  template <class T>
  T* GetPlugin() const {
    for (const engine::Ref<UnitPlugin>& plugin : _unitPlugins) {
      if (T* found = dynamic_cast<T*>(plugin.Get())) return found;
    }
    return nullptr;
  }
  /// Unlists and destroys the first listed T; false, and nothing changes, when there is none.
  template <class T>
  bool RemovePlugin() {
    T* plugin = GetPlugin<T>();
    if (!plugin) return false;
    Unlist(plugin);
    return true;
  }

  const std::vector<engine::Ref<UnitPlugin>>& Plugins() const { return _unitPlugins; }

  std::vector<engine::Ref<UnitPlugin>> _unitPlugins;  ///< authored, in the order of feeding and initialising

 protected:
  void OnEnabled() override;
  /// Runs first in `Init`; empty here.
  virtual void OnInit() {}

 private:
  engine::SceneObject& InstantiateAtRoot(const engine::Template& source);
  void DestroyInstance(engine::SceneObject& instance);
  /// Takes the plug-in off the list and destroys its component.
  void Unlist(UnitPlugin* plugin);
};

}  // namespace nelva
