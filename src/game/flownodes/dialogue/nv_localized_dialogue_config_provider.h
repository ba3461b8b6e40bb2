#pragma once
// The game's dialogue text: a request's key is looked up in the string tables of the player's language, so that
// the guide speaks it. A key without text in the tables is typed as it is.

#include <string>

#include "game/flownodes/dialogue/dialogue_assets.h"

namespace nelva {

class NVLocalizedDialogueConfigProvider : public DialogueConfigDataProviderAsset {
 public:
  static void Describe(engine::TypeBuilder<NVLocalizedDialogueConfigProvider>& type);

  engine::Ref<DialogueConfigDataAsset> GetConfigData(const std::string& key, DialogueManager& mgr) override;
};

}  // namespace nelva
