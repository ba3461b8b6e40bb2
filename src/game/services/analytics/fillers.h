#pragma once
// The game's six analytics fillers: each knows its event and its parameters, sets them in order and sends
// the event. A string argument of none leaves that key out of the record.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/tutorial/nv_ftue_small_step.h"
#include "game/services/analytics/data_asset.h"

namespace nelva {

class FtueStep;

using OptionalText = std::optional<std::string>;

class NVNavigationFiller : public FillParameter {
 public:
  static void Describe(engine::TypeBuilder<NVNavigationFiller>& type);
  void FillParameters(OptionalText from, OptionalText to, OptionalText detail, float time);

  engine::Ref<StringAnalyticParameter> location_from, location_to, detail;
  engine::Ref<FloatAnalyticParameter> time_spent;
};

class NVOnBoardingStepFiller : public FillParameter {
 public:
  static void Describe(engine::TypeBuilder<NVOnBoardingStepFiller>& type);
  void FillParameters(OptionalText category, int id, OptionalText name, float time);

  engine::Ref<StringAnalyticParameter> onBoardingCategory;
  engine::Ref<IntAnalyticParameter> step_id;
  engine::Ref<StringAnalyticParameter> step_name;
  engine::Ref<FloatAnalyticParameter> time_spent;
};

class NVContentUnlockFiller : public FillParameter {
 public:
  static void Describe(engine::TypeBuilder<NVContentUnlockFiller>& type);
  void FillParameters(OptionalText destination, OptionalText type, OptionalText id);

  engine::Ref<StringAnalyticParameter> destination_name, content_type, content_id;
};

class NVObjectiveCompletedFiller : public FillParameter {
 public:
  static void Describe(engine::TypeBuilder<NVObjectiveCompletedFiller>& type);
  void FillParameters(OptionalText type, OptionalText id);

  engine::Ref<StringAnalyticParameter> objective_type, content_id;
};

class NVDressUpUpdatedFiller : public FillParameter {
 public:
  static void Describe(engine::TypeBuilder<NVDressUpUpdatedFiller>& type);
  void FillParameters(OptionalText oldOutfit, OptionalText newOutfit);

  engine::Ref<StringAnalyticParameter> old_outfit, new_outfit;
};

class NVPictureTakenFiller : public FillParameter {
 public:
  static void Describe(engine::TypeBuilder<NVPictureTakenFiller>& type);
  void FillParameters(OptionalText location, OptionalText destination, int night);

  engine::Ref<StringAnalyticParameter> location, destination_name;
  engine::Ref<IntAnalyticParameter> night_mode;
};

/// Which category each tutorial step is reported under.
class NVAnalyticsFTUEConfig : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<NVAnalyticsFTUEConfig>& type);

  struct AnalyticFTUEStep {
    static void Describe(engine::TypeBuilder<AnalyticFTUEStep>& type);
    engine::Ref<NVFTUEStepCategory> _category;
    std::vector<engine::Ref<FtueStep>> steps;
  };

  /// The asset name of the first entry's category that lists `step`; none when none does.
  OptionalText GetCategory(const engine::Ref<FtueStep>& step) const;

  std::vector<AnalyticFTUEStep> steps;
};

}  // namespace nelva
