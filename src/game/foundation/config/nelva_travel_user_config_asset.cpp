/*
 * Keeps the chosen language and saves the asset's described fields as one JSON object in
 * "userData.json".
 */
#include "game/foundation/config/nelva_travel_user_config_asset.h"

#include "device/files.h"
#include "engine/content/content_value.h"
#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void NelvaTravelUserConfigAsset::Describe(engine::TypeBuilder<NelvaTravelUserConfigAsset>& type) {
  type.Base<ReloadedAsset>().Field("currentLanguage", &NelvaTravelUserConfigAsset::currentLanguage);
}

void NelvaTravelUserConfigAsset::ChangeLanguage(std::string newLanguage) {
  // The member is set before the save, because SaveData writes what the asset holds at that
  // moment.
  currentLanguage = std::move(newLanguage);
  SaveData();
}

void NelvaTravelUserConfigAsset::SaveData() {
  device::Files* files = engine::Engine::Current().Service<device::Files>();
  // Without a Files service the new language holds in memory only.
  if (!files) return;
  engine::ContentValue json = engine::ContentValue::Object();
  engine::WriteContext context;
  // TypeOf names this class itself, so fields described by a derived class would not be written.
  context.WriteFields(engine::TypeOf<NelvaTravelUserConfigAsset>(), this, json);
  files->Write("userData.json", engine::WriteJson(json));
}

}  // namespace nelva
