/*
 * Describes the config assets to the engine's type builder, each value under its member's name.
 * Range, lapses and display switches belong to a nested struct with a description of its own,
 * which the asset holds as a single field.
 */
#include "game/world/indicators/indicator_target_config.h"

#include "engine/content/describe.h"

namespace nelva {

void IndicatorTargetConfig::IndicatorTargetFields::Describe(engine::TypeBuilder<IndicatorTargetFields>& type) {
  type.Field("maxDistance", &IndicatorTargetFields::maxDistance)
      .Field("lerpSpeed", &IndicatorTargetFields::lerpSpeed)
      .Field("onScreenLapse", &IndicatorTargetFields::onScreenLapse)
      .Field("offScreenLapse", &IndicatorTargetFields::offScreenLapse)
      .Field("outOfRangeLapse", &IndicatorTargetFields::outOfRangeLapse)
      .Field("showOnScreen", &IndicatorTargetFields::showOnScreen)
      .Field("showOffScreen", &IndicatorTargetFields::showOffScreen);
}

void IndicatorTargetConfig::Describe(engine::TypeBuilder<IndicatorTargetConfig>& type) {
  // The getters all read through `data`, so a new setting belongs in the struct and in its
  // description above.
  type.Base<engine::Asset>().Field("data", &IndicatorTargetConfig::data);
}

void IndicatorTargetConfigExtra::Describe(engine::TypeBuilder<IndicatorTargetConfigExtra>& type) {
  // Naming the base brings in `data`; only the three additions are listed here.
  type.Base<IndicatorTargetConfig>()
      .Field("trigger", &IndicatorTargetConfigExtra::trigger)
      .Field("offset", &IndicatorTargetConfigExtra::offset)
      .Field("scale", &IndicatorTargetConfigExtra::scale);
}

}  // namespace nelva
