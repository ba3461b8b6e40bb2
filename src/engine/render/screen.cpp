/*
 * Looks up the screen kept in the given engine's state.
 */
#include "engine/render/screen.h"

#include "engine/scene/engine.h"

namespace engine {

Screen& Screen::Of(Engine& engine) { return engine.State<Screen>(); }

}  // namespace engine
