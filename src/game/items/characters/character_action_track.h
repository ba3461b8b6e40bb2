#pragma once
// The timeline track that acts on a spawned character when its clip is entered: in `TRIGGER` mode it applies the
// clip's animation state through the character's states handler. A character that was never spawned, or has no
// states handler, is left alone. It never holds its timeline.

#include <array>

#include "game/flow/timeline/base_timeline_clip.h"
#include "game/flow/timeline/base_timeline_mixer_behaviour.h"
#include "game/flow/timeline/base_timeline_track.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/game_item_character_spawner.h"

namespace nelva {

enum class CharacterActionMode { NOT_SET = 0, TRIGGER = 1 };

constexpr std::array<engine::EnumName, 2> EnumNames(CharacterActionMode) { return {{{"NOT_SET", 0}, {"TRIGGER", 1}}}; }

class CharacterActionBehaviour : public BaseTimelineBehaviour {
 public:
  CharacterActionMode mode = CharacterActionMode::NOT_SET;
  engine::Ref<CharacterGameItem> characterGameItem;
  engine::Ref<AnimationStateAsset> animState;
  engine::Ref<GameItemCharacterSpawner> spawner;
};

class CharacterActionClip : public BaseTimelineClip<CharacterActionBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<CharacterActionClip>& type);
  void Fill(CharacterActionBehaviour& record, const engine::TimelineClip&, engine::TimelinePlayer&) override;

  CharacterActionMode mode = CharacterActionMode::NOT_SET;
  engine::Ref<CharacterGameItem> characterGameItem;
  engine::Ref<AnimationStateAsset> animState;
  engine::Ref<GameItemCharacterSpawner> spawner;
};

class CharacterActionMixerBehaviour : public BaseTimelineMixerBehaviour<CharacterActionBehaviour> {
 public:
  void EnterClipPlayMode(int index, const Frame& info, Controller& controller) override;
  bool DoPauseClipOnEnd() override { return false; }
};

class CharacterActionTrack
    : public BaseTimelineTrack<CharacterActionClip, CharacterActionMixerBehaviour, CharacterActionBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<CharacterActionTrack>& type);

  engine::Ref<GameItemCharacterSpawner> spawner;  ///< authored; the clips name their own
};

}  // namespace nelva
