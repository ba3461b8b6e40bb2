#pragma once
// The base of the guide's tab controllers. The guide calls `Init` when its tab is shown and `Unload` before it
// shows another; a controller hands the callback on once it has put its tab away, and only then is the next tab
// initialised. A page without a controller of its own carries this base, which does nothing.

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace nelva {

class UI_Popup_TravelGuide_TabController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_TravelGuide_TabController>& type);

  virtual void Init() {}
  /// Runs `callback`, when one is given.
  virtual void Unload(engine::Callback<> callback) {
    if (callback) callback();
  }
};

}  // namespace nelva
