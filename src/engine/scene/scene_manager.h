#pragma once
// Scenes: files under content/scenes, loaded asynchronously. A load reads its file in its first frame, then prepares
// the assets that the scene and its templates name (models, pictures, materials: see Asset::Prepare), a few a frame,
// then builds its objects a few a frame, inactive and out of every scene's reach, tells their components so
// (Component::OnBuiltAhead), and stops at progress 0.9 while its activation is held; activating adds them to their
// scene, then wakes and enables them in one step. Objects whose references reached beyond them are built again as they
// activate, so that they link to what is open then. A scene being unloaded no longer counts as open; unloading an
// absent one does nothing. Unloading the scene of objects kept across loads does nothing either.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content_value.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace engine {

class SceneBuilder;

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// A load in progress, polled by whoever asked for it.
struct SceneLoadOperation {
  std::string sceneName;
  LoadSceneMode mode = LoadSceneMode::Single;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  bool failed = false;  ///< the file could not be read or built; the error has been logged
  Scene scene;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  /// Starts a load; the operation advances once a frame.
  std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
  /// Loads and activates at once (the first scene of a run, and tests).
  Scene Load(const std::string& name, LoadSceneMode mode);
  void Unload(Scene scene);

  /// A scene of that name is open (loaded and not being unloaded).
  bool IsOpen(const std::string& name) const;
  Scene Active() const { return active_; }
  void SetActive(Scene scene);
  std::string NameOf(Scene scene) const;
  bool IsLoaded(Scene scene) const;
  /// The roots of a scene; the scene of objects kept across loads included.
  std::vector<SceneObject*> Roots(Scene scene) const;
  std::vector<Scene> Open() const;
  /// The first active object called `name` in the open scenes (those kept across loads included), searched
  /// root by root, each depth first; null when there is none. Allocates nothing.
  SceneObject* FindActive(std::string_view name) const;
  /// Objects kept across scene loads live in this scene.
  Scene Persistent() const { return persistent_; }

  Signal<Scene, LoadSceneMode> sceneLoaded;
  Signal<Scene> sceneUnloaded;
  Signal<Scene, Scene> activeSceneChanged;

  /// Advances the loads in progress (step 1 of a frame).
  void Update();

  /// Kept by the scene layer as objects are created and re-parented.
  void AddRoot(SceneObject& object);
  void ForgetRoot(SceneObject& object);

 private:
  friend class Engine;
  friend class Lifecycle;
  struct Record {
    Scene scene;
    std::string name;
    bool open = true;
    std::vector<Ref<SceneObject>> roots;
  };
  struct Pending {
    std::shared_ptr<SceneLoadOperation> operation;
    int framesWaited = 0;
    std::unique_ptr<ContentValue> tree;  ///< the file, parsed; null when it could not be (Activate says why)
    std::vector<Ref<Asset>> assets;      ///< what it names, to prepare
    std::size_t prepared = 0;
    std::unique_ptr<SceneBuilder> builder;  ///< its objects, built while the load waits to activate
    bool buildAhead = true;                 ///< false once building ahead failed: activating reports why
    bool built = false;                     ///< built and linked ahead
    Scene scene;                            ///< the handle its objects are built with
  };

  /// Reads and parses the scene's file; returns why it cannot, or an empty string.
  static std::string Read(const SceneLoadOperation& operation, ContentValue& tree);
  void StartPreparing(Pending& load);
  void BuildAhead(Pending& load);
  Scene Activate(SceneLoadOperation& operation, const ContentValue* parsed = nullptr, Pending* load = nullptr);
  /// Builds the scene's objects, or finishes those built ahead; throws a ContentError when they cannot be.
  std::vector<SceneObject*> Build(const ContentValue& tree, Scene scene, const std::string& label, Pending* load);
  Scene NewScene(const std::string& name, Scene reserved = {});
  Record* Find(Scene scene);
  const Record* Find(Scene scene) const;

  std::vector<Record> scenes_;
  std::vector<Pending> pending_;
  /// Assets prepared in a frame of a load: enough to be done in a few frames, few enough to keep each one short.
  static constexpr int kPreparedPerFrame = 3;
  Scene active_;
  Scene persistent_;
  int nextHandle_ = 1;
};

}  // namespace engine
