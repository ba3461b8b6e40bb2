#pragma once
// The guide's destinations tab: for each destination a panel with how many of its hotspots have been found and a
// card for each of them, which slides in and out at a press; and for each career a line with how many of the
// hotspots that count toward it have been found. Hotspots are grouped by their tags: the first tag is the
// career's, the second the destination's (the records match a group by their item's first tag).
//
// The records are authored with the guide's view and filled when it wakes; each time the tab is enabled the
// destinations are counted again and cards are added for hotspots that have none (cards are never removed).
// Career lines are counted when the view wakes and on `RefreshOutfitsInfo`. A missing text or picture writes its
// value to the log instead; a record that no group matches shows 0 of 0 with an empty bar.

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/catalogue/game_item_type.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/dressup/ui_hotspot_configurator.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"

namespace nelva {

class UI_Popup_TravelGuide_EnviromentsController : public UI_Popup_TravelGuide_TabController {
 public:
  using HotspotList = std::vector<engine::Ref<HotSpotGameItem>>;
  using Groups = std::vector<std::pair<engine::Ref<TagAsset>, HotspotList>>;

  class Environment {
   public:
    static void Describe(engine::TypeBuilder<Environment>& type);
    engine::Ref<TagAsset> environmentTag() const;

    engine::Ref<EnvironmentGameItem> environmentGameItem;
    engine::Ref<engine::Text> portionText;
    engine::Ref<engine::ui::Image> portionImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> hotspotsParent;
    int allHotspotsAmount = 0;
    int unlockedHotspotsAmount = 0;
    HotspotList hotSpots;
    bool environmentIn = false;
    std::vector<engine::Ref<UI_Hotspot_Configurator>> hotspotsInstantiated;
  };

  class Outfit {
   public:
    static void Describe(engine::TypeBuilder<Outfit>& type);
    engine::Ref<TagAsset> outfitTag() const;

    engine::Ref<OutfitGameItem> outfitGameItem;
    engine::Ref<engine::Text> portionText;
    int allHotspotsAmount = 0;
    int unlockedHotspotsAmount = 0;
    HotspotList hotSpots;
  };

  static void Describe(engine::TypeBuilder<UI_Popup_TravelGuide_EnviromentsController>& type);

  /// The hotspots with a tag at `tagIndex`, grouped by that tag: groups in order of first appearance, each with
  /// every remaining hotspot that carries the tag anywhere in its list.
  static Groups SortByTags(const HotspotList& hotspots, int tagIndex);

  void EnvironmentPressed(engine::Ref<TagAsset> environmentTag);
  void SavannaPressed();
  void CostaRicaPressed();
  void ArcticPressed();
  void RefreshOutfitsInfo();

  std::string triggerIn = "In";
  std::string triggerOut = "Out";
  engine::Ref<GameItemAvailabilityAsset> _availabilityAsset;
  engine::Ref<GameItemType> _hotspotsType;
  engine::Ref<GameItemsAsset> items;
  std::vector<Environment> environments;
  std::vector<Outfit> outfits;
  engine::Ref<HotSpotGameItem> tutorialHotspot;
  engine::Ref<TagAsset> tutorialHandTag;
  engine::Ref<engine::Template> hotspotsTemplate;  ///< its root carries a UI_Hotspot_Configurator

 protected:
  void OnWake() override;
  void OnEnabled() override;

 private:
  int CountAvailable(const HotspotList& list) const;
  void RefreshOutfitInfo(Outfit& line);
  void RefreshEnvironmentInfo(Environment& panel);
  void TogglePanel(Environment& panel);
};

}  // namespace nelva
