/*
 * Brings up the guide window and finishes in one handler, whether the guide was already open or
 * had to be asked for. `OpenTravelGuide` either calls `HandleOnWindowPreShow` directly or puts it
 * on `OnWindowShown` and navigates. Despite its name, the handler hangs on the shown list, not on
 * a pre-show one.
 */
#include "game/shell/guide/ui_travel_guide_opener.h"

#include "engine/content/describe.h"
#include "game/shell/guide/ui_popup_travel_guide.h"
#include "game/shell/shown_popup.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void UI_TravelGuide_Opener::Describe(engine::TypeBuilder<UI_TravelGuide_Opener>& type) {
  type.Base<engine::Component>()
      .Field("OnTabOpened", &UI_TravelGuide_Opener::OnTabOpened)
      .Field("OnTravelGuideOpened", &UI_TravelGuide_Opener::OnTravelGuideOpened)
      .Field("TravelGuideIdx", &UI_TravelGuide_Opener::TravelGuideIdx)
      .Field("travelGuide", &UI_TravelGuide_Opener::travelGuide)
      .Field("currentpopup", &UI_TravelGuide_Opener::currentpopup)
      .Method("OpenTravelGuide", &UI_TravelGuide_Opener::OpenTravelGuide);
}

void UI_TravelGuide_Opener::OpenTravelGuide() {
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows || !travelGuide) return;
  // A guide that shows already is paged at once: no window will come to hear.
  if (Window* open = ShownPopup(*windows, travelGuide)) {
    HandleOnWindowPreShow(open);
    return;
  }
  const engine::Callback<Window*> shown{this, &UI_TravelGuide_Opener::HandleOnWindowPreShow};
  // Added before `NavigateTo`, so a window shown within that call is still heard.
  if (!windows->OnWindowShown.Contains(shown)) windows->OnWindowShown.Add(shown);
  windows->NavigateTo(travelGuide, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

void UI_TravelGuide_Opener::HandleOnWindowPreShow(Window* window) {
  // The list reports other windows as well; those pass by and the subscription stays until the
  // guide comes.
  if (!window || window->WindowId != travelGuide) return;
  WindowManager* windows = WindowManager::Instance().Get();
  if (windows) windows->OnWindowShown.Remove({this, &UI_TravelGuide_Opener::HandleOnWindowPreShow});
  engine::SceneObject* view = window->ViewObject.Get();
  // A view without the guide component skips the paging only; the popup is still closed and the
  // listeners are still told.
  if (auto* guide = view ? view->GetComponent<UI_Popup_TravelGuide>() : nullptr) guide->GoToTab(TravelGuideIdx);
  if (windows && currentpopup) windows->ClosePopup(currentpopup, NavigationActionPriority::ExecuteWhenReady);
  OnTravelGuideOpened.Invoke();
  if (GameEvent* opened = OnTabOpened.Get()) opened->Raise();
}

void UI_TravelGuide_Opener::OnDestroyed() {
  if (WindowManager* windows = WindowManager::Instance().Get()) {
    // Destruction may come while a request is still waiting, and the list would then call an
    // object that is gone.
    windows->OnWindowShown.Remove({this, &UI_TravelGuide_Opener::HandleOnWindowPreShow});
  }
}

}  // namespace nelva
