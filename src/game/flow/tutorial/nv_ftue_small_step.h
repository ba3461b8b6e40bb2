#pragma once
// The tutorial's small steps, as analytics reports them: an id (an integer written as text), a name and a
// category, whose asset name is the category's name. The graphs raise a small step's event as the child gets there.

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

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
