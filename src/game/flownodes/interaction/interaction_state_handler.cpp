/*
 * Switches a control between its authored press callbacks and a press action of the handler's own.
 * Configure in the button and touchable versions passes the control's two lists to
 * AddNewInteractions, which installs or removes the action and sets the hold on the authored
 * entries. A later press arrives in InteractFromState, which picks the items by the state at that
 * moment. Two flags record what this handler has done to the control, so that a rewiring undoes
 * its own part and no other handler's.
 */
#include "game/flownodes/interaction/interaction_state_handler.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"

namespace nelva {

void InteractionStateHandler::InteractionStateModeItem::Describe(engine::TypeBuilder<InteractionStateModeItem>& type) {
  type.Field("stateToReact", &InteractionStateModeItem::stateToReact)
      .Field("reactionToState", &InteractionStateModeItem::reactionToState);
}

void InteractionStateHandler::Describe(engine::TypeBuilder<InteractionStateHandler>& type) {
  type.Base<engine::Component>()
      .Field("_interactionStateAssetProvider", &InteractionStateHandler::_interactionStateAssetProvider)
      .Field("_interactionList", &InteractionStateHandler::_interactionList)
      .Method("InteractFromState", &InteractionStateHandler::InteractFromState);
}

void InteractionStateHandler::OnEnabled() {
  // Catches up with any switch made while the handler was disabled and so not in the asset's list.
  // The asset reference must be set by now.
  Configure();
  _interactionStateAssetProvider->Register(engine::Ref<InteractionStateHandler>(this));
}

void InteractionStateHandler::OnDisabled() {
  _interactionStateAssetProvider->Unregister(engine::Ref<InteractionStateHandler>(this));
}

bool InteractionStateHandler::ReactsTo(const InteractionStateModeItem& item) const {
  // An item without a state never reacts, not even while the current state is null too.
  return item.stateToReact && item.stateToReact == _interactionStateAssetProvider->CurrentState();
}

void InteractionStateHandler::AddNewInteractions(ControlCallbacks callbacks) {
  const engine::Callback<> press{this, &InteractionStateHandler::InteractFromState};
  // The old action comes off before the items are read: going from one reacting state straight to
  // another would otherwise leave two actions and run the reactions twice a press.
  if (_customBehaviour) {
    callbacks.added.Remove(press);
    _customBehaviour = false;
  }
  for (const InteractionStateModeItem& item : _interactionList) {
    if (ReactsTo(item)) _customBehaviour = true;
  }
  // One press action however many items name the state: each of them runs once a press.
  if (_customBehaviour) callbacks.added.Add(press);
  SetDefaultBehaviourActive(!_customBehaviour, callbacks);
}

// The hold is a count on each entry: two reacting handlers on one button add 2, and when one lets
// go 1 remains, so the entries stay off.
void InteractionStateHandler::SetDefaultBehaviourActive(bool b, ControlCallbacks callbacks) {
  // Stops when nothing would change. Without it, two reacting states in a row would add 2 for this
  // handler, and its single release would take back only 1.
  if (b == !authoredOff_) return;
  // Each handler holds the entries off on its own account: another handler on the same control switching them
  // on again does not undo this one's hold.
  for (engine::CallbackEntry& entry : callbacks.authored.entries) entry.heldOff += b ? -1 : 1;
  authoredOff_ = !b;
}

void InteractionStateHandler::InteractFromState() {
  bool reacted = false;
  const bool inDefault = _interactionStateAssetProvider->CurrentState() == _interactionStateAssetProvider->DefaultState();
  for (const InteractionStateModeItem& item : _interactionList) {
    // ReactsTo reads the current state afresh for each item, while the default test was made once
    // before the loop.
    if (!ReactsTo(item) || inDefault) continue;
    item.reactionToState.Execute();
    reacted = true;
  }
  if (!reacted) engine::Log::Error("Used interactfromstate when no one is available. This should not happen.");
}

void ButtonInteractionStateHandle::Describe(engine::TypeBuilder<ButtonInteractionStateHandle>& type) {
  type.Base<InteractionStateHandler>().Field("_buttonToSet", &ButtonInteractionStateHandle::_buttonToSet);
}

// The pair holds references, so the hold and the press action reach the button's own lists and not
// copies.
void ButtonInteractionStateHandle::Configure() { AddNewInteractions({_buttonToSet->onClick, _buttonToSet->clicked}); }

void TouchableInteractionStateHandle::Describe(engine::TypeBuilder<TouchableInteractionStateHandle>& type) {
  type.Base<InteractionStateHandler>().Field("_touchableToSet", &TouchableInteractionStateHandle::_touchableToSet);
}

void TouchableInteractionStateHandle::Configure() { AddNewInteractions({_touchableToSet->_onTouch, _touchableToSet->touched}); }

}  // namespace nelva
