#pragma once
// Makes the engine's own authored types known to content. Call it once before the first engine starts, beside
// the game's registration.

namespace engine {

void RegisterEngineTypes();

}  // namespace engine
