/*
 * Registers the dialogue assets, events and components with the engine, each C++ type paired with
 * the full name it is known by there.
 */
#include "engine/content/describe.h"
#include "game/flownodes/dialogue/dialogue_assets.h"
#include "game/flownodes/dialogue/dialogue_events.h"
#include "game/flownodes/dialogue/dialogue_manager.h"
#include "game/flownodes/dialogue/nv_localized_dialogue_config_provider.h"
#include "game/flownodes/dialogue/nv_localized_dialogue_manager.h"
#include "game/flownodes/register_guidance_types.h"

namespace nelva {

// The names are plain strings, apart from the C++ ones: a class renamed in code keeps its
// registered name until its string changes too. Bases come before the types that derive from them,
// as the plain provider and manager do before their localized versions.
void RegisterDialogueTypes() {
  engine::Register<DialogueDataAsset>("NelvaTeam.DialogueSystem.DialogueDataAsset");
  engine::Register<DialogueSettingsAsset>("NelvaTeam.DialogueSystem.DialogueSettingsAsset");
  engine::Register<DialogueConfigDataAsset>("NelvaTeam.DialogueSystem.DialogueConfigDataAsset");
  engine::Register<DialogueConfigDataProviderAsset>("NelvaTeam.DialogueSystem.DialogueConfigDataProviderAsset");
  RegisterEventFamily<OnDialogueConfigGameEvent>("NelvaTeam.DialogueSystem.GameEvents.OnDialogueConfigGameEvent");
  RegisterEventFamily<OnDialogueRequestBoxOutGameEvent>("NelvaTeam.DialogueSystem.GameEvents.OnDialogueRequestBoxOutGameEvent");
  engine::Register<DialogueManager>("NelvaTeam.DialogueSystem.DialogueManager");
  engine::Register<NVLocalizedDialogueConfigProvider>("NelvaTravel.LanguageSystem.NVLocalizedDialogueConfigProvider");
  engine::Register<NVLocalizedDialogueManager>("NelvaTravel.LanguageSystem.NVLocalizedDialogueManager");
}

}  // namespace nelva
