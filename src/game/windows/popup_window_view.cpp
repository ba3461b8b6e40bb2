/*
 * Shows a captured texture through the popup's raw image, and removes that texture from the
 * engine's objects when asked.
 */
#include "game/windows/popup_window_view.h"

#include "engine/scene/engine.h"
#include "game/foundation/debug/debugger.h"

namespace nelva::trelvix::window_manager {

void PopupWindowView::Describe(engine::TypeBuilder<PopupWindowView>& type) {
  type.Base<engine::Component>().Field("backgroundEffectImage", &PopupWindowView::backgroundEffectImage);
}

void PopupWindowView::Init(engine::Ref<engine::Texture> effect) {
  if (!backgroundEffectImage) {
    Debugger::LogDebug<PopupWindowView>("There is no background effect image configured. Looking for one in the view.");
    // The image found is kept in the field, so later calls skip the search while it stays valid.
    backgroundEffectImage = Owner().GetComponentInChildren<engine::ui::RawImage>();
    if (!backgroundEffectImage) {
      Debugger::LogDebug<PopupWindowView>("There is no background effect image in the view.");
      return;
    }
  }
  if (effect) {
    SetBackground(effect);
  } else {
    Debugger::LogDebug<PopupWindowView>("There is no effect to add.");
    // Alpha 0 hides the image while leaving it enabled and its texture untouched.
    backgroundEffectImage->color = engine::Color(1, 1, 1, 0);
  }
}

void PopupWindowView::SetBackground(engine::Ref<engine::Texture> texture) {
  engine::ui::RawImage* image = backgroundEffectImage.Get();
  if (!image) return;
  image->SetEnabled(true);
  // Restores full opacity, which an earlier Init without an effect may have taken away.
  image->color = engine::Color(1, 1, 1, 1);
  image->texture = texture;
  image->color = engine::Color(1, 1, 1, 1);
}

void PopupWindowView::DestroyRenderedEffect(engine::Ref<engine::Texture> texture) {
  // Removes the object by its id; a null reference does nothing. The image's own texture field is
  // not reset here.
  if (engine::Texture* captured = texture.Get()) engine::Engine::Current().objects.Remove(captured->Id());
}

}  // namespace nelva::trelvix::window_manager
