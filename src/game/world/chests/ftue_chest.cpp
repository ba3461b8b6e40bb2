#include "game/world/chests/ftue_chest.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/flow/tutorial/ftue_step.h"

namespace nelva {

void FTUEChest::Describe(engine::TypeBuilder<FTUEChest>& type) {
  type.Base<Chest>().Field("stepToShow", &FTUEChest::stepToShow).Field("ftueDatabase", &FTUEChest::ftueDatabase);
}

void FTUEChest::OnWake() {
  const FtueDatabase* database = ftueDatabase.Get();
  if (database && database->WasAlreadyFinished(stepToShow)) {
    Owner().SetActive(false);
    return;
  }
  // In place of the chest's own wake-up: a tutorial chest's item object is not initialised by the chest.
  OnFtueActivated();
}

void FTUEChest::OnFtueActivated() { engine::Log::Info("Reset ftue Chest"); }

}  // namespace nelva
