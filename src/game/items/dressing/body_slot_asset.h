#pragma once
// One body slot of a character (head, torso, legs and so on; the set is authored). A slot is an identity: the
// dressing compares slots by asset, and a preset occupies the slots it lists.

#include <string>

#include "engine/core/ref.h"
#include "game/foundation/common/id_asset.h"

namespace nelva {

class PresetGameItem;

class BodySlotAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<BodySlotAsset>& type);

  std::string bodySlotName;  ///< a developer name
  /// Authored but not read: the presets that fill empty slots come from `DefaultPresetGameItem`.
  engine::Ref<PresetGameItem> _defaultPreset;
};

}  // namespace nelva
