/*
 * Starts a timer when the component is enabled and asks the window manager to close the popup's
 * window when it runs out.
 */
#include "game/shell/photos/ui_popup_saved_photo.h"

#include "engine/content/describe.h"
#include "game/windows/window_manager.h"

namespace nelva {

void UI_Popup_Saved_Photo::Describe(engine::TypeBuilder<UI_Popup_Saved_Photo>& type) {
  type.Base<engine::Component>().Field("delay", &UI_Popup_Saved_Photo::delay).Field("m_Window", &UI_Popup_Saved_Photo::m_Window);
}

void UI_Popup_Saved_Photo::OnEnabled() { StartRoutine(Autoclose()); }

engine::Routine UI_Popup_Saved_Photo::Autoclose() {
  engine::Seconds shown{delay};
  co_await shown;
  // Looked up after the wait, so no raw pointer is kept while the routine is suspended.
  auto* windows = trelvix::window_manager::WindowManager::Instance().Get();
  if (windows && m_Window) windows->ClosePopup(m_Window->WindowId());
}

}  // namespace nelva
