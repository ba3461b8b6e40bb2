#pragma once
// A control that does something else in some interaction states: in a state that one of its items names, the
// control's authored callbacks are switched off and a press runs the items' reactions for that state instead; in
// any other state the authored callbacks run as usual. The handler adds its press action to the control's code
// callbacks, once whatever the number of items for the state, and takes it away again on the next rewiring.
// A handler wires itself for the current state when enabled, before it registers; disabled, it keeps its wiring.
// Several handlers may share a control: its authored callbacks run only when none of them reacts to the state.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/flownodes/interaction/interaction_state_asset.h"
#include "game/foundation/events/multi_event.h"
#include "game/world/input/touchable.h"

namespace nelva {

/// A control's press callbacks: the authored list, and the callbacks added by code at run time.
struct ControlCallbacks {
  engine::CallbackList<>& authored;
  engine::Signal<>& added;
};

class InteractionStateHandler : public engine::Component {
 public:
  struct InteractionStateModeItem {
    static void Describe(engine::TypeBuilder<InteractionStateModeItem>& type);
    engine::Ref<InteractionStateIdAsset> stateToReact;
    MultiEvent reactionToState;
  };

  static void Describe(engine::TypeBuilder<InteractionStateHandler>& type);

  /// Rewires the control for the asset's current state.
  virtual void Configure() = 0;

  /// The press action: the reactions of the items for the current state, unless it is the default state.
  void InteractFromState();

  engine::Ref<InteractionStateAsset> _interactionStateAssetProvider;
  std::vector<InteractionStateModeItem> _interactionList;
  bool _customBehaviour = false;  ///< the press action is installed

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  void AddNewInteractions(ControlCallbacks callbacks);
  /// Switches the authored callbacks on (true) or off for the run. They stay off while any handler of the control
  /// holds them off.
  void SetDefaultBehaviourActive(bool b, ControlCallbacks callbacks);

 private:
  bool ReactsTo(const InteractionStateModeItem& item) const;

  bool authoredOff_ = false;  ///< this handler holds the authored callbacks off
};

class ButtonInteractionStateHandle : public InteractionStateHandler {
 public:
  static void Describe(engine::TypeBuilder<ButtonInteractionStateHandle>& type);
  void Configure() override;

  engine::Ref<engine::ui::Button> _buttonToSet;
};

class TouchableInteractionStateHandle : public InteractionStateHandler {
 public:
  static void Describe(engine::TypeBuilder<TouchableInteractionStateHandle>& type);
  void Configure() override;

  engine::Ref<ActionTouchable> _touchableToSet;
};

}  // namespace nelva
