#include "game/foundation/language/language_change_subscription.h"

#include "engine/scene/engine.h"

namespace nelva {

device::Localisation* Localisation() {
  return engine::Engine::Running() ? engine::Engine::Current().Service<device::Localisation>() : nullptr;
}

bool LanguageChangeSubscription::Start(engine::Callback<> callback) {
  Stop();
  device::Localisation* tables = Localisation();
  if (!tables) return false;
  // The tables may outlive the engine; a call then finds no object table to reach the owner through.
  id_ = tables->AddListener([callback] {
    if (engine::ObjectTable::Current()) callback();
  });
  return true;
}

void LanguageChangeSubscription::Stop() {
  if (id_ == 0) return;
  if (device::Localisation* tables = Localisation()) tables->RemoveListener(id_);
  id_ = 0;
}

}  // namespace nelva
