#pragma once
// One ability of a unit. The unit sets itself on the plug-in and calls `OnSetData` whenever it feeds its
// plug-ins (each time the unit is enabled), so `OnSetData` must be safe to run again; `Init` runs when the
// unit's owner initialises the unit. `Unit()` is null until the plug-in is first fed.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nelva {

class Unit;

class UnitPlugin : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UnitPlugin>& type);

  /// Sets the unit, then `OnSetData`.
  void SetData(engine::Ref<nelva::Unit> unit);
  engine::Ref<nelva::Unit> Unit() const { return _unit; }

  /// Called after the unit was set.
  virtual void OnSetData() = 0;
  virtual void Init() {}

  engine::Ref<nelva::Unit> _unit;
};

}  // namespace nelva
