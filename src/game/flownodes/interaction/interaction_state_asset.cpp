/*
 * Holds the current interaction state and passes each switch on to the registered handlers. The
 * change event or a direct call enters at SetCurrentState, which stores the state and then has
 * every handler configure itself; the handlers read the state back from this asset.
 */
#include "game/flownodes/interaction/interaction_state_asset.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/flownodes/interaction/interaction_state_handler.h"

namespace nelva {

using engine::Ref;

void InteractionStateAsset::Describe(engine::TypeBuilder<InteractionStateAsset>& type) {
  type.Base<DescribedAsset>()
      .Field("OnInteractionStateChanged", &InteractionStateAsset::OnInteractionStateChanged)
      .Field("_currentState", &InteractionStateAsset::_currentState)
      .Field("_defaultState", &InteractionStateAsset::_defaultState)
      .Method("SetCurrentState", &InteractionStateAsset::SetCurrentState)
      .Method("ConfigureInteractables", &InteractionStateAsset::ConfigureInteractables);
}

void InteractionStateAsset::OnEnabled() {
  // Replaces whatever the described field held. It is a direct write, so no handler is rewired by
  // it.
  _currentState = _defaultState;
  OnInteractionStateChanged.AddEventListener({this, &InteractionStateAsset::SetCurrentState});
}

void InteractionStateAsset::OnDisabled() {
  // Must name the same object and method as the call in OnEnabled, which is how the listener is
  // found.
  OnInteractionStateChanged.RemoveEventListener({this, &InteractionStateAsset::SetCurrentState});
}

void InteractionStateAsset::Register(Ref<InteractionStateHandler> handler) {
  if (std::find(_registeredInteractables.begin(), _registeredInteractables.end(), handler) == _registeredInteractables.end()) {
    _registeredInteractables.push_back(handler);
  }
}

void InteractionStateAsset::Unregister(Ref<InteractionStateHandler> handler) {
  // A handler that is not in the list is ignored, so a second call does nothing.
  auto found = std::find(_registeredInteractables.begin(), _registeredInteractables.end(), handler);
  if (found != _registeredInteractables.end()) _registeredInteractables.erase(found);
}

void InteractionStateAsset::SetCurrentState(Ref<InteractionStateIdAsset> state) {
  if (!state) return;
  // Stored before the handlers run, since they read it through CurrentState. Naming the state that
  // is already current still rewires them all.
  _currentState = state;
  ConfigureInteractables();
}

void InteractionStateAsset::ConfigureInteractables() {
  // A handler's reaction may register or unregister others: walk a copy.
  const std::vector<Ref<InteractionStateHandler>> handlers = _registeredInteractables;
  for (const Ref<InteractionStateHandler>& handler : handlers) ConfigureInteractable(handler);
}

void InteractionStateAsset::ConfigureInteractable(Ref<InteractionStateHandler> handler) {
  // A handler unregistered during the walk is still in the copy and is configured once more; a
  // reference that yields null is skipped.
  if (InteractionStateHandler* live = handler.Get()) live->Configure();
}

}  // namespace nelva
