#pragma once
// The day/night tag components: tagged parts of a hotspot's objects that take their tags from the hotspot, so that
// the day-and-night switch enables and disables them with the hotspot's own tags. The collectible one takes the
// hotspot's object tags when waking; the hotspot one takes one tag counted from the end of the hotspot's list (the
// global day/night tag or the collider tag) each time it is enabled. Their references are authored and may be
// null: then they take no tag.

#include <cstdint>

#include "engine/core/ref.h"
#include "game/items/tags/tags_component.h"

namespace nelva {

class AnimalCollectible;
class HotSpotBehaviour;
class HotSpotGameItem;

class GetDayNightTagsBase : public TagsComponent {
 public:
  static void Describe(engine::TypeBuilder<GetDayNightTagsBase>& type);

  /// The hotspot whose tags it takes; none in the base.
  virtual engine::Ref<HotSpotGameItem> HotSpot() const;
};

class GetDayNightTagsCollectible : public GetDayNightTagsBase {
 public:
  static void Describe(engine::TypeBuilder<GetDayNightTagsCollectible>& type);

  engine::Ref<HotSpotGameItem> HotSpot() const override;

  engine::Ref<AnimalCollectible> hotSpot;

 protected:
  void OnWake() override;
};

class GetDayNightTagsHotspot : public GetDayNightTagsBase {
 public:
  /// The position of the tag taken, counted from the end of the hotspot's tag list.
  enum class TagType : std::int32_t { Global = 1, Collider = 2 };

  static void Describe(engine::TypeBuilder<GetDayNightTagsHotspot>& type);

  engine::Ref<HotSpotGameItem> HotSpot() const override;

  engine::Ref<HotSpotBehaviour> hotSpot;
  TagType tagType = TagType::Global;

 protected:
  void OnEnabled() override;
};

}  // namespace nelva
