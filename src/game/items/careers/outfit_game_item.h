#pragma once
// A career: the outfit that every character can wear once enough of the career's hotspots have been captured.
// Its unlockers are the hotspots that count toward it, `Num` of them are needed, and its unlocked items are the
// career's outfit presets, one per character. The availability service decides whether it is unlocked; the
// availability manager saves it once a capture completes it.
//
// The keys are made from the identifier upper-cased, blanks turned into underscores, and kept once built. The
// description key is forgotten whenever the asset is enabled; the name key lasts as long as the asset. The tags
// and the pictures are authored; a tag list may be empty and a picture reference unset.

#include <string>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/items/availability/game_item_partial_unlockable.h"
#include "game/items/travel/graphic_interfaces.h"

namespace nelva {

class NVPresetGameItem;
class TagAsset;

class OutfitGameItem : public GameItemPartialUnlockable, public IGraphicIcon {
 public:
  static void Describe(engine::TypeBuilder<OutfitGameItem>& type);

  /// The identifier upper-cased.
  std::string localizationId() const;
  const std::string& GetNameKey();
  const std::string& GetDescriptionKey();

  /// A new list of the outfit presets in the order unlocked, null where an entry is no outfit preset.
  std::vector<engine::Ref<NVPresetGameItem>> Outfits() const;
  /// The first outfit preset that `character` may wear; null for no character or when none fits.
  engine::Ref<NVPresetGameItem> GetOutfit(const engine::Ref<GameItem>& character) const;
  /// A copy: changing it leaves the career untouched.
  std::vector<engine::Ref<TagAsset>> Tags() const { return _tags; }
  const engine::AssetReference& Icon() const override { return _icon; }
  const engine::AssetReference& Foreground() const { return _foreground; }
  const engine::AssetReference& Background() const { return _background; }
  const engine::Color& BaseColor() const { return baseColor; }

  /// Loaded: the description key is built again on its next use.
  void OnEnabled() override;

  std::string keyFormatName = "LABELTEXT_CAREER_{0}";
  std::string keyFormatDesc = "LABELTEXT_{0}_DESCRIPTION";
  std::string cachedKeyFormatName;
  std::string cachedKeyFormatDesc;
  std::string id;  ///< the localisation identifier, not the asset name
  std::vector<engine::Ref<TagAsset>> _tags;
  engine::AssetReference _icon;
  engine::Color baseColor{1, 1, 1, 1};
  engine::AssetReference _foreground;  ///< the career popups' foreground picture
  engine::AssetReference _background;  ///< the career popups' background picture

 private:
  const std::string& Key(std::string& cache, const std::string& format);
};

}  // namespace nelva
