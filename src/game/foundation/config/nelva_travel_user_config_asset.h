#pragma once
// The player's saved progress, of which this holds only the chosen language so far.
// An asset: lives for the whole run. `currentLanguage` is an ISO code, empty until a language has been chosen.

#include <string>

#include "game/foundation/common/described_asset.h"

namespace nelva {

class NelvaTravelUserConfigAsset : public ReloadedAsset {
 public:
  static void Describe(engine::TypeBuilder<NelvaTravelUserConfigAsset>& type);

  /// Sets the language and saves.
  void ChangeLanguage(std::string newLanguage);
  /// Writes the player's data file.
  void SaveData();

  std::string currentLanguage;
};

}  // namespace nelva
