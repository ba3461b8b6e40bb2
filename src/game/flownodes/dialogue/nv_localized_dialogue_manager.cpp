/*
 * Swaps the base box's speaker step for one that passes the speaker's name through the string
 * tables on its way to the name label.
 */
#include "game/flownodes/dialogue/nv_localized_dialogue_manager.h"

#include <string>

#include "device/localisation.h"
#include "engine/content/describe.h"
#include "game/foundation/language/language_change_subscription.h"

namespace nelva {

void NVLocalizedDialogueManager::Describe(engine::TypeBuilder<NVLocalizedDialogueManager>& type) { type.Base<DialogueManager>(); }

void NVLocalizedDialogueManager::ShowSpeakerInfo() {
  const DialogueDataAsset* speaker = Speaker();
  if (!speaker || !nameText) return;
  const device::Localisation* tables = Localisation();
  const std::string text = tables ? tables->Text(speaker->speakerName) : std::string();
  const std::string& name = text.empty() ? speaker->speakerName : text;
  // Writes only on a change, so that the same speaker on the next line leaves the label untouched.
  if (nameText->text != name) nameText->text = name;
}

}  // namespace nelva
