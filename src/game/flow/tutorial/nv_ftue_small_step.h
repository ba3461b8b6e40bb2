#pragma once
// The small steps of the tutorial that are reported to analytics, grouped by category, and the event that the
// tutorial's graphs raise when one starts or finishes. A small step's `id` is text that holds an integer.

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

/// Its asset name is the category's name.
class NVFTUEStepCategory : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<NVFTUEStepCategory>& type);
};

class NVFTUESmallStep : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<NVFTUESmallStep>& type);

  const std::string& Id() const { return id; }
  const std::string& StepName() const { return stepName; }
  engine::Ref<NVFTUEStepCategory> Category() const { return category; }

  std::string id;
  std::string stepName;
  engine::Ref<NVFTUEStepCategory> category;
};

class FTUESmallStepAnalyticGameEvent : public GameEventOf<FTUESmallStepAnalyticGameEvent, engine::Ref<NVFTUESmallStep>> {
 public:
  static constexpr std::array kLabels{"smallStep"};
};
NELVA_EVENT_COMPANIONS(FTUESmallStepAnalyticGameEvent)

}  // namespace nelva
