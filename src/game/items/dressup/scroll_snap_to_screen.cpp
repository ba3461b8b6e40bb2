/*
 * Steers the list's scroll position in each late frame until a target card is centred, then tells
 * that card. `itm` is the target: the nearest card while `doSearchIdx` is true, or a pressed card,
 * which switches the search off until it is reached. `lastTriggered` keeps a resting card from
 * being told again in each frame. `Offset` measures the distance to go and `Move` turns it into a
 * scroll position.
 */
#include "game/items/dressup/scroll_snap_to_screen.h"

#include <cmath>

#include "engine/content/describe.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace nelva {

void ScrollSnapToScreen::Describe(engine::TypeBuilder<ScrollSnapToScreen>& type) {
  type.Base<engine::Component>()
      .Field("_pressetEvt", &ScrollSnapToScreen::_pressetEvt)
      .Field("_presetsScroll", &ScrollSnapToScreen::_presetsScroll)
      .Field("minVelToSnap", &ScrollSnapToScreen::minVelToSnap)
      .Field("minDifToSnap", &ScrollSnapToScreen::minDifToSnap)
      .Field("lastVel", &ScrollSnapToScreen::lastVel)
      .Field("targetViewportPos", &ScrollSnapToScreen::targetViewportPos)
      .Field("snapVel", &ScrollSnapToScreen::snapVel)
      .Field("lastTriggered", &ScrollSnapToScreen::lastTriggered)
      .Field("doSearchIdx", &ScrollSnapToScreen::doSearchIdx)
      .Field("itm", &ScrollSnapToScreen::itm);
}

void ScrollSnapToScreen::OnEnabled() {
  if (engine::ui::ScrollRect* area = _presetsScroll ? _presetsScroll->ScrollArea().Get() : nullptr) lastVel = area->Velocity().x;
  _pressetEvt.AddEventListener({this, &ScrollSnapToScreen::HandlePressedBtn});
}

void ScrollSnapToScreen::OnDisabled() { _pressetEvt.RemoveEventListener({this, &ScrollSnapToScreen::HandlePressedBtn}); }

float ScrollSnapToScreen::Offset(const PresetScrollItem& card) const {
  const auto* rect = card.Owner().GetComponent<engine::ui::RectTransform>();
  const float width = static_cast<float>(engine::Screen::Of(engine::Engine::Current()).width);
  // A card without a rectangle is measured by its object's position. On a screen 1000 wide with
  // the target at 0.5, a centre at 700 gives 0.7 - 0.5 = 0.2.
  const float x = rect ? rect->ScreenRect().Center().x : card.Owner().Position().x;
  return x / width - targetViewportPos;
}

void ScrollSnapToScreen::Move(float d) {
  engine::ui::ScrollRect* area = _presetsScroll->ScrollArea().Get();
  if (!area || !area->content || !area->viewport) return;
  const float range = area->content->ScreenRect().width - area->viewport->ScreenRect().width;
  // Content no wider than the viewport has nowhere to scroll, and a zero range would divide by
  // zero below.
  if (range <= 0) return;
  const float width = static_cast<float>(engine::Screen::Of(engine::Engine::Current()).width);
  // With a screen of 1000, content of 3000 and a viewport of 1000, the range is 2000, so a `d` of
  // 0.2 adds 0.2 * 1000 / 2000 = 0.1.
  area->SetHorizontalNormalizedPosition(area->HorizontalNormalizedPosition() + d * width / range);
}

void ScrollSnapToScreen::HandlePressedBtn(engine::Ref<PresetScrollItem> card, bool force) {
  auto* pressed = dynamic_cast<NVPresetScrollItem*>(card.Get());
  if (!pressed) return;
  if (!lastTriggered || lastTriggered.Get() != pressed) {
    itm = pressed;
    // With the search left on, the next late frame would replace the pressed card with the nearest
    // one. An unforced press of the card told last changes nothing.
    doSearchIdx = false;
  }
  if (!force) return;
  itm = pressed;
  // The views of a fresh fill have no rectangles before a layout pass.
  engine::ui::ForceUpdateCanvases();
  // The jump does not tell the card itself; that is left to `OnLateFrame`, which finds it within
  // the threshold.
  Move(Offset(*pressed));
}

void ScrollSnapToScreen::OnLateFrame() {
  NVDressUpScroll* list = _presetsScroll.Get();
  // Returning here leaves `itm` and `doSearchIdx` untouched, so a pressed target outlasts a drag
  // or a fill.
  if (!list || list->IsDragging() || list->IsFilling()) return;
  float d = 0;
  if (doSearchIdx) {
    itm = nullptr;
    float best = 0;
    for (const engine::Ref<PresetScrollItem>& card : list->ListItems()) {
      auto* shown = dynamic_cast<NVPresetScrollItem*>(card.Get());
      if (!shown) continue;
      const float offset = Offset(*shown);
      // The first card is taken whatever its offset, since `best` starts at 0 and no distance is
      // below that.
      if (!itm || std::abs(offset) < best) {
        itm = shown;
        best = std::abs(offset);
        d = offset;
      }
    }
  } else if (itm) {
    d = Offset(*itm);
  }
  NVPresetScrollItem* target = itm.Get();
  if (!target) return;
  const float dt = engine::Engine::Current().time.deltaTime;
  // With the default 0.05, a card 0.06 screen widths away is still moved, while one at 0.04 counts
  // as arrived. The step is proportional to `d`, so it shrinks as the card nears.
  if (std::abs(d) > minDifToSnap) {
    Move(dt * d * snapVel);
  } else if (target != lastTriggered.Get()) {
    lastTriggered = target;
    target->CenteredOnTarget();
    // The pressed target is done with, so the search resumes and the next drag can settle on
    // another card.
    doSearchIdx = true;
    Move(d * dt);
  }
}

}  // namespace nelva
