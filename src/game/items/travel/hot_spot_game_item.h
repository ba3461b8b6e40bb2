#pragma once
// A point of interest of a destination: an animal or a place that the player finds and captures with the camera.
// Its tags follow a convention that their readers rely on: career, environment, the tags of its objects, then
// the collider tag, then the global day/night tag (always last).
//
// The keys are made from the identifier upper-cased, blanks turned into underscores, and kept once built. The
// two description keys are forgotten whenever the asset is enabled; the name key lasts as long as the asset.

#include <string>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/travel/graphic_interfaces.h"

namespace nelva {

class EnvironmentGameItem;
class TagAsset;

class HotSpotGameItem : public GameItem, public IGraphicThumbnail {
 public:
  static void Describe(engine::TypeBuilder<HotSpotGameItem>& type);

  const std::string& GetNameKey();
  const std::string& GetShortDescriptionKey();
  const std::string& GetDescriptionKey();
  /// The identifier upper-cased.
  std::string localizationId() const;

  const engine::AssetReference& Thumbnail() const override { return _thumbnail; }
  /// A copy: changing it leaves the item untouched.
  std::vector<engine::Ref<TagAsset>> Tags() const { return _tags; }
  /// The career that this hotspot counts toward (an outfit item).
  engine::Ref<GameItem> OutfitGameItem() const { return _outfitGameItem; }
  engine::Ref<nelva::EnvironmentGameItem> EnvironmentGameItem() const { return _environmentGameItem; }

  std::string keyFormatName = "TITLETEXT_{0}";
  std::string keyFormatDesc = "LABELTEXT_{0}_INFO";
  std::string keyFormatShortDesc = "LABELTEXT_{0}_INFO_SHORT";
  std::string cachedKeyFormatName;
  std::string cachedKeyFormatDesc;
  std::string cachedKeyFormatShortDesc;
  std::string id;
  std::string imagePath;  ///< authored; nothing reads it
  std::vector<engine::Ref<TagAsset>> _tags;
  engine::AssetReference _thumbnail;
  engine::Ref<GameItem> _outfitGameItem;
  engine::Ref<nelva::EnvironmentGameItem> _environmentGameItem;

 protected:
  void OnEnabled() override;

 private:
  const std::string& Key(std::string& cache, const std::string& format);
};

}  // namespace nelva
