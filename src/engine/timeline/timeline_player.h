#pragma once
// Plays one timeline asset on the scene: builds it (a mixer per track, a record per clip), evaluates it at its
// time, and on its own advances that time every frame by the game's delta time times the root's speed. A player
// that something else drives (`SetDrivenExternally`) never advances by itself; it is evaluated by its driver and
// keeps its build for as long as it is held, paused or not. Replacing the timeline or stopping destroys the build,
// so that the old clips' subscriptions are dropped; a build is made again on the next play or evaluation.
//
// Each track is bound to an object (its "player data"): an authored binding by track name, else one set in
// code, else the default binding. Clips reach scene objects by name through `GetReferenceValue`.
//
// The timeline asset may be null: the player then builds and evaluates nothing.

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {

class SceneObject;

/// What a player does when its own clock passes the end of the timeline.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };

constexpr std::array<EnumName, 3> EnumNames(DirectorWrapMode) { return {{{"Hold", 0}, {"Loop", 1}, {"None", 2}}}; }

struct TimelineBinding {
  static void Describe(TypeBuilder<TimelineBinding>& type);
  std::string track;      ///< the track's name
  Ref<Component> target;  ///< the first component of the named object; see docs/timelines.md
};

struct TimelineSceneReference {
  static void Describe(TypeBuilder<TimelineSceneReference>& type);
  std::string name;
  Ref<SceneObject> value;
};

class TimelinePlayer : public Component {
 public:
  static void Describe(TypeBuilder<TimelinePlayer>& type);

  /// Starts or resumes; builds the timeline when it has no build. Reports "played" when it was not playing.
  void Play();
  /// Keeps the time and the build; the player's own clock stops.
  void Pause();
  /// Destroys the build, puts the time back to the initial time and reports "stopped" when it was playing.
  void Stop();
  /// Evaluates at the current time, building the timeline first when it has no build. Allocates nothing once built.
  void Evaluate();
  /// The same without effects outside the timeline: mixers see `playMode` false.
  void EvaluatePreview();

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  bool IsBuilt() const { return built_; }
  double time() const { return time_; }
  void SetTime(double time) { time_ = time; }
  double duration() const { return playableAsset ? playableAsset->duration() : 0; }

  Ref<TimelineAsset> GetPlayableAsset() const { return playableAsset; }
  /// A different asset destroys the current build; a playing player builds the new one at once.
  void SetPlayableAsset(Ref<TimelineAsset> asset);

  // The root of the build: its time is the player's time; its speed scales the player's own clock.
  double RootTime() const { return time_; }
  void SetRootTime(double time) { time_ = time; }
  double RootSpeed() const { return rootSpeed_; }
  void SetRootSpeed(double speed) { rootSpeed_ = speed; }

  /// While set, the player does not advance by itself.
  void SetDrivenExternally(bool driven) { driven_ = driven; }
  bool DrivenExternally() const { return driven_; }

  Ref<Object> GetGenericBinding(const TrackAsset& track) const;
  void SetGenericBinding(const TrackAsset& track, Ref<Object> target);
  /// The binding of tracks that have none of their own.
  void SetDefaultBinding(Ref<Object> target) { defaultBinding_ = target; }
  /// The scene object authored under `name`, or null.
  Ref<SceneObject> GetReferenceValue(std::string_view name) const;

  Signal<Ref<TimelinePlayer>> played;
  Signal<Ref<TimelinePlayer>> stopped;

  Ref<TimelineAsset> playableAsset;
  bool playOnAwake = false;  ///< play when enabled, unless driven
  DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
  double initialTime = 0;  ///< seconds; where Stop puts the time
  std::vector<TimelineBinding> bindings;
  std::vector<TimelineSceneReference> references;

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Build();
  void DestroyBuild();
  void EvaluateAt(double time, bool playMode);
  void ReleaseRetired();

  struct Built {
    Ref<TrackMixer> mixer;
    Ref<Object> binding;
  };
  struct CodeBinding {
    Ref<TrackAsset> track;
    Ref<Object> target;
  };
  std::vector<Built> builds_;
  std::vector<Ref<TrackMixer>> retired_;  ///< destroyed builds' mixers, freed when no evaluation can be using them
  std::vector<CodeBinding> codeBindings_;
  Ref<Object> defaultBinding_;
  double time_ = 0;
  double lastEvaluated_ = 0;
  double rootSpeed_ = 1;
  unsigned buildGeneration_ = 0;
  bool built_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool driven_ = false;
};

}  // namespace engine
