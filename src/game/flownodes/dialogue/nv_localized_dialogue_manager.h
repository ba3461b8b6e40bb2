#pragma once
// The game's dialogue box: the speaker's name is a key of the string tables and shows in the player's language, so
// that the name tag is written as the lines that the guide speaks. A name without text in the tables shows as it is
// written.

#include "game/flownodes/dialogue/dialogue_manager.h"

namespace nelva {

class NVLocalizedDialogueManager : public DialogueManager {
 public:
  static void Describe(engine::TypeBuilder<NVLocalizedDialogueManager>& type);

  void ShowSpeakerInfo() override;
};

}  // namespace nelva
