#pragma once
// What the two singleton bases share: the class-wide values of one closed type T, kept by the running engine so
// that a new run starts without an instance, and the find-or-create road of their `Instance`.

#include <mutex>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace nelva::singleton_detail {

template <class T>
struct Statics {
  engine::Ref<T> _instance;
  /// The game runs on one thread; the lock stays so that find-or-create is one step for its type. It is
  /// re-entrant because adding the new component wakes it, and a waking component may read `Instance` again.
  std::recursive_mutex _lock;
  bool applicationIsQuitting = false;  ///< set for good once any component of type T is destroyed
};

template <class T>
Statics<T>& StaticsOf() {
  return engine::Engine::Current().State<Statics<T>>();
}

/// Finds the one component of type T in the open scenes or creates it on a kept object. `created` runs under the
/// lock on an instance that this call made, never on one that it found.
template <class T, class Created>
engine::Ref<T> FindOrCreate(Created created) {
  Statics<T>& statics = StaticsOf<T>();
  const std::string& typeName = engine::TypeOf<T>().name;
  if (statics.applicationIsQuitting) {
    engine::Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                         typeName);
    return nullptr;
  }
  std::lock_guard lock(statics._lock);
  if (statics._instance) return statics._instance;

  engine::Engine& engine = engine::Engine::Current();
  const std::vector<T*> found = engine.FindAll<T>();
  statics._instance = found.empty() ? nullptr : found.front();
  if (found.size() > 1) {
    engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might "
        "fix it.");
    return statics._instance;
  }
  if (T* instance = statics._instance.Get()) {
    engine::Log::Info("[Singleton] Using instance already created: {}", instance->Owner().Name());
    return statics._instance;
  }

  engine::SceneObject* singleton = engine.CreateObject("");
  T* instance = singleton->template AddComponent<T>();
  statics._instance = instance;
  singleton->SetName("(singleton) " + typeName);
  engine.DontDestroyOnLoad(singleton);
  engine::Log::Info("[Singleton] The scene needed an instance of {}: created '{}', kept across scene loads.", typeName,
                    singleton->Name());
  created(*instance);
  return statics._instance;
}

}  // namespace nelva::singleton_detail
