/*
 * Describes the dialogue assets' fields to the content system and makes the short-lived config
 * that carries a line's text from a provider to the dialogue manager.
 */
#include "game/flownodes/dialogue/dialogue_assets.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void DialogueDataAsset::Describe(engine::TypeBuilder<DialogueDataAsset>& type) {
  type.Base<DescribedAsset>().Field("speakerName", &DialogueDataAsset::speakerName).Field("boxId", &DialogueDataAsset::boxId);
}

void DialogueSettingsAsset::Describe(engine::TypeBuilder<DialogueSettingsAsset>& type) {
  type.Base<DescribedAsset>()
      .Field("tapsType", &DialogueSettingsAsset::tapsType)
      .Field("boxPlace", &DialogueSettingsAsset::boxPlace)
      .Field("_timeBetweenChar", &DialogueSettingsAsset::_timeBetweenChar);
}

void DialogueConfigDataAsset::Describe(engine::TypeBuilder<DialogueConfigDataAsset>& type) {
  type.Base<DescribedAsset>()
      .Field("key", &DialogueConfigDataAsset::key)
      .Field("parsedText", &DialogueConfigDataAsset::parsedText);
}

void DialogueConfigDataProviderAsset::Describe(engine::TypeBuilder<DialogueConfigDataProviderAsset>& type) {
  type.Base<DescribedAsset>();
}

// This version ignores the manager. An override can work out other text and still use `MakeConfig`
// to wrap it.
engine::Ref<DialogueConfigDataAsset> DialogueConfigDataProviderAsset::GetConfigData(const std::string& key, DialogueManager&) {
  return MakeConfig(key);
}

engine::Ref<DialogueConfigDataAsset> DialogueConfigDataProviderAsset::MakeConfig(const std::string& key) {
  auto* config = engine::Engine::Current().assets.Create<DialogueConfigDataAsset>(Name() + " line " + std::to_string(++made_));
  config->key = key;
  return config;
}

}  // namespace nelva
