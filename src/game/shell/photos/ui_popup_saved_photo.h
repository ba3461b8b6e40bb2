#pragma once
// The small popup that says a photo was saved to the gallery: each time it shows it waits `delay` seconds and
// closes its own window.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/windows/window_object.h"

namespace nelva {

class UI_Popup_Saved_Photo : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Saved_Photo>& type);

  float delay = 2;  ///< seconds
  engine::Ref<trelvix::window_manager::WindowObject> m_Window;

 protected:
  void OnEnabled() override;

 private:
  engine::Routine Autoclose();
};

}  // namespace nelva
