#include "game/windows/popup_window_view.h"

#include "engine/scene/engine.h"
#include "game/foundation/debug/debugger.h"

namespace nelva::trelvix::window_manager {

void PopupWindowView::Describe(engine::TypeBuilder<PopupWindowView>& type) {
  type.Base<engine::Component>().Field("backgroundEffectImage", &PopupWindowView::backgroundEffectImage);
}

void PopupWindowView::Init(engine::Ref<engine::Texture> effect) {
  if (!backgroundEffectImage) {
    Debugger::LogDebug<PopupWindowView>("There is no background image configured for the effect.");
    return;
  }
  if (effect) {
    SetBackground(effect);
  } else {
    Debugger::LogDebug<PopupWindowView>("There is no effect to add.");
    backgroundColor = engine::Color(1, 1, 1, 0);
  }
}

void PopupWindowView::SetBackground(engine::Ref<engine::Texture> texture) {
  if (!backgroundEffectImage) return;
  backgroundEnabled = true;
  backgroundColor = engine::Color(1, 1, 1, 1);
  background = texture;
}

void PopupWindowView::DestroyRenderedEffect(engine::Ref<engine::Texture> texture) {
  if (engine::Texture* captured = texture.Get()) engine::Engine::Current().objects.Remove(captured->Id());
  if (background == texture) background = nullptr;
}

}  // namespace nelva::trelvix::window_manager
