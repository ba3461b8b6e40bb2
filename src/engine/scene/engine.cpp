/*
 * Runs the game: Frame advances the clocks, then passes control through polls and posted work,
 * physics, frame hooks, drawing and finally destruction. Components reach these loops through
 * updating_ and firstFrame_, which Lifecycle::Enable fills, and leave updating_ in DestroyPending.
 * Destroy only queues an id, so an object stays usable until the frame ends. The constructor
 * publishes the engine and its tables through static pointers, which must stay set until the last
 * hook has run.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

// Tells the scheduler whether a routine's owner still counts as running. Being disabled does not
// matter here, only the object's activity; an id that finds no component gives false.
bool IsOwnerRunning(ObjectId owner) {
  auto* component = dynamic_cast<Component*>(ObjectTable::Current()->Find(owner));
  return component && component->OwnerRef() && component->Owner().ActiveInHierarchy();
}

void RunLogged(const std::function<void()>& work, const char* what) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, fmt::format("{} (in {})", error.what(), what));
  }
}

}  // namespace

// Positions are handed out once per type for the whole process, while each engine's state_ starts
// empty, so a second engine reuses the numbers but not the states.
std::size_t Engine::NextStateIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine& Engine::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

Engine::Engine(const std::string& contentFolder, std::string builtFolder) : assets(objects), routines(time, &IsOwnerRunning) {
  if (current_) throw std::logic_error("an engine is running already");
  current_ = this;
  ObjectTable::SetCurrent(&objects);
  AssetDatabase::SetCurrent(&assets);
  RoutineScheduler::SetCurrent(&routines);
  try {
    assets.SetBuiltFolder(std::move(builtFolder));
    assets.Load(contentFolder);
  } catch (...) {
    // A destructor does not run for an object whose constructor threw, so the static pointers are
    // taken back here; otherwise they would point into a dead engine and the next one could not
    // start.
    routines.StopAll();
    objects.Clear();
    RoutineScheduler::SetCurrent(nullptr);
    AssetDatabase::SetCurrent(nullptr);
    ObjectTable::SetCurrent(nullptr);
    current_ = nullptr;
    throw;
  }
}

Engine::~Engine() {
  applicationQuit();
  // Quitting destroys everything as Destroy does: scenes first, the objects kept across loads last.
  for (Scene scene : scenes.Open()) {
    if (scene != scenes.Persistent()) scenes.Unload(scene);
  }
  // Held as refs: a destroy hook may take another root with it.
  const std::vector<SceneObject*> kept = scenes.Roots(scenes.Persistent());
  for (const Ref<SceneObject>& root : std::vector<Ref<SceneObject>>(kept.begin(), kept.end())) {
    if (SceneObject* live = root.Get()) Lifecycle::DestroyNow(*live);
  }
  routines.StopAll();
  assets.DisableAll();
  objects.Clear();
  // The static pointers go last: Lifecycle and the hooks called above reach the engine through
  // Current(), which throws once current_ is null.
  RoutineScheduler::SetCurrent(nullptr);
  AssetDatabase::SetCurrent(nullptr);
  ObjectTable::SetCurrent(nullptr);
  current_ = nullptr;
}

void Engine::Post(std::function<void()> work) { posted_.push_back(std::move(work)); }
void Engine::AddPoller(std::function<void()> poll) { pollers_.push_back(std::move(poll)); }
void Engine::AddPhysicsStepWork(std::function<void()> work) { stepWork_.push_back(std::move(work)); }
void Engine::AddLateFrameWork(std::function<void()> work) { lateWork_.push_back(std::move(work)); }

void Engine::Frame(double realSeconds) {
  time.unscaledDeltaTime = static_cast<float>(realSeconds);
  time.unscaledTime += realSeconds;
  time.realtimeSinceStartup += realSeconds;
  // The cap applies before the scale: at a timeScale of 2 the delta can reach twice
  // kMaximumDeltaTime. The unscaled clocks are not capped.
  time.deltaTime = std::min(static_cast<float>(realSeconds), Time::kMaximumDeltaTime) * time.timeScale;
  ++time.frameCount;

  // 1. Input, and the answers of asynchronous work.
  input.BeginFrame();
  for (auto& poll : pollers_) RunLogged(poll, "a device poll");
  // Taken out first, so work that posts more work leaves it for the next frame. What a poll posted
  // just above still runs now.
  std::vector<std::function<void()>> posted = std::move(posted_);
  posted_.clear();
  for (auto& work : posted) RunLogged(work, "posted work");
  scenes.Update();

  // 2. Physics.
  const double frameTime = time.time + time.deltaTime;
  RunPhysicsSteps();
  time.time = frameTime;

  // 3. Updates and routines.
  RunFrameHooks();
  routines.RunFrame();

  // 4. Animators, navigation and the like.
  for (auto& work : lateWork_) RunLogged(work, "late-frame work");

  // 5. Late updates and drawing.
  RunLateFrameHooks();
  if (drawer_) RunLogged(drawer_, "drawing");

  // 6. The end of the frame.
  routines.RunEndOfFrame();
  DestroyPending();
}

void Engine::RunPhysicsSteps() {
  const double target = time.time + time.deltaTime;
  // physicsTime_ keeps what a frame leaves over. From 0, a delta of 0.05 gives steps at 0.02 and
  // 0.04; another 0.05 moves the target to 0.10 and gives 0.06, 0.08 and 0.10. The small tolerance
  // keeps rounding from delaying a step that is just due.
  while (physicsTime_ + Time::kPhysicsStep <= target + 1e-9) {
    physicsTime_ += Time::kPhysicsStep;
    time.time = physicsTime_;
    // The count is fixed so that components enabled by these hooks wait for a later pass, and
    // indexing survives the list growing.
    const std::size_t count = updating_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = updating_[i].Get();
      if (component && Lifecycle::ReadyForFrames(*component)) Lifecycle::RunPhysicsStep(*component);
    }
    // By index: step work may register more step work (a collision world made by a collider enabled here).
    for (std::size_t i = 0; i < stepWork_.size(); ++i) {
      const std::function<void()> work = stepWork_[i];  // a copy: the list may grow while it runs
      RunLogged(work, "physics-step work");
    }
  }
}

void Engine::RunFrameHooks() {
  // Moved out, since a hook that enables a component adds to firstFrame_; that one waits for the
  // next frame.
  std::vector<Ref<Component>> first = std::move(firstFrame_);
  firstFrame_.clear();
  for (const Ref<Component>& ref : first) {
    if (Component* component = ref.Get(); component && Lifecycle::NeedsFirstFrame(*component)) {
      Lifecycle::RunFirstFrame(*component);
    }
  }
  const std::size_t count = updating_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updating_[i].Get();
    if (component && Lifecycle::ReadyForFrames(*component)) Lifecycle::RunFrame(*component);
  }
}

void Engine::RunLateFrameHooks() {
  const std::size_t count = updating_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updating_[i].Get();
    if (component && Lifecycle::ReadyForFrames(*component)) Lifecycle::RunLateFrame(*component);
  }
}

void Engine::Destroy(Object* object) {
  if (!object) return;
  if (std::find(destroyQueue_.begin(), destroyQueue_.end(), object->Id()) == destroyQueue_.end()) {
    destroyQueue_.push_back(object->Id());
  }
}

void Engine::DestroyPending() {
  // What a disable or destroy hook destroys goes in this frame too, rather than living through another one.
  while (!destroyQueue_.empty()) {
    // Hooks may call Destroy while this runs, so they fill a fresh queue that the outer loop takes
    // next.
    std::vector<ObjectId> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (ObjectId id : queue) {
      Object* object = objects.Find(id);
      if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        Lifecycle::DestroyNow(*sceneObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyNow(*component);
      }
    }
  }
  // Components that are gone, disabled or want no updates leave the update list.
  std::erase_if(updating_, [](const Ref<Component>& ref) {
    // Disabled components stay listed until here, so switching one off and on within a frame keeps
    // its place. Unlist goes with the removal because Enable adds only components whose listed_ is
    // unset.
    Component* component = ref.Get();
    if (component && Lifecycle::WantsUpdates(*component)) return false;
    if (component) Lifecycle::Unlist(*component);
    return true;
  });
}

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  SceneObject* object = objects.Add(std::make_unique<SceneObject>(), nullptr);
  object->SetName(std::move(name));
  if (parent) {
    Lifecycle::SetScene(*object, parent->GetScene());
    Lifecycle::Active(*object) = false;
    object->SetParent(parent, false);
    Lifecycle::Active(*object) = true;
  } else {
    Lifecycle::SetScene(*object, scenes.Active() ? scenes.Active() : scenes.Persistent());
    scenes.AddRoot(*object);
  }
  return object;
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
  if (!object || object->Parent()) return;
  scenes.ForgetRoot(*object);
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* next = stack.back();
    stack.pop_back();
    Lifecycle::SetScene(*next, scenes.Persistent());
    for (const Ref<SceneObject>& child : next->Children()) {
      if (child) stack.push_back(child.Get());
    }
  }
  scenes.AddRoot(*object);
}

SceneObject* Engine::Instantiate(const Template& source, SceneObject* parent) {
  const Scene scene = parent ? parent->GetScene() : (scenes.Active() ? scenes.Active() : scenes.Persistent());
  SceneBuilder builder(source.File(), scene);
  SceneObject* built = builder.BuildTemplate(source, parent);
  SceneObject* roots[] = {built};
  // Runs only once the whole tree is built, so OnWake can find everything in it. Under an inactive
  // parent nothing wakes yet.
  Lifecycle::Activate(roots);
  return built;
}

std::vector<Component*> Engine::AllComponents(bool includeInactive) const {
  std::vector<Component*> all;
  std::vector<SceneObject*> stack;
  for (Scene scene : scenes.Open()) {
    std::vector<SceneObject*> roots = scenes.Roots(scene);
    // Pushed in reverse so that they pop in order: roots A and B, with C and D under A, give A, C,
    // D, B.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) stack.push_back(*root);
    while (!stack.empty()) {
      SceneObject* object = stack.back();
      stack.pop_back();
      // Its children are not pushed either, so this leaves out the whole subtree.
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      for (const Ref<Component>& component : object->Components()) {
        if (component) all.push_back(component.Get());
      }
      const auto& children = object->Children();
      for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) stack.push_back(child->Get());
      }
    }
  }
  return all;
}

}  // namespace engine
