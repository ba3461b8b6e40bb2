#pragma once
// The player's saved progress, kept in "userData.json": unlocked careers and items, captured hotspots, finished
// tutorial steps, the chosen language, character and outfit. Lives as long as the engine; emptied when loaded,
// then filled once by the UserInitializer. Every operation that changes a value saves the whole file at once;
// nothing is saved at pause or quit, so the file always holds the latest progress.

#include <string>
#include <vector>

#include "game/foundation/config/i_game_item_character_saveable.h"
#include "game/foundation/config/user_data_asset.h"

namespace nelva {

class NelvaTravelUserConfigAsset : public UserDataAsset, public IGameItemCharacterSaveable {
 public:
  static void Describe(engine::TypeBuilder<NelvaTravelUserConfigAsset>& type);

  NelvaTravelUserConfigAsset() { parserVersion = 1; }

  int currentParserVersion() const override { return 1; }
  /// From version 0 the stored progress is read into the asset and the asset's state, now at version 1, is
  /// returned; any other step leaves the text as it is.
  std::string UpdateUser(int idx, std::string content) override;

  // Identifiers are compared as exact strings; an empty one is ignored. Nothing is saved when nothing changes.
  void AddHotspot(const std::string& id) { AddEntry(id, activeHotspots); }
  void AddClothes(const std::string& id) { AddEntry(id, activeClothes); }
  void AddItem(const std::string& id) { AddEntry(id, activeItems); }
  void AddFtueStep(const std::string& id) { AddEntry(id, completedFtueSteps); }
  void RemoveHotspot(const std::string& id) { RemoveEntry(id, activeHotspots); }
  void RemoveClothes(const std::string& id) { RemoveEntry(id, activeClothes); }
  void RemoveItem(const std::string& id) { RemoveEntry(id, activeItems); }
  void RemoveFtueStep(const std::string& id) { RemoveEntry(id, completedFtueSteps); }
  /// Appends `id` and saves, unless it is empty or already in the list.
  void AddEntry(const std::string& id, std::vector<std::string>& list);
  /// Removes the first occurrence of `id` and saves, unless it is empty or not in the list.
  void RemoveEntry(const std::string& id, std::vector<std::string>& list);

  /// Saves even when the language stays the same. Empty: follow the device.
  void ChangeLanguage(const std::string& newLanguage);

  /// "Nelva" while none has been chosen.
  std::string CurrentCharacter() const override;
  void CurrentCharacter(const std::string& value) override;
  /// "career_startup" while the stored outfit is empty.
  std::string CurrentOutfit() const;
  void CurrentOutfit(const std::string& value);

  std::vector<std::string> activeClothes;       ///< unlocked careers, in unlock order
  std::vector<std::string> activeHotspots;      ///< captured hotspots, in capture order
  std::vector<std::string> completedFtueSteps;  ///< finished tutorial steps, in finishing order
  std::vector<std::string> activeItems;         ///< unlocked items
  std::string currentLanguage;                  ///< ISO code; empty: follow the device
  std::string _currentCharacter;
  std::string _currentOutfit;

 protected:
  void OnEnabled() override;
};

}  // namespace nelva
