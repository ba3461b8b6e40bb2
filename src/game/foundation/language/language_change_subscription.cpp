#include "game/foundation/language/language_change_subscription.h"

#include <exception>
#include <string_view>

#include "engine/core/log.h"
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
    const engine::ObjectTable* objects = engine::ObjectTable::Current();
    if (!objects) return;
    // A failing owner must not keep the new language from the owners after it, nor from being saved.
    auto report = [&](std::string_view what) {
      const engine::Object* owner = objects->Find(callback.Owner());
      engine::Log::Write(engine::LogLevel::Exception, fmt::format("{} (in the language change of {})", what,
                                                                  owner ? owner->DebugName() : "a destroyed object"));
    };
    try {
      callback();
    } catch (const std::exception& error) {
      report(error.what());
    } catch (...) {
      report("unknown exception");
    }
  });
  return true;
}

void LanguageChangeSubscription::Stop() {
  if (id_ == 0) return;
  if (device::Localisation* tables = Localisation()) tables->RemoveListener(id_);
  id_ = 0;
}

}  // namespace nelva
