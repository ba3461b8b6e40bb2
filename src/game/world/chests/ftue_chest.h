#pragma once
// A chest that belongs to a tutorial step: once the step `stepToShow` is finished it hides itself when it wakes,
// for the life of the scene; before that it lets `OnFtueActivated` prepare it. That is its whole wake-up: unlike a
// plain chest it does not initialise `activation` with its item, whose object keeps its authored look.
// Without a step or a database the step counts as not finished. It is authored active, or it never wakes.

#include "engine/core/ref.h"
#include "game/world/chests/chest.h"

namespace nelva {

class FtueDatabase;
class FtueStep;

class FTUEChest : public Chest {
 public:
  static void Describe(engine::TypeBuilder<FTUEChest>& type);

  /// Called when waking while the step is not finished; logs that the tutorial chest is reset.
  virtual void OnFtueActivated();

  engine::Ref<FtueStep> stepToShow;
  engine::Ref<FtueDatabase> ftueDatabase;

 protected:
  void OnWake() override;
};

}  // namespace nelva
