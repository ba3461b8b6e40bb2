#pragma once
// The table of feedback reactions: for each kind of feedback, a vibration pattern and a sound. Looked up by the
// haptic wrapper, first match in list order. A record's sound may be null. Owned by the engine like every asset.

#include <array>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "game/foundation/sound/sound_event.h"

namespace nelva {

/// The vibration patterns a phone's haptics offer. The device plays none yet; records name theirs for when it does.
enum class HapticTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6
};

constexpr std::array<engine::EnumName, 7> EnumNames(HapticTypes) {
  return {{{"Selection", 0},
           {"Success", 1},
           {"Warning", 2},
           {"Failure", 3},
           {"LightImpact", 4},
           {"MediumImpact", 5},
           {"HeavyImpact", 6}}};
}

class FeedBack : public engine::Asset {
 public:
  enum class FeedBackType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7
  };

  struct FeedBackData {
    static void Describe(engine::TypeBuilder<FeedBackData>& type);

    FeedBackType feedBackTypeId = FeedBackType::Selection;
    HapticTypes hapticType = HapticTypes::Selection;
    engine::Ref<SoundEvent> hapticSound;
  };

  static void Describe(engine::TypeBuilder<FeedBack>& type);

  const std::vector<FeedBackData>& FeedBackDatas() const { return _feedBackDatas; }

  std::vector<FeedBackData> _feedBackDatas;
};

constexpr std::array<engine::EnumName, 8> EnumNames(FeedBack::FeedBackType) {
  return {{{"Selection", 0},
           {"Success", 1},
           {"Warning", 2},
           {"Failure", 3},
           {"LightImpact", 4},
           {"MediumImpact", 5},
           {"HeavyImpact", 6},
           {"None", 7}}};
}

}  // namespace nelva
