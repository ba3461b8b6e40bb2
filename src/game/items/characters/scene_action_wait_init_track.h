#pragma once
// The timeline track that holds its timeline at the end of its clip until the clip's scene-reference registry
// has a first entry: a timeline that reaches scene objects waits there until they are loaded. Entering the clip
// does nothing. A clip without a registry never holds.

#include "game/flow/timeline/base_timeline_clip.h"
#include "game/flow/timeline/base_timeline_mixer_behaviour.h"
#include "game/flow/timeline/base_timeline_track.h"
#include "game/flow/timeline/scene_action_reference_list_asset.h"

namespace nelva {

class SceneActionWaitInitBehaviour : public BaseTimelineBehaviour {
 public:
  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
};

class SceneActionWaitInitClip : public BaseTimelineClip<SceneActionWaitInitBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SceneActionWaitInitClip>& type);
  void Fill(SceneActionWaitInitBehaviour& record, const engine::TimelineClip&, engine::TimelinePlayer&) override;

  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
};

class SceneActionWaitInitMixerBehaviour : public BaseTimelineMixerBehaviour<SceneActionWaitInitBehaviour> {
 public:
  bool DoPauseClipOnEnd() override;
};

class SceneActionWaitInitTrack
    : public BaseTimelineTrack<SceneActionWaitInitClip, SceneActionWaitInitMixerBehaviour, SceneActionWaitInitBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SceneActionWaitInitTrack>& type);
  bool HoldsAtClipEnd() const override { return true; }
};

}  // namespace nelva
