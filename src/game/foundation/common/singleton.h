#pragma once
// The common library's singleton base: `Instance` finds the one component of type T in the open scenes, or
// creates it on a hidden object "(singleton) <full type name>" kept across scene loads and then calls
// `OnDynamicCreation` on it. Once any component of type T has been destroyed (at quit, or when its scene
// unloads), `Instance` returns null with a warning for the rest of the run. `Exists` only looks.
//
// Subclasses that override `OnDestroyed` must call this one.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/singleton_statics.h"

namespace nelva {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  /// Called once on an instance that `Instance` created itself, never on one found in a scene.
  virtual void OnDynamicCreation() = 0;
};

template <class T>
class Singleton : public engine::Component, public ISingleton {
 public:
  static void Describe(engine::TypeBuilder<Singleton>& type) { type.template Base<engine::Component>(); }

  /// The instance, found or created; null once a component of type T has been destroyed.
  static engine::Ref<T> Instance() {
    return singleton_detail::FindOrCreate<T>([](T& created) { created.OnDynamicCreation(); });
  }
  /// An instance is set and alive; never finds or creates one.
  static bool Exists() { return static_cast<bool>(singleton_detail::StaticsOf<T>()._instance); }

  void OnDynamicCreation() override {}

 protected:
  void OnDestroyed() override { singleton_detail::StaticsOf<T>().applicationIsQuitting = true; }
};

}  // namespace nelva
