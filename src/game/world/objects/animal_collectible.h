#pragma once
// The scene object of one hotspot that the collectibles finder focuses and captures. It takes the hotspot's object
// tags (all but the last) for itself, so that the tag service shows it only where and when the hotspot belongs; it
// hands the collider tag to its career badge and the global day/night tag to its navigation obstacle.
//
// It is visible while usable and until its hotspot is captured. A capture hides it for the rest of its life (the
// life of the scene): later usability decisions, brought by tag changes, store the flag but never show it again,
// and neither does `EnableObject(true)`. Every field but the capture event and the hotspot may be null; without a
// hotspot it takes no tags and does not hear tag changes.

#include <vector>

#include "engine/core/ref.h"
#include "game/items/availability/game_item_activation.h"
#include "game/items/tags/tags_component.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class HotSpotGameItem;

class AnimalCollectible : public TagsComponent {
 public:
  static void Describe(engine::TypeBuilder<AnimalCollectible>& type);

  engine::Ref<HotSpotGameItem> HotSpot() const { return hotSpot; }
  bool Usable() const override;
  /// Stores the flag; shows the object when usable and not captured, hides it otherwise.
  void Usable(bool value) override;
  /// Sets the object's active flag; a captured collectible stays hidden.
  void EnableObject(bool enable);
  /// Whether its hotspot was captured while it listened.
  bool Captured() const { return captured_; }

  HotspotGameItemGameEventHandle OnCollectibleCaptured;
  engine::Ref<HotSpotGameItem> hotSpot;
  /// The career badge (`UI_Career_Info`): any component of the badge's object; the one implementing
  /// `ICareerInfoView` there is initialised with the hotspot's career.
  engine::Ref<engine::Component> _careerInfo;
  engine::Ref<TagsComponent> _careerInfoTags;  ///< set when waking, from the badge
  std::vector<engine::Ref<GameItemActivation>> _gameItemActivation;
  engine::Ref<TagsComponent> navObstacle;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void InitCareerInfo(const HotSpotGameItem& hotspot);
  void HandleCaptured(engine::Ref<HotSpotGameItem> captured);

  bool captured_ = false;  ///< run-time only: a capture of its hotspot was heard
};

}  // namespace nelva
