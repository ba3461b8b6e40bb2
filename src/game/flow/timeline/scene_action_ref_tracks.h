#pragma once
// The tracks that act on a scene object reached through a scene-action registry, once per record (so once per
// build of the timeline) when their clip is entered: run its action, switch it on or off, fire a trigger of
// its animator. An identifier that is not registered, or (for the animator track) a handler of another kind,
// does nothing. The identifier and the registry may be null: the clip then does nothing.

#include <string>

#include "game/flow/timeline/base_timeline_clip.h"
#include "game/flow/timeline/base_timeline_mixer_behaviour.h"
#include "game/flow/timeline/base_timeline_track.h"
#include "game/flow/timeline/scene_action_reference_list_asset.h"

namespace nelva {

// Running a scene action.
class SceneActionRefExecuterTimelineBehaviour : public BaseTimelineBehaviour {
 public:
  engine::Ref<SceneActionReferenceIDAsset> sceneActionRefID;
  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
};

class SceneActionRefExecuterTimelineClip : public BaseTimelineClip<SceneActionRefExecuterTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SceneActionRefExecuterTimelineClip>& type);
  void Fill(SceneActionRefExecuterTimelineBehaviour& record, const engine::TimelineClip&, engine::TimelinePlayer&) override;

  engine::Ref<SceneActionReferenceIDAsset> sceneActionRefID;
  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
  bool active = false;  ///< authored but never copied: it has no effect on this track
};

class SceneActionRefExecuterTimelineMixerBehaviour : public BaseTimelineMixerBehaviour<SceneActionRefExecuterTimelineBehaviour> {
 public:
  void EnterClipPlayMode(int index, const Frame& info, Controller& controller) override;
};

class SceneActionRefExecuterTimelineTrack
    : public BaseTimelineTrack<SceneActionRefExecuterTimelineClip, SceneActionRefExecuterTimelineMixerBehaviour,
                               SceneActionRefExecuterTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SceneActionRefExecuterTimelineTrack>& type);
};

// Switching a scene object on or off.
class SceneActionRefActiveTimelineBehaviour : public SceneActionRefExecuterTimelineBehaviour {
 public:
  bool active = false;
};

class SceneActionRefActiveTimelineClip : public BaseTimelineClip<SceneActionRefActiveTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SceneActionRefActiveTimelineClip>& type);
  void Fill(SceneActionRefActiveTimelineBehaviour& record, const engine::TimelineClip&, engine::TimelinePlayer&) override;

  engine::Ref<SceneActionReferenceIDAsset> sceneActionRefID;
  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
  bool active = false;
};

class SceneActionRefActiveTimelineMixerBehaviour : public BaseTimelineMixerBehaviour<SceneActionRefActiveTimelineBehaviour> {
 public:
  void EnterClipPlayMode(int index, const Frame& info, Controller& controller) override;
};

class SceneActionRefActiveTimelineTrack
    : public BaseTimelineTrack<SceneActionRefActiveTimelineClip, SceneActionRefActiveTimelineMixerBehaviour,
                               SceneActionRefActiveTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SceneActionRefActiveTimelineTrack>& type);
};

// Firing an animator trigger.
class AnimSceneActionReferenceTimelineBehaviour : public SceneActionRefExecuterTimelineBehaviour {
 public:
  std::string trigger;
};

class AnimSceneActionReferenceTimelineClip : public BaseTimelineClip<AnimSceneActionReferenceTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<AnimSceneActionReferenceTimelineClip>& type);
  void Fill(AnimSceneActionReferenceTimelineBehaviour& record, const engine::TimelineClip&, engine::TimelinePlayer&) override;

  engine::Ref<SceneActionReferenceIDAsset> sceneActionRefID;
  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
  std::string trigger;
};

class AnimSceneActionReferenceTimelineMixerBehaviour
    : public BaseTimelineMixerBehaviour<AnimSceneActionReferenceTimelineBehaviour> {
 public:
  void EnterClipPlayMode(int index, const Frame& info, Controller& controller) override;
};

class AnimSceneActionReferenceTimelineTrack
    : public BaseTimelineTrack<AnimSceneActionReferenceTimelineClip, AnimSceneActionReferenceTimelineMixerBehaviour,
                               AnimSceneActionReferenceTimelineBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<AnimSceneActionReferenceTimelineTrack>& type);
};

}  // namespace nelva
