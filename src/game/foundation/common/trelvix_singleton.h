#pragma once
// The core singleton base of the window manager and the input manager: `Instance` finds the one component of
// type T in the open scenes, or creates it on a hidden object "(singleton) <full type name>" kept across scene
// loads. Once any component of type T has been destroyed (at quit, or when its scene unloads), `Instance`
// returns null with a warning for the rest of the run. Unlike `nelva::Singleton` it has no `Exists` and no
// creation hook.
//
// Subclasses that override `OnDestroyed` must call this one.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/singleton_statics.h"

namespace nelva::trelvix {

template <class T>
class Singleton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Singleton>& type) { type.template Base<engine::Component>(); }

  /// The instance, found or created; null once a component of type T has been destroyed.
  static engine::Ref<T> Instance() {
    return singleton_detail::FindOrCreate<T>([](T&) {});
  }

 protected:
  void OnDestroyed() override { singleton_detail::StaticsOf<T>().applicationIsQuitting = true; }
};

}  // namespace nelva::trelvix
