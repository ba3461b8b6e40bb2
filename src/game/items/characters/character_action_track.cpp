/*
 * Carries a clip's authored settings to the mixer, which applies them to a live character when the
 * clip is entered. `Fill` copies them into the clip's record and the mixer reads that record by
 * index, so a field added to the clip has no effect until `Fill` copies it too.
 */
#include "game/items/characters/character_action_track.h"

#include "engine/core/log.h"
#include "game/items/characters/animation_states_handler.h"

namespace nelva {

void CharacterActionClip::Describe(engine::TypeBuilder<CharacterActionClip>& type) {
  type.Base<BaseTimelineClip<CharacterActionBehaviour>>()
      .Field("mode", &CharacterActionClip::mode)
      .Field("characterGameItem", &CharacterActionClip::characterGameItem)
      .Field("animState", &CharacterActionClip::animState)
      .Field("spawner", &CharacterActionClip::spawner);
}

void CharacterActionClip::Fill(CharacterActionBehaviour& record, const engine::TimelineClip&, engine::TimelinePlayer&) {
  record.mode = mode;
  record.characterGameItem = characterGameItem;
  record.animState = animState;
  record.spawner = spawner;
}

void CharacterActionMixerBehaviour::EnterClipPlayMode(int index, const Frame&, Controller&) {
  engine::Log::Info("entered index {}", index);
  const CharacterActionBehaviour& record = GetInput(index);
  const GameItemCharacterSpawner* spawner = record.spawner.Get();
  // Looked up on entry and not in `Fill`, so a character spawned in between is still found. The
  // record's item must be the one it was spawned under.
  GameCharacter* character = spawner ? spawner->GetCharacter(record.characterGameItem).Get() : nullptr;
  // `NOT_SET` is the default, so a clip whose mode was left alone logs its entry and does nothing
  // more.
  if (!character || record.mode != CharacterActionMode::TRIGGER) return;
  if (AnimationStatesHandler* states = character->GetPlugin<AnimationStatesHandler>()) {
    states->SetCinematicAnimState(record.animState);
  }
}

void CharacterActionTrack::Describe(engine::TypeBuilder<CharacterActionTrack>& type) {
  type.Base<BaseTimelineTrack<CharacterActionClip, CharacterActionMixerBehaviour, CharacterActionBehaviour>>().Field(
      "spawner", &CharacterActionTrack::spawner);
}

}  // namespace nelva
