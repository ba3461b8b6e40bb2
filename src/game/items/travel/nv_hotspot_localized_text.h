#pragma once
// A localized text showing one text of a hotspot: its name, its short or its full description. A missing hotspot
// is an authoring fault.

#include <string>

#include "engine/core/ref.h"
#include "game/foundation/language/nv_localized_text_base.h"

namespace nelva {

class HotSpotGameItem;

class NVHotspotLocalizedText : public NVLocalizedTextBase {
 public:
  enum class DescriptionKey { Name = 0, ShortDesc = 1, FullDesc = 2 };

  static void Describe(engine::TypeBuilder<NVHotspotLocalizedText>& type);

  std::string GetKey() const override;

  engine::Ref<HotSpotGameItem> _hotSpotGameItem;
  DescriptionKey _descKey = DescriptionKey::Name;
};

}  // namespace nelva
