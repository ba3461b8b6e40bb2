/*
 * Gives tagged parts the day/night tags of a hotspot that they reach through another object. The
 * virtual HotSpot resolves that hotspot, through a collectible in one subclass and a hotspot
 * behaviour in the other, and gives null when the reference is missing. Each subclass adds its
 * tags in a lifecycle hook and then runs the base's hook, so the tags are in place by then.
 */
#include "game/world/objects/get_day_night_tags.h"

#include <array>

#include "engine/content/describe.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/world/objects/animal_collectible.h"
#include "game/world/objects/hot_spot_behaviour.h"

namespace nelva {

// The numbers repeat the values of TagType and must change together with them, because OnEnabled
// uses them as positions.
constexpr std::array<engine::EnumName, 2> EnumNames(GetDayNightTagsHotspot::TagType) {
  return {{{"Global", 1}, {"Collider", 2}}};
}

void GetDayNightTagsBase::Describe(engine::TypeBuilder<GetDayNightTagsBase>& type) { type.Base<TagsComponent>(); }

engine::Ref<HotSpotGameItem> GetDayNightTagsBase::HotSpot() const { return {}; }

void GetDayNightTagsCollectible::Describe(engine::TypeBuilder<GetDayNightTagsCollectible>& type) {
  type.Base<GetDayNightTagsBase>().Field("hotSpot", &GetDayNightTagsCollectible::hotSpot);
}

engine::Ref<HotSpotGameItem> GetDayNightTagsCollectible::HotSpot() const {
  const AnimalCollectible* collectible = hotSpot.Get();
  return collectible ? collectible->HotSpot() : engine::Ref<HotSpotGameItem>();
}

void GetDayNightTagsCollectible::OnWake() {
  if (const HotSpotGameItem* hotspot = HotSpot().Get()) {
    const TagAssetList tags = hotspot->Tags();
    // Takes all but the last tag: [a, b, c] gives a and b, and a single tag gives nothing. Writing
    // i + 1 keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < tags.size(); ++i) AddTag(tags[i]);
  }
  GetDayNightTagsBase::OnWake();
}

void GetDayNightTagsHotspot::Describe(engine::TypeBuilder<GetDayNightTagsHotspot>& type) {
  type.Base<GetDayNightTagsBase>()
      .Field("hotSpot", &GetDayNightTagsHotspot::hotSpot)
      .Field("tagType", &GetDayNightTagsHotspot::tagType);
}

engine::Ref<HotSpotGameItem> GetDayNightTagsHotspot::HotSpot() const {
  const HotSpotBehaviour* behaviour = hotSpot.Get();
  return behaviour ? behaviour->HotSpot() : engine::Ref<HotSpotGameItem>();
}

void GetDayNightTagsHotspot::OnEnabled() {
  const HotSpotGameItem* hotspot = HotSpot().Get();
  // Without a hotspot the base's enable hook is skipped too, unlike in the collectible variant,
  // whose base hook runs in either case.
  if (!hotspot) return;
  const TagAssetList tags = hotspot->Tags();
  // For [a, b, c], Global (1) picks c and Collider (2) picks b. A negative value becomes a huge
  // unsigned number here, so the upper bound rejects it, and the lower bound rejects 0.
  const auto fromEnd = static_cast<std::size_t>(tagType);
  if (fromEnd >= 1 && fromEnd <= tags.size()) AddTag(tags[tags.size() - fromEnd]);  // a tag it has is not added again
  GetDayNightTagsBase::OnEnabled();
}

}  // namespace nelva
