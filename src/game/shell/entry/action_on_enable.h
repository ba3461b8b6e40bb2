/*
 * Two small components that let content react to activation without a subclass of its own: each
 * exposes one callback list as a described field and invokes it from its lifecycle override.
 * Neither keeps state, so enabling an object twice runs its list twice.
 */
#pragma once
// Authored callback lists invoked each time their object is enabled, or disabled.

#include "engine/content/describe.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"

namespace nelva {

class ActionOnEnable : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActionOnEnable>& type) {
    type.Base<engine::Component>().Field("OnEnableAction", &ActionOnEnable::OnEnableAction);
  }

  engine::CallbackList<> OnEnableAction;

 protected:
  void OnEnabled() override { OnEnableAction.Invoke(); }
};

class ActionOnDisable : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActionOnDisable>& type) {
    type.Base<engine::Component>().Field("OnDisableAction", &ActionOnDisable::OnDisableAction);
  }

  engine::CallbackList<> OnDisableAction;

 protected:
  void OnDisabled() override { OnDisableAction.Invoke(); }
};

}  // namespace nelva
