/*
 * Joins a target's state, its config and its registration: the state selects which lapse of the
 * config applies, and the config, registry and identifier together decide whether enabling
 * registers it.
 */
#include "game/world/indicators/indicator_target.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/world/indicators/indicator_target_config.h"
#include "game/world/indicators/indicator_targets_list.h"

namespace nelva {

void IndicatorTarget::Describe(engine::TypeBuilder<IndicatorTarget>& type) {
  type.Base<IndicatorTargetBase>()
      .Field("_config", &IndicatorTarget::_config)
      .Field("_currentState", &IndicatorTarget::_currentState)
      .Field("_hasChanged", &IndicatorTarget::_hasChanged);
}

void IndicatorTarget::CurrentState(TargetState state) {
  // Compared before the assignment, or no change would show. Storing `OnCamera` twice on a fresh
  // target gives true, then false.
  _hasChanged = state != _currentState;
  _currentState = state;
}

float IndicatorTarget::Waiting() const {
  const IndicatorTargetConfig* config = _config.Get();
  // The manager's routine compares this with a timer that starts at 0, so -1 yields an event on
  // every pass.
  if (!config) return -1;
  switch (_currentState) {
    case TargetState::OnCamera: return config->OnScreenLapse();
    case TargetState::OutOfCamera: return config->OffScreenLapse();
    case TargetState::OutOfBounds: return config->OutOfRangeLapse();
    case TargetState::Deactivated: break;
  }
  return -1;
}

void IndicatorTarget::Init(engine::Ref<IndicatorTargetsList> list, engine::Ref<IndicatorTargetConfig> config,
                           engine::Ref<IDAsset> nextID) {
  // All three are set before the component is enabled, because `OnEnabled` tests them and
  // registers nothing if one is missing.
  _registerList = list;
  _referenceID = nextID;
  _config = config;
  // Already enabled, it registers now; otherwise enabling does it.
  if (IsActiveAndEnabled()) {
    OnEnabled();
  } else {
    SetEnabled(true);
  }
}

engine::Vector3 IndicatorTarget::GetPosition() const { return Owner().Position(); }

void IndicatorTarget::OnEnabled() {
  if (_config && _registerList && _referenceID) IndicatorTargetBase::OnEnabled();
}

void IndicatorTarget::OnDisabled() {
  // A target registers only with a config, but leaves its registry whatever became of the config since.
  if (_registerList && _referenceID) IndicatorTargetBase::OnDisabled();
}

}  // namespace nelva
