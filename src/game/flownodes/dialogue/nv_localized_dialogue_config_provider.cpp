/*
 * Answers a request for a line's config from its key and the string tables alone; the manager that
 * asks is not read.
 */
#include "game/flownodes/dialogue/nv_localized_dialogue_config_provider.h"

#include "device/localisation.h"
#include "engine/content/describe.h"
#include "game/foundation/language/language_change_subscription.h"

namespace nelva {

void NVLocalizedDialogueConfigProvider::Describe(engine::TypeBuilder<NVLocalizedDialogueConfigProvider>& type) {
  type.Base<DialogueConfigDataProviderAsset>();
}

engine::Ref<DialogueConfigDataAsset> NVLocalizedDialogueConfigProvider::GetConfigData(const std::string& key, DialogueManager&) {
  const device::Localisation* tables = Localisation();
  // Missing tables and an empty entry both leave this string empty, so that one test below covers
  // them.
  const std::string text = tables ? tables->Text(key) : std::string();
  return MakeConfig(text.empty() ? key : text);
}

}  // namespace nelva
