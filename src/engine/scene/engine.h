#pragma once
// The running engine: it owns every object, asset, scene and routine of one run, and steps them frame by frame.
// Everything class-wide (singletons, shared flags) belongs to it, so that a test can quit the game and start it
// again in one process. Only one engine runs at a time.
//
// A frame:
//   1. posted answers of asynchronous work and device polls, scene loads
//   2. physics steps of 0.02 s (OnPhysicsStep, then step work such as trigger-stay calls); game time is the
//      physics clock in here
//   3. OnFirstFrame, OnFrame, routines
//   4. late-frame work registered by other layers (animators, navigation)
//   5. OnLateFrame, then drawing
//   6. end-of-frame routines, then destruction

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/asset_database.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"

namespace engine {

class Template;

class Engine {
 public:
  /// Reads and links every asset of the content folder; throws ContentError when one is broken.
  /// Reads the content folder's assets. `builtFolder` holds the files made from its recipes at build time (see
  /// AssetDatabase::SetBuiltFolder); empty when the content folder holds them.
  explicit Engine(const std::string& contentFolder, std::string builtFolder = {});
  /// Disables and destroys everything, as quitting does.
  ~Engine();

  static Engine& Current();
  static bool Running() { return current_ != nullptr; }

  ObjectTable objects;
  AssetDatabase assets;
  Time time;
  RoutineScheduler routines;
  SceneManager scenes;
  Input input;

  /// Runs one frame that lasted `realSeconds`.
  void Frame(double realSeconds);

  /// Runs `work` at step 1 of the next frame, on the main thread.
  void Post(std::function<void()> work);
  /// Calls `poll` at step 1 of every frame (device services answering asynchronous work).
  void AddPoller(std::function<void()> poll);
  /// Calls `work` in every physics step, after the components' OnPhysicsStep.
  void AddPhysicsStepWork(std::function<void()> work);
  /// Calls `work` at step 4 of every frame.
  void AddLateFrameWork(std::function<void()> work);
  /// Calls `draw` at step 5 of every frame, after OnLateFrame.
  void SetDrawer(std::function<void()> draw) { drawer_ = std::move(draw); }

  /// Asks the application to quit after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  /// Application notifications from the platform.
  void NotifyFocus(bool focused) { applicationFocus(focused); }
  void NotifyPause(bool paused) { applicationPause(paused); }
  void NotifyLowMemory() { lowMemory(); }
  Signal<bool> applicationFocus;
  Signal<bool> applicationPause;
  Signal<> lowMemory;
  Signal<> applicationQuit;   ///< raised once, before everything is destroyed
  int screenOrientation = 1;  ///< the platform's current screen orientation (1: portrait)

  // Objects.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  /// Takes effect at the end of the frame; a second call does nothing.
  void Destroy(Object* object);
  /// Keeps a root object (and what is under it) across scene loads.
  void DontDestroyOnLoad(SceneObject* object);
  /// Builds the template under `parent` (null: a root of the active scene), then wakes and enables it.
  SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);
  /// The components of type T on active objects of the open scenes, in hierarchy order.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* component : AllComponents(includeInactive)) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  /// The platform's services (device interfaces), set by whoever starts the engine; null when not set.
  template <class T>
  T* Service() const {
    auto found = services_.find(typeid(T));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second);
  }
  template <class T>
  void SetService(T* service) {
    services_[typeid(T)] = service;
  }

  /// Class-wide state of one run (a singleton's instance, a shared flag), made on first use and gone with the
  /// engine, so that a new run starts clean.
  /// Each type has a slot of its own, found by position: this runs many times a frame (Screen::Of), and hashing
  /// the type's name each time cost a tenth of a frame.
  template <class T>
  T& State() {
    static const std::size_t index = NextStateIndex();
    if (index >= state_.size() || !state_[index]) {
      // Made before its slot is taken: a state may ask for others as it is made, which can move the slots.
      std::shared_ptr<void> made = std::make_shared<T>();
      if (index >= state_.size()) state_.resize(index + 1);
      state_[index] = std::move(made);
    }
    return *static_cast<T*>(state_[index].get());
  }

 private:
  friend class Lifecycle;
  friend class SceneManager;

  std::vector<Component*> AllComponents(bool includeInactive) const;
  void RunPhysicsSteps();
  void RunFrameHooks();
  void RunLateFrameHooks();
  void DestroyPending();

  std::vector<Ref<Component>> updating_;  ///< components with per-frame hooks, in enable order
  std::vector<Ref<Component>> firstFrame_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<std::function<void()>> posted_, pollers_, stepWork_, lateWork_;
  std::function<void()> drawer_;
  std::unordered_map<std::type_index, void*> services_;
  static std::size_t NextStateIndex();
  std::vector<std::shared_ptr<void>> state_;  ///< by the index of the state's type
  double physicsTime_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  static inline Engine* current_ = nullptr;
};

}  // namespace engine
