/*
 * Keeps the list of scenes with their roots, and takes scenes in and out of it. Load activates a
 * scene at once, while LoadAsync queues a request that Update carries over several frames through
 * StartPreparing and BuildAhead to the same Activate. Objects built ahead carry a reserved scene
 * handle that has no record yet, so lookups by scene do not see them until Activate creates the
 * record. Hooks and events raised here may call back into the manager, which is why several loops
 * work on copies.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "engine/content/asset_database.h"
#include "engine/content/content_value.h"
#include "engine/content/template.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"

namespace engine {

// Being made first, this record stands at the front of scenes_. Unload refuses it, and replacing
// the open scenes passes it over.
SceneManager::SceneManager() { persistent_ = NewScene("DontDestroyOnLoad"); }

SceneManager::~SceneManager() = default;

namespace {

/// Objects built ahead in a frame of a load: the camp with the most objects in three frames.
constexpr int kBuiltPerFrame = 40;

// Used in messages and as the builder's file name; "Camp" gives "content/scenes/Camp.json". Read
// opens the file under the asset database's content folder instead.
std::string LabelOf(const std::string& sceneName) { return "content/scenes/" + sceneName + ".json"; }

}  // namespace

Scene SceneManager::NewScene(const std::string& name, Scene reserved) {
  Record record;
  // A reserved handle is one that objects built ahead already carry; taking a new one would leave
  // them in a scene that does not exist.
  record.scene = reserved ? reserved : Scene{nextHandle_++};
  record.name = name;
  scenes_.push_back(std::move(record));
  return scenes_.back().scene;
}

SceneManager::Record* SceneManager::Find(Scene scene) {
  for (Record& record : scenes_) {
    if (record.scene == scene) return &record;
  }
  return nullptr;
}

const SceneManager::Record* SceneManager::Find(Scene scene) const { return const_cast<SceneManager*>(this)->Find(scene); }

void SceneManager::AddRoot(SceneObject& object) {
  // Without a record nothing is stored and nothing is reported. This is the case for roots built
  // ahead, which Build adds once the record exists.
  if (Record* record = Find(object.GetScene())) {
    Ref<SceneObject> ref(&object);
    if (std::find(record->roots.begin(), record->roots.end(), ref) == record->roots.end()) record->roots.push_back(ref);
  }
}

void SceneManager::ForgetRoot(SceneObject& object) {
  if (Record* record = Find(object.GetScene())) std::erase(record->roots, Ref<SceneObject>(&object));
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneLoadOperation>();
  operation->sceneName = name;
  operation->mode = mode;
  // Nothing is read yet; even a missing file shows only after later updates.
  pending_.push_back({operation, 0});
  return operation;
}

Scene SceneManager::Load(const std::string& name, LoadSceneMode mode) {
  SceneLoadOperation operation;
  operation.sceneName = name;
  operation.mode = mode;
  return Activate(operation);
}

void SceneManager::Update() {
  // A load reads for a frame, prepares what its scene names, builds its objects, then holds at 0.9 until it may
  // activate, and activates in the next update.
  std::vector<Pending> pending = std::move(pending_);
  // From here on pending_ collects only loads requested during this update, by a hook for example.
  // They are put behind the kept ones at the end and start in the next update.
  pending_.clear();
  std::vector<Pending> kept;
  for (Pending& load : pending) {
    SceneLoadOperation& operation = *load.operation;
    if (load.framesWaited == 0) {
      StartPreparing(load);
      operation.progress = 0.5f;
      ++load.framesWaited;
      kept.push_back(std::move(load));
    } else if (operation.progress < 0.9f) {
      for (int i = 0; i < kPreparedPerFrame && load.prepared < load.assets.size(); ++i) {
        if (Asset* asset = load.assets[load.prepared++].Get()) asset->Prepare();
      }
      // The lower bound of 1 avoids dividing by zero when the scene names no assets.
      const float done = static_cast<float>(load.prepared) / static_cast<float>(std::max<std::size_t>(load.assets.size(), 1));
      // With 4 of 8 assets prepared this gives 0.5 + 0.35 * 0.5 = 0.675. It reaches 0.85 at most,
      // so the load stays in this branch until the building sets 0.9.
      operation.progress = 0.5f + 0.35f * done;
      if (load.prepared == load.assets.size()) {
        BuildAhead(load);
        // Giving up on building ahead also counts as ready; Activate then does the whole build.
        if (load.built || !load.buildAhead) operation.progress = 0.9f;
      }
      kept.push_back(std::move(load));
    } else if (operation.allowSceneActivation) {
      operation.scene = Activate(operation, load.tree.get(), &load);
      operation.progress = 1;
      // Set after a failure too; `failed` tells the two apart.
      operation.isDone = true;
    } else {
      kept.push_back(std::move(load));
    }
  }
  for (Pending& load : pending_) kept.push_back(std::move(load));
  pending_ = std::move(kept);
}

void SceneManager::StartPreparing(Pending& load) {
  auto tree = std::make_unique<ContentValue>();
  // A file that cannot be read fails when the scene activates, as a scene loaded at once does.
  if (!Read(*load.operation, *tree).empty()) return;
  const AssetDatabase& assets = Engine::Current().assets;
  // Holds assets and templates alike. Besides sparing repeated work, it ends the walk when
  // templates name each other in a circle.
  std::set<const Object*> seen;
  std::vector<const ContentValue*> open{tree.get()};
  while (!open.empty()) {
    const ContentValue& value = *open.back();
    open.pop_back();
    if (value.kind == ContentValue::Kind::String) {
      // Any string may be an asset's name, so each one is looked up. Templates are not prepared
      // themselves but walked for the assets they name.
      if (Asset* asset = assets.Find(value.text); asset && !dynamic_cast<Template*>(asset)) {
        if (seen.insert(asset).second) load.assets.emplace_back(asset);
      } else if (const Template* used = assets.FindTemplate(value.text); used && seen.insert(used).second) {
        try {
          open.push_back(&used->Tree());
        } catch (const ContentError&) {
          // The builder reports it, with the scene that uses it.
        }
      }
    }
    for (const ContentValue& item : value.items) open.push_back(&item);
    for (const auto& [key, member] : value.members) open.push_back(&member);
  }
  // Kept with the load because the builder points into it and Activate uses it instead of reading
  // the file again.
  load.tree = std::move(tree);
}

void SceneManager::BuildAhead(Pending& load) {
  if (!load.tree) load.buildAhead = false;  // activating reports why the file could not be read
  if (!load.buildAhead || load.built) return;
  try {
    if (!load.builder) {
      // The handle is taken now, since objects are tagged with their scene as they are made, but
      // the record waits for Activate.
      load.scene = Scene{nextHandle_++};
      load.builder = std::make_unique<SceneBuilder>(LabelOf(load.operation->sceneName), load.scene);
      load.builder->Start(*load.tree);
    }
    load.built = load.builder->Step(kBuiltPerFrame);
    if (load.built) {
      // Runs once per load, when all references are linked: the check above returns early after
      // `built` is set.
      for (SceneObject* root : load.builder->Built()) Lifecycle::RunBuiltAhead(*root);
    }
  } catch (const ContentError&) {
    // Built again as the scene activates, which reports the fault as a scene built at once does.
    load.builder.reset();
    // Later updates skip the building, and without a builder Activate takes a fresh handle.
    load.buildAhead = false;
  }
}

std::vector<SceneObject*> SceneManager::Build(const ContentValue& tree, Scene scene, const std::string& label, Pending* load) {
  SceneBuilder* ahead = load ? load->builder.get() : nullptr;
  // Linked ahead to what the open scenes held then, which may not be what they hold now.
  if (ahead && load->built && ahead->LookedOutside()) {
    // The objects are freed and built anew, so that their references resolve against the scenes
    // open now.
    ahead->Discard();
    ahead = nullptr;
  }
  if (!ahead) {
    SceneBuilder builder(label, scene);
    return builder.BuildScene(tree);
  }
  // The roots built so far go first; those built from here on join the scene as they are made.
  for (SceneObject* root : ahead->Built()) AddRoot(*root);
  // Finishes whatever is still to be built, without a limit.
  ahead->Step(std::numeric_limits<int>::max());
  return ahead->Built();
}

std::string SceneManager::Read(const SceneLoadOperation& operation, ContentValue& tree) {
  const std::string file = Engine::Current().assets.ContentFolder() + "/scenes/" + operation.sceneName + ".json";
  const std::string label = LabelOf(operation.sceneName);
  std::ifstream in(file, std::ios::binary);
  // Errors come back as text, and an empty result means success. `tree` is assigned only when
  // parsing succeeds.
  if (!in) return label + " does not exist";
  std::stringstream text;
  text << in.rdbuf();
  try {
    tree = ParseJson(text.str(), label);
  } catch (const ContentError& error) {
    return error.what();
  }
  return {};
}

Scene SceneManager::Activate(SceneLoadOperation& operation, const ContentValue* parsed, Pending* load) {
  const std::string label = LabelOf(operation.sceneName);
  auto fail = [&](const std::string& error) {
    Log::Error("the scene \"{}\" cannot be loaded: {}", operation.sceneName, error);
    operation.failed = true;
  };
  // Parsed before anything is unloaded, so that a file that is not JSON leaves the open scenes as they are.
  ContentValue read;
  if (!parsed) {
    if (const std::string error = Read(operation, read); !error.empty()) {
      fail(error);
      return {};
    }
    parsed = &read;
  }
  const ContentValue& tree = *parsed;

  const Scene previous = active_;
  if (operation.mode == LoadSceneMode::Single) {
    // The active scene changes once, from the replaced one to the new one: no scene is active while the others go.
    active_ = {};
    // Handles are gathered first because Unload erases from scenes_. With active_ empty, Unload
    // also does not choose a substitute active scene for each one that goes.
    std::vector<Scene> others;
    for (const Record& record : scenes_) {
      if (record.open && record.scene != persistent_) others.push_back(record.scene);
    }
    for (Scene other : others) Unload(other);
  }
  // The record must exist before Build, or AddRoot would drop the new roots.
  const Scene scene = NewScene(operation.sceneName, load && load->builder ? load->scene : Scene{});
  std::vector<SceneObject*> roots;
  try {
    roots = Build(tree, scene, label, load);
  } catch (const ContentError& error) {
    fail(error.what());
    // The builder has freed its objects by now, so only the empty record is left to remove. In
    // Single mode the former scenes are gone already, and the event below reports that no scene is
    // active.
    std::erase_if(scenes_, [&](const Record& record) { return record.scene == scene; });
    if (active_ != previous) activeSceneChanged(previous, active_);
    return {};
  }
  // Set before the components wake, so that their hooks already see the new scene as active. An
  // additive load takes this place only if no scene holds it.
  if (operation.mode == LoadSceneMode::Single || !active_) active_ = scene;
  Lifecycle::Activate(roots);
  sceneLoaded(scene, operation.mode);
  if (active_ != previous) activeSceneChanged(previous, active_);
  return scene;
}

void SceneManager::Unload(Scene scene) {
  Record* record = Find(scene);
  if (!record || !record->open || scene == persistent_) return;
  // Closed before anything is destroyed: a destroy hook that unloads the same scene again returns
  // at the check above, and searches no longer enter it.
  record->open = false;
  // A copy, as destroying a root may change the record's own list.
  std::vector<Ref<SceneObject>> roots = record->roots;
  for (const Ref<SceneObject>& root : roots) {
    if (SceneObject* live = root.Get()) Lifecycle::DestroyNow(*live);
  }
  sceneUnloaded(scene);
  // Looked up again by handle, because hooks and listeners may have changed scenes_ and left
  // `record` dangling.
  std::erase_if(scenes_, [&](const Record& r) { return r.scene == scene; });
  if (active_ == scene) {
    const Scene previous = active_;
    active_ = {};
    for (const Record& r : scenes_) {
      // There is no break, so the last match wins: with A, B and C opened in that order and C
      // unloaded, B becomes active. If none is left, active_ stays empty.
      if (r.open && r.scene != persistent_) active_ = r.scene;
    }
    activeSceneChanged(previous, active_);
  }
}

bool SceneManager::IsOpen(const std::string& name) const {
  for (const Record& record : scenes_) {
    if (record.open && record.name == name && record.scene != persistent_) return true;
  }
  return false;
}

void SceneManager::SetActive(Scene scene) {
  // Unknown, closing and already active scenes are ignored without an event.
  if (!IsLoaded(scene) || scene == active_) return;
  const Scene previous = active_;
  active_ = scene;
  activeSceneChanged(previous, scene);
}

std::string SceneManager::NameOf(Scene scene) const {
  const Record* record = Find(scene);
  return record ? record->name : std::string();
}

bool SceneManager::IsLoaded(Scene scene) const {
  const Record* record = Find(scene);
  return record && record->open;
}

std::vector<SceneObject*> SceneManager::Roots(Scene scene) const {
  std::vector<SceneObject*> roots;
  if (const Record* record = Find(scene)) {
    for (const Ref<SceneObject>& root : record->roots) {
      // Roots destroyed in the meantime are skipped, so the result holds no null pointers.
      if (SceneObject* live = root.Get()) roots.push_back(live);
    }
  }
  return roots;
}

namespace {

SceneObject* FindActiveUnder(SceneObject& object, std::string_view name) {
  // An inactive object hides its whole subtree. Otherwise a parent is tested before its children,
  // depth first.
  if (!object.ActiveSelf()) return nullptr;
  if (object.Name() == name) return &object;
  for (const Ref<SceneObject>& child : object.Children()) {
    if (SceneObject* live = child.Get()) {
      if (SceneObject* found = FindActiveUnder(*live, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

// Scenes are searched in the order of their records, so the persistent scene comes first, and the
// first match is returned.
SceneObject* SceneManager::FindActive(std::string_view name) const {
  for (const Record& record : scenes_) {
    if (!record.open) continue;
    for (const Ref<SceneObject>& root : record.roots) {
      if (SceneObject* live = root.Get()) {
        if (SceneObject* found = FindActiveUnder(*live, name)) return found;
      }
    }
  }
  return nullptr;
}

// Includes the persistent scene, so reference lookups reach its objects too.
std::vector<Scene> SceneManager::Open() const {
  std::vector<Scene> open;
  for (const Record& record : scenes_) {
    if (record.open) open.push_back(record.scene);
  }
  return open;
}

}  // namespace engine
