/*
 * Plays a timeline: moves a time forward each frame and has one mixer per track process it. Play
 * or an evaluation makes the build, the mixers with their bound targets, when there is none; Stop,
 * a new asset or destruction ends it. An ended mixer gets OnGraphStop at once but is kept in
 * retired_ until a later frame or destruction, since it may be the one running. buildGeneration_
 * changes with each build and teardown, so an evaluation can tell that its build is gone.
 */
#include "engine/timeline/timeline_player.h"

#include <cmath>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TimelineBinding::Describe(TypeBuilder<TimelineBinding>& type) {
  type.Field("track", &TimelineBinding::track).Field("target", &TimelineBinding::target);
}

void TimelineSceneReference::Describe(TypeBuilder<TimelineSceneReference>& type) {
  type.Field("name", &TimelineSceneReference::name).Field("value", &TimelineSceneReference::value);
}

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& type) {
  type.Base<Component>()
      .Field("playableAsset", &TimelinePlayer::playableAsset)
      .Field("playOnAwake", &TimelinePlayer::playOnAwake)
      .Field("extrapolationMode", &TimelinePlayer::extrapolationMode)
      .Field("initialTime", &TimelinePlayer::initialTime)
      .Field("bindings", &TimelinePlayer::bindings)
      .Field("references", &TimelinePlayer::references)
      .Method("Play", &TimelinePlayer::Play)
      .Method("Pause", &TimelinePlayer::Pause)
      .Method("Stop", &TimelinePlayer::Stop)
      .Method("Evaluate", &TimelinePlayer::Evaluate);
}

void TimelinePlayer::OnEnabled() {
  // A driven player does not start itself here, and OnFrame does not advance it either.
  if (playOnAwake && !driven_) Play();
}

void TimelinePlayer::OnDestroyed() {
  // Order matters: this moves the mixers into retired_, which the next call empties.
  DestroyBuild();
  ReleaseRetired();
}

void TimelinePlayer::Play() {
  if (!built_) Build();
  paused_ = false;
  // Already playing means that this call resumed a pause or changed nothing, so the signal is not
  // sent again.
  if (playing_) return;
  playing_ = true;
  played(this);
}

void TimelinePlayer::Pause() { paused_ = true; }

void TimelinePlayer::Stop() {
  DestroyBuild();
  time_ = initialTime;
  paused_ = false;
  if (!playing_) return;
  playing_ = false;
  stopped(this);
}

void TimelinePlayer::SetPlayableAsset(Ref<TimelineAsset> asset) {
  if (asset == playableAsset) return;
  DestroyBuild();
  playableAsset = asset;
  if (playing_) Build();
}

void TimelinePlayer::Evaluate() {
  if (!built_) Build();
  EvaluateAt(time_, true);
}

void TimelinePlayer::EvaluatePreview() {
  if (!built_) Build();
  EvaluateAt(time_, false);
}

void TimelinePlayer::OnFrame() {
  // Comes before the early return so that a stopped or paused player lets go of its mixers too.
  ReleaseRetired();
  if (!playing_ || paused_ || driven_) return;
  time_ += Engine::Current().time.deltaTime * rootSpeed_;
  const double end = duration();
  if (time_ >= end) {
    switch (extrapolationMode) {
      case DirectorWrapMode::Hold: time_ = end; break;
      // With end 4, time 4.5 wraps to 0.5. An empty timeline stays at 0, as fmod by 0 gives NaN.
      case DirectorWrapMode::Loop: time_ = end > 0 ? std::fmod(time_, end) : 0; break;
      case DirectorWrapMode::None:
        time_ = end;
        Evaluate();
        Stop();
        return;
    }
  }
  Evaluate();
}

void TimelinePlayer::Build() {
  DestroyBuild();
  // Set even without an asset, so that later evaluations do not try to build again.
  built_ = true;
  ++buildGeneration_;
  lastEvaluated_ = time_;
  const TimelineAsset* asset = playableAsset.Get();
  if (!asset) return;
  builds_.reserve(asset->Tracks().size());
  for (const Ref<TrackAsset>& track : asset->Tracks()) {
    TrackMixer* mixer = track->CreateTrackMixer(*this);
    builds_.push_back({mixer, GetGenericBinding(*track)});
  }
}

void TimelinePlayer::DestroyBuild() {
  if (!built_) return;
  // Cleared before the mixers are told, so a Stop from inside OnGraphStop finds nothing to
  // destroy.
  built_ = false;
  ++buildGeneration_;
  // Taken out first: a mixer that stops may start this player again.
  std::vector<Built> old = std::move(builds_);
  builds_.clear();
  for (const Built& entry : old) {
    if (TrackMixer* mixer = entry.mixer.Get()) {
      mixer->OnGraphStop();
      retired_.push_back(entry.mixer);
    }
  }
}

void TimelinePlayer::ReleaseRetired() {
  for (const Ref<TrackMixer>& mixer : retired_) {
    if (mixer) ObjectTable::Current()->Remove(mixer.Id());
  }
  retired_.clear();
}

void TimelinePlayer::EvaluateAt(double time, bool playMode) {
  const unsigned generation = buildGeneration_;
  // The delta is negative when time went back: a loop from 3.9 to 0.1 gives -3.8.
  const FrameInfo info{time, time - lastEvaluated_, playMode};
  lastEvaluated_ = time;
  for (std::size_t i = 0; i < builds_.size(); ++i) {
    TrackMixer* mixer = builds_[i].mixer.Get();
    if (!mixer) continue;
    for (TrackMixer::Input& input : mixer->inputs_) {
      // The end is excluded: where one clip ends and the next starts at 5, just the next has
      // weight at 5.
      input.weight = input.clip->start <= time && time < input.clip->end ? 1.0f : 0.0f;
    }
    mixer->ProcessFrame(info, builds_[i].binding.Get());
    // A mixer that stopped or rebuilt this player ends this evaluation.
    if (generation != buildGeneration_) return;
  }
}

Ref<Object> TimelinePlayer::GetGenericBinding(const TrackAsset& track) const {
  for (const TimelineBinding& binding : bindings) {
    // An authored binding with a live target wins over one set in code; one whose target is gone
    // falls through to it.
    if (binding.track == track.Name() && binding.target) return Ref<Object>(binding.target.Get());
  }
  for (const CodeBinding& binding : codeBindings_) {
    if (binding.track.Get() == &track) return binding.target;
  }
  return defaultBinding_;
}

void TimelinePlayer::SetGenericBinding(const TrackAsset& track, Ref<Object> target) {
  bool found = false;
  for (CodeBinding& binding : codeBindings_) {
    if (binding.track.Get() == &track) {
      binding.target = target;
      found = true;
    }
  }
  if (!found) codeBindings_.push_back({&track, target});
  for (Built& entry : builds_) {
    // Looked up again rather than set to `target`, since an authored binding still wins.
    if (entry.mixer && entry.mixer->Track().Get() == &track) entry.binding = GetGenericBinding(track);
  }
}

Ref<SceneObject> TimelinePlayer::GetReferenceValue(std::string_view name) const {
  for (const TimelineSceneReference& reference : references) {
    if (reference.name == name) return reference.value;
  }
  return nullptr;
}

}  // namespace engine
