#include "game/windows/back_key.h"

#include "engine/scene/engine.h"
#include "game/windows/window_manager.h"

namespace nelva::trelvix::window_manager {

void BackKey::Describe(engine::TypeBuilder<BackKey>& type) { type.Base<engine::Component>(); }

void BackKey::OnFrame() {
  if (!engine::Engine::Current().input.GetKeyDown(engine::Key::Back)) return;
  engine::Ref<WindowManager> manager = WindowManager::Instance();
  // Before the manager has its windows there is nothing to go back from (the splash's first frames).
  if (manager && manager->Initialized) manager->Back();
}

}  // namespace nelva::trelvix::window_manager
