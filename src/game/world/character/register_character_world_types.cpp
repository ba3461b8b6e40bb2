/*
 * Ties the character components of this folder to the names they are registered under. The names
 * are literals, so renaming a C++ class leaves its registered name as it was.
 */
#include "engine/content/describe.h"
#include "game/world/character/change_character_pose.h"
#include "game/world/character/character_choice_gate.h"
#include "game/world/character/character_respawn_controller.h"
#include "game/world/character/character_selector.h"
#include "game/world/character/character_spawner.h"
#include "game/world/character/click_to_move.h"

namespace nelva {

void RegisterCharacterWorldTypes() {
  engine::Register<CharacterSelector>("NelvaTravel.AR.CharacterSelector");
  // A nested type is registered separately from its outer class, with the outer name as a prefix.
  engine::Register<CharacterSelector::CharacterSelectorButton>("NelvaTravel.AR.CharacterSelector.CharacterSelectorButton");
  engine::Register<CharacterChoiceGate>("NelvaTravel.AR.CharacterChoiceGate");
  engine::Register<CharacterSpawner>("NelvaTravel.AR.CharacterSpawner");
  engine::Register<ChangeCharacterPose>("NelvaTravel.AR.ChangeCharacterPose");
  engine::Register<CharacterRespawnController>("NelvaTravel.AR.CharacterRespawnController");
  engine::Register<ClickToMove>("NelvaTravel.AR.ClickToMove");
}

}  // namespace nelva
