#include "game/foundation/config/nelva_travel_user_config_asset.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace nelva {

void NelvaTravelUserConfigAsset::Describe(engine::TypeBuilder<NelvaTravelUserConfigAsset>& type) {
  type.Base<UserDataAsset>()
      .Field("activeClothes", &NelvaTravelUserConfigAsset::activeClothes)
      .Field("activeHotspots", &NelvaTravelUserConfigAsset::activeHotspots)
      .Field("completedFtueSteps", &NelvaTravelUserConfigAsset::completedFtueSteps)
      .Field("activeItems", &NelvaTravelUserConfigAsset::activeItems)
      .Field("currentLanguage", &NelvaTravelUserConfigAsset::currentLanguage)
      .Field("_currentCharacter", &NelvaTravelUserConfigAsset::_currentCharacter)
      .Field("_currentOutfit", &NelvaTravelUserConfigAsset::_currentOutfit)
      .Method("AddHotspot", &NelvaTravelUserConfigAsset::AddHotspot)
      .Method("AddClothes", &NelvaTravelUserConfigAsset::AddClothes)
      .Method("AddItem", &NelvaTravelUserConfigAsset::AddItem)
      .Method("AddFtueStep", &NelvaTravelUserConfigAsset::AddFtueStep)
      .Method("RemoveHotspot", &NelvaTravelUserConfigAsset::RemoveHotspot)
      .Method("RemoveClothes", &NelvaTravelUserConfigAsset::RemoveClothes)
      .Method("RemoveItem", &NelvaTravelUserConfigAsset::RemoveItem)
      .Method("RemoveFtueStep", &NelvaTravelUserConfigAsset::RemoveFtueStep)
      .Method("ChangeLanguage", &NelvaTravelUserConfigAsset::ChangeLanguage);
}

void NelvaTravelUserConfigAsset::OnEnabled() {
  UserDataAsset::OnEnabled();
  activeClothes.clear();
  activeHotspots.clear();
  completedFtueSteps.clear();
  activeItems.clear();
  currentLanguage.clear();
  _currentCharacter.clear();
  _currentOutfit.clear();
}

std::string NelvaTravelUserConfigAsset::UpdateUser(int idx, std::string content) {
  if (idx != 0) return UserDataAsset::UpdateUser(idx, std::move(content));
  // Version 0 holds the same fields; taking them in keeps the player's progress.
  OverwriteFromJson(content, "version 0 of " + FileName());
  parserVersion = 1;
  return ToJson();
}

void NelvaTravelUserConfigAsset::AddEntry(const std::string& id, std::vector<std::string>& list) {
  if (id.empty() || std::find(list.begin(), list.end(), id) != list.end()) return;
  list.push_back(id);
  SaveData();
}

void NelvaTravelUserConfigAsset::RemoveEntry(const std::string& id, std::vector<std::string>& list) {
  if (id.empty()) return;
  auto found = std::find(list.begin(), list.end(), id);
  if (found == list.end()) return;
  list.erase(found);
  SaveData();
}

void NelvaTravelUserConfigAsset::ChangeLanguage(const std::string& newLanguage) {
  currentLanguage = newLanguage;
  SaveData();
}

std::string NelvaTravelUserConfigAsset::CurrentCharacter() const {
  return _currentCharacter.empty() ? "Nelva" : _currentCharacter;
}

void NelvaTravelUserConfigAsset::CurrentCharacter(const std::string& value) {
  _currentCharacter = value;
  SaveData();
}

std::string NelvaTravelUserConfigAsset::CurrentOutfit() const {
  return _currentOutfit.empty() ? "career_startup" : _currentOutfit;
}

void NelvaTravelUserConfigAsset::CurrentOutfit(const std::string& value) {
  _currentOutfit = value;
  SaveData();
}

}  // namespace nelva
