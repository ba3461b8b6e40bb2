/*
 * Describes the behaviour's callback lists by name, on top of its base type. The lists are an
 * activation pair and an enter, update and exit triple for each of three situations; the overrides
 * that invoke them are inline in the class.
 */
#include "game/world/indicators/actions_indicator_behaviour.h"

#include "engine/content/describe.h"

namespace nelva {

// Each string repeats its member's name by hand. A new operation needs an override, a list and a
// line here.
void ActionsIndicatorBehaviour::Describe(engine::TypeBuilder<ActionsIndicatorBehaviour>& type) {
  type.Base<IndicatorBehaviourBase>()
      .Field("OnActivate", &ActionsIndicatorBehaviour::OnActivate)
      .Field("OnDeactivate", &ActionsIndicatorBehaviour::OnDeactivate)
      .Field("OnEnterOnCamera", &ActionsIndicatorBehaviour::OnEnterOnCamera)
      .Field("OnUpdateOnCamera", &ActionsIndicatorBehaviour::OnUpdateOnCamera)
      .Field("OnExitOnCamera", &ActionsIndicatorBehaviour::OnExitOnCamera)
      .Field("OnEnterOutOfCamera", &ActionsIndicatorBehaviour::OnEnterOutOfCamera)
      .Field("OnUpdateOutOfCamera", &ActionsIndicatorBehaviour::OnUpdateOutOfCamera)
      .Field("OnExitOutOfCamera", &ActionsIndicatorBehaviour::OnExitOutOfCamera)
      .Field("OnEnterOutOfBounds", &ActionsIndicatorBehaviour::OnEnterOutOfBounds)
      .Field("OnUpdateOutOfBounds", &ActionsIndicatorBehaviour::OnUpdateOutOfBounds)
      .Field("OnExitOutOfBounds", &ActionsIndicatorBehaviour::OnExitOutOfBounds);
}

}  // namespace nelva
