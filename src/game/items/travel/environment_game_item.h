#pragma once
// A destination: its two scenes (the walk-in camp behind the portal and the table-top board), its sounds, its sky,
// the templates of its two placement pointers and where the character stands in it. Read by the world, the
// travel guide and the analytics records. The pointer templates are plain templates here; the pointer component
// on their root is looked up by whoever instantiates them.

#include <string>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/travel/graphic_interfaces.h"

namespace engine {
class Material;
class Template;
}  // namespace engine

namespace nelva {

class SoundBanksConfig;
class SoundEvent;
class TagAsset;

class EnvironmentGameItem : public GameItem, public IGraphicThumbnail, public IGraphicIcon {
 public:
  static void Describe(engine::TypeBuilder<EnvironmentGameItem>& type);

  /// "TITLETEXT_" and the localisation id, case and blanks kept; built once.
  const std::string& GetNameKey();

  const engine::AssetReference& Thumbnail() const override { return _thumbnail; }
  const engine::AssetReference& Icon() const override { return _icon; }
  const engine::AssetReference& ThumbnailItem() const { return _thumbnail_item; }
  /// The destination's name as analytics records send it.
  const std::string& Name() const { return name; }
  /// A copy: changing it leaves the item untouched. The first tag identifies the destination.
  std::vector<engine::Ref<TagAsset>> Tags() const { return _tags; }
  const std::string& CampSceneName() const { return campSceneName; }
  const std::string& BoardSceneName() const { return boardSceneName; }
  engine::Ref<SoundEvent> EnvironmentSound() const { return environmentSound; }
  engine::Ref<SoundBanksConfig> EnvironmentSoundBanksConfig() const { return environmentSoundBanksConfig; }
  engine::Ref<SoundEvent> VoEnvironmentSound() const { return voEnvironmentSound; }
  engine::Ref<engine::Material> Skybox() const { return skybox; }
  engine::Ref<engine::Template> ArenaHUDTemplate() const { return arenaHUDTemplate; }
  engine::Ref<engine::Template> PortalHUDTemplate() const { return portalHUDTemplate; }
  engine::Vector3 CharacterPositionOnBoard() const { return characterPositionOnBoard; }
  engine::Vector3 CharacterPositionOnCamp() const { return characterPositionOnCamp; }
  engine::Quaternion CharacterRotation() const { return characterRotation; }

  std::string keyFormatName = "TITLETEXT_{0}";
  std::string cachedKeyFormatName;
  std::string id;
  std::string localizationId;
  engine::AssetReference _thumbnail;
  engine::AssetReference _icon;
  engine::AssetReference _thumbnail_item;  ///< the picture shown for the destination's collectible items
  std::string name;
  std::vector<engine::Ref<TagAsset>> _tags;
  std::string campSceneName;
  std::string boardSceneName;
  engine::Ref<SoundEvent> environmentSound;  ///< the ambience
  engine::Ref<SoundBanksConfig> environmentSoundBanksConfig;
  engine::Ref<SoundEvent> voEnvironmentSound;       ///< the voice-over
  engine::Ref<engine::Material> skybox;             ///< the sky around the camp
  engine::Ref<engine::Template> arenaHUDTemplate;   ///< the board's placement pointer
  engine::Ref<engine::Template> portalHUDTemplate;  ///< the portal's placement pointer
  engine::Vector3 characterPositionOnBoard{0};
  engine::Vector3 characterPositionOnCamp{0};
  engine::Quaternion characterRotation{1, 0, 0, 0};
};

}  // namespace nelva
