#include "desktop/simulated_store.h"

#include <string>

#include "desktop/simulated_app_list.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace desktop {

bool SimulatedStore::Open(std::string_view url) {
  constexpr std::string_view kStore = "market://details?id=";
  if (!url.starts_with(kStore) || !device::IsOpenableLink(url)) return links_.Open(url);
  const std::string app(url.substr(kStore.size()));
  engine::Log::Info("the store shows {} and installs it", app);
  apps_.Install(app);
  // The store's page covers the game, which goes to the background until the player comes back.
  if (engine::Engine* engine = engine_) engine->Post([engine] { engine->NotifyPause(true); });
  return true;
}

}  // namespace desktop
