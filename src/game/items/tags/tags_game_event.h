#pragma once
// The event over a list of tags: the tag requests, and the tag service's change notice. The list may be missing
// (the notice after a reset carries none), which listeners tell apart from an empty list: a missing list asks
// every tagged component to decide again, an empty one concerns nobody.

#include <array>
#include <optional>
#include <vector>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"
#include "game/items/tags/tag_asset.h"

namespace nelva {

using TagAssetList = std::vector<engine::Ref<TagAsset>>;
/// A list of tags, or none.
using TagList = std::optional<TagAssetList>;

}  // namespace nelva

namespace engine {

/// Content writes a missing list as null.
template <>
struct Serializer<nelva::TagList> {
  static std::string Expected() { return "null or " + Serializer<nelva::TagAssetList>::Expected(); }
  static void Read(nelva::TagList& value, const ContentValue& content, ReadContext& context) {
    if (content.kind == ContentValue::Kind::Null) {
      value.reset();
      return;
    }
    Serializer<nelva::TagAssetList>::Read(value.emplace(), content, context);
  }
  static void Write(const nelva::TagList& value, ContentValue& content, WriteContext& context) {
    if (value) {
      Serializer<nelva::TagAssetList>::Write(*value, content, context);
    } else {
      content = ContentValue{};
    }
  }
};

}  // namespace engine

namespace nelva {

class TagsGameEvent : public GameEventOf<TagsGameEvent, TagList> {
 public:
  static constexpr std::array kLabels{"tags"};
};
NELVA_EVENT_COMPANIONS(TagsGameEvent)

}  // namespace nelva
