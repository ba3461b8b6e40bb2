#pragma once
// The events over the common value and identifier assets.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/common/generic_variable_asset.h"
#include "game/foundation/common/id_asset.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class BoolAssetGameEvent : public GameEventOf<BoolAssetGameEvent, engine::Ref<BoolAsset>> {
 public:
  static constexpr std::array kLabels{"BoolAsset"};
};
NELVA_EVENT_COMPANIONS(BoolAssetGameEvent)

/// The notification counters raise it with the counter that changed.
class IntAssetGameEvent : public GameEventOf<IntAssetGameEvent, engine::Ref<IntAsset>> {
 public:
  static constexpr std::array kLabels{"integer"};
};
NELVA_EVENT_COMPANIONS(IntAssetGameEvent)

class IDAssetGameEvent : public GameEventOf<IDAssetGameEvent, engine::Ref<IDAsset>> {
 public:
  static constexpr std::array kLabels{"id"};
};
NELVA_EVENT_COMPANIONS(IDAssetGameEvent)

}  // namespace nelva
