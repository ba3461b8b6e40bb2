/*
 * Runs the progress bar of a career from its first figure to the closing of the window.
 * Initialisation works out the progress before and after the capture and starts a routine, which
 * fills the bar, shows the new count, waits, announces a completed career and asks for the window
 * to close. The flag announced_ is shared by that routine and by destruction, so whichever comes
 * first makes the announcement.
 */
#include "game/shell/careers/ui_popup_next_career.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/scene/engine.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowManager;

void UI_Popup_Next_Career::Describe(engine::TypeBuilder<UI_Popup_Next_Career>& type) {
  type.Base<UI_Popup_GameItemInfo<OutfitGameItem>>()
      .Field("OnOutfitUnlocked", &UI_Popup_Next_Career::OnOutfitUnlocked)
      .Field("_careerInfo", &UI_Popup_Next_Career::_careerInfo)
      .Field("windowComponent", &UI_Popup_Next_Career::windowComponent)
      .Field("fillAnimationCurve", &UI_Popup_Next_Career::fillAnimationCurve)
      .Field("fillBar", &UI_Popup_Next_Career::fillBar)
      .Field("textBar", &UI_Popup_Next_Career::textBar)
      .Field("_outfitsManager", &UI_Popup_Next_Career::_outfitsManager)
      .Field("extraTime", &UI_Popup_Next_Career::extraTime);
}

void UI_Popup_Next_Career::OnInitializationFinished() {
  // Both flags start afresh, so a popup initialised again can announce another career.
  outfitUnlocked = false;
  announced_ = false;
  // The figures must be in place before the routine starts, since it takes the two ends of the
  // fill from them.
  PresetBar();
  StartRoutine(WaitForAnimatedProgressBar());
}

void UI_Popup_Next_Career::PresetBar() {
  if (UI_Career_Info* badge = _careerInfo.Get()) badge->Init(gameItem);
  if (engine::ui::Image* bar = fillBar.Get()) bar->color = gameItem->BaseColor();
  int found = 0;
  int needed = 0;
  if (const OutfitsManager* careers = _outfitsManager.Get()) {
    if (careers->GetNextOutfitToUnlock() != gameItem) {
      // The career shown has just been completed: its own stretch, from the career before it.
      const auto& list = careers->Outfits();
      const int index = static_cast<int>(std::find(list.begin(), list.end(), gameItem) - list.begin());
      found = careers->GetHotspotsNeededFromLastUnlockedUntilNext(index - 1, index, needed);
      outfitUnlocked = true;
    } else {
      found = careers->GetHotspotsNeededFromLastUnlockedUntilNext(needed);
    }
  }
  // A capture counts as one hotspot. With 3 found of 5 the bar runs from 2 / 5 = 0.4 to 3 / 5 =
  // 0.6, and the text stays at "2 / 5" until the bar has ended.
  hotspotsBeforeUnlock = found - 1;
  currentHotspots = found;
  neededHotspots = needed;
  ShowProgress(hotspotsBeforeUnlock);
}

void UI_Popup_Next_Career::ShowProgress(int found) {
  if (engine::Text* text = textBar.Get()) text->text = std::to_string(found) + " / " + std::to_string(neededHotspots);
}

engine::Routine UI_Popup_Next_Career::WaitForAnimatedProgressBar() {
  const float duration = fillAnimationCurve ? fillAnimationCurve->Time() : 1;
  // 0 of 0 shows as an empty bar.
  const float first = neededHotspots > 0 ? static_cast<float>(hotspotsBeforeUnlock) / static_cast<float>(neededHotspots) : 0;
  const float last = neededHotspots > 0 ? static_cast<float>(currentHotspots) / static_cast<float>(neededHotspots) : 0;
  float t = 0;
  while (t <= 1) {
    const float eased = fillAnimationCurve ? fillAnimationCurve->Curve().Evaluate(t) : t;
    if (engine::ui::Image* bar = fillBar.Get()) bar->fillAmount = first + (last - first) * std::clamp(eased, 0.0f, 1.0f);
    // t is the share of the run that has passed: a duration of 0.5 and a frame of 0.1 add 0.2. A
    // duration of zero adds 2, which ends the loop after one frame.
    t += duration > 0 ? engine::Engine::Current().time.deltaTime / duration : 2;
    co_await engine::NextFrame{};
  }
  // The loop can end without a pass at exactly t = 1, and the curve may not finish at 1, so the
  // end value is set here.
  if (engine::ui::Image* bar = fillBar.Get()) bar->fillAmount = last;
  ShowProgress(currentHotspots);
  co_await engine::Seconds{extraTime};
  if (outfitUnlocked) HandleOnOutfitUnlocked();
  WindowManager* windows = WindowManager::Instance().Get();
  if (windows && windowComponent) windows->ClosePopup(windowComponent->WindowId(), NavigationActionPriority::ExecuteWhenReady);
}

void UI_Popup_Next_Career::HandleOnOutfitUnlocked() {
  if (announced_) return;
  // Set before the signal is raised, so that a listener which leads back here, for instance by
  // destroying the popup, does not cause a second announcement.
  announced_ = true;
  if (GameItemEvtGameEvent* unlocked = OnOutfitUnlocked.Get()) unlocked->Raise(engine::Ref<GameItem>(gameItem));
}

void UI_Popup_Next_Career::OnDestroyed() {
  // Closed before the bar ended: the completed career is still announced.
  if (outfitUnlocked && gameItem) HandleOnOutfitUnlocked();
  UI_Popup_GameItemInfo::OnDestroyed();
}

}  // namespace nelva
