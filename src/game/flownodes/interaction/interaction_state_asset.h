#pragma once
// The current interaction state, and the controls that change what they do by it. The asset starts in its
// default state each run and switches when its change event names a state; every switch rewires the registered
// handlers, in the order they registered. Handlers register while enabled.

#include <vector>

#include "engine/core/ref.h"
#include "game/flownodes/interaction/interaction_state_events.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class InteractionStateHandler;

class InteractionStateAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<InteractionStateAsset>& type);

  engine::Ref<InteractionStateIdAsset> CurrentState() const { return _currentState; }
  engine::Ref<InteractionStateIdAsset> DefaultState() const { return _defaultState; }

  /// Each handler at most once.
  void Register(engine::Ref<InteractionStateHandler> handler);
  void Unregister(engine::Ref<InteractionStateHandler> handler);
  /// A missing state changes nothing.
  void SetCurrentState(engine::Ref<InteractionStateIdAsset> state);
  void ConfigureInteractables();
  void ConfigureInteractable(engine::Ref<InteractionStateHandler> handler);

  void OnEnabled() override;
  void OnDisabled() override;

  OnInteractionStateChangedGameEventHandle OnInteractionStateChanged;
  engine::Ref<InteractionStateIdAsset> _currentState;
  engine::Ref<InteractionStateIdAsset> _defaultState;  ///< authored
  std::vector<engine::Ref<InteractionStateHandler>> _registeredInteractables;
};

}  // namespace nelva
