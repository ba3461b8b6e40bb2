/*
 * Exposes one method by name for content to bind, and passes its call to the current engine as a
 * quit request.
 */
#include "game/foundation/common/application_quit.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void ApplicationQuit::Describe(engine::TypeBuilder<ApplicationQuit>& type) {
  type.Base<engine::Component>().Method("ApplicationExit", &ApplicationQuit::ApplicationExit);
}

void ApplicationQuit::ApplicationExit() { engine::Engine::Current().RequestQuit(); }

}  // namespace nelva
