#pragma once
// A preset of the game's own characters: the product preset, the characters that may wear it and a large
// thumbnail for the dress-up screen. A career's outfit presets are of this kind, one per character. The
// characters are character items; the list holds them as game items until the character kind has a type of its
// own, which changes nothing in content. An empty list means no character may wear it.

#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "game/items/careers/qz_preset_game_item.h"

namespace nelva {

class NVPresetGameItem : public QZPresetGameItem {
 public:
  static void Describe(engine::TypeBuilder<NVPresetGameItem>& type);

  /// `character` is one of the characters listed.
  bool IsAvailableFor(const engine::Ref<GameItem>& character) const;
  const std::vector<engine::Ref<GameItem>>& AvailableForCharacters() const { return _availableForCharacters; }
  const engine::AssetReference& LargeThumbnail() const { return _largeThumbnail; }

  std::vector<engine::Ref<GameItem>> _availableForCharacters;  ///< character items
  engine::AssetReference _largeThumbnail;
};

}  // namespace nelva
