/*
 * Each filler writes its arguments into the parameter assets it refers to, then calls
 * SendAnalyticData to raise the send event with `evt`. The send has to come last: parameters keep
 * their previous value, so an earlier send could carry an old value, or throw for one not yet
 * filled. The fillers do not look at `evt`'s own parameter list, which decides what reaches the
 * record. The config at the end supplies the category name for a tutorial step.
 */
#include "game/services/analytics/fillers.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/flow/tutorial/ftue_step.h"

namespace nelva {

void NVNavigationFiller::Describe(engine::TypeBuilder<NVNavigationFiller>& type) {
  type.Base<FillParameter>()
      .Field("location_from", &NVNavigationFiller::location_from)
      .Field("location_to", &NVNavigationFiller::location_to)
      .Field("detail", &NVNavigationFiller::detail)
      .Field("time_spent", &NVNavigationFiller::time_spent);
}

void NVNavigationFiller::FillParameters(OptionalText from, OptionalText to, OptionalText detailText, float time) {
  // Setting none still matters: it clears the name left by the previous send, so the old location
  // does not go out again.
  location_from->Set(std::move(from));
  location_to->Set(std::move(to));
  detail->Set(std::move(detailText));
  time_spent->Set(time);
  SendAnalyticData();
}

void NVOnBoardingStepFiller::Describe(engine::TypeBuilder<NVOnBoardingStepFiller>& type) {
  type.Base<FillParameter>()
      .Field("onBoardingCategory", &NVOnBoardingStepFiller::onBoardingCategory)
      .Field("step_id", &NVOnBoardingStepFiller::step_id)
      .Field("step_name", &NVOnBoardingStepFiller::step_name)
      .Field("time_spent", &NVOnBoardingStepFiller::time_spent);
}

void NVOnBoardingStepFiller::FillParameters(OptionalText category, int id, OptionalText name, float time) {
  onBoardingCategory->Set(std::move(category));
  // Stored through the int kind, so the record carries a number, while the content ids of the
  // other fillers are text.
  step_id->Set(id);
  step_name->Set(std::move(name));
  time_spent->Set(time);
  SendAnalyticData();
}

void NVContentUnlockFiller::Describe(engine::TypeBuilder<NVContentUnlockFiller>& type) {
  type.Base<FillParameter>()
      .Field("destination_name", &NVContentUnlockFiller::destination_name)
      .Field("content_type", &NVContentUnlockFiller::content_type)
      .Field("content_id", &NVContentUnlockFiller::content_id);
}

void NVContentUnlockFiller::FillParameters(OptionalText destination, OptionalText type, OptionalText id) {
  destination_name->Set(std::move(destination));
  content_type->Set(std::move(type));
  content_id->Set(std::move(id));
  SendAnalyticData();
}

void NVObjectiveCompletedFiller::Describe(engine::TypeBuilder<NVObjectiveCompletedFiller>& type) {
  type.Base<FillParameter>()
      .Field("objective_type", &NVObjectiveCompletedFiller::objective_type)
      .Field("content_id", &NVObjectiveCompletedFiller::content_id);
}

void NVObjectiveCompletedFiller::FillParameters(OptionalText type, OptionalText id) {
  objective_type->Set(std::move(type));
  content_id->Set(std::move(id));
  SendAnalyticData();
}

void NVDressUpUpdatedFiller::Describe(engine::TypeBuilder<NVDressUpUpdatedFiller>& type) {
  type.Base<FillParameter>()
      .Field("old_outfit", &NVDressUpUpdatedFiller::old_outfit)
      .Field("new_outfit", &NVDressUpUpdatedFiller::new_outfit);
}

void NVDressUpUpdatedFiller::FillParameters(OptionalText oldOutfit, OptionalText newOutfit) {
  old_outfit->Set(std::move(oldOutfit));
  new_outfit->Set(std::move(newOutfit));
  SendAnalyticData();
}

void NVPictureTakenFiller::Describe(engine::TypeBuilder<NVPictureTakenFiller>& type) {
  type.Base<FillParameter>()
      .Field("location", &NVPictureTakenFiller::location)
      .Field("destination_name", &NVPictureTakenFiller::destination_name)
      .Field("night_mode", &NVPictureTakenFiller::night_mode);
}

void NVPictureTakenFiller::FillParameters(OptionalText where, OptionalText destination, int night) {
  location->Set(std::move(where));
  destination_name->Set(std::move(destination));
  // An int parameter, not a bool one: the broadcaster passes 0 for day and 1 for night.
  night_mode->Set(night);
  SendAnalyticData();
}

// A plain struct without a base class, so there is no Base call.
void NVAnalyticsFTUEConfig::AnalyticFTUEStep::Describe(engine::TypeBuilder<AnalyticFTUEStep>& type) {
  type.Field("_category", &AnalyticFTUEStep::_category).Field("steps", &AnalyticFTUEStep::steps);
}

void NVAnalyticsFTUEConfig::Describe(engine::TypeBuilder<NVAnalyticsFTUEConfig>& type) {
  // These `steps` are the category entries; the `steps` inside an entry are the tutorial steps it
  // covers.
  type.Base<DescribedAsset>().Field("steps", &NVAnalyticsFTUEConfig::steps);
}

// Entries are searched in list order, so the order decides when a step is listed twice. With A
// listing steps 1 and 2, and B listing 2 and 3, step 2 is reported under A.
OptionalText NVAnalyticsFTUEConfig::GetCategory(const engine::Ref<FtueStep>& step) const {
  for (const AnalyticFTUEStep& entry : steps) {
    if (std::ranges::find(entry.steps, step) == entry.steps.end()) continue;
    if (const NVFTUEStepCategory* category = entry._category.Get()) return category->Name();
    // An entry that lists the step but has no category ends the search; later entries are not
    // tried.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace nelva
