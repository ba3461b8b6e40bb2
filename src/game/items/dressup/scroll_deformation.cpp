/*
 * Scales the cards of a list by their horizontal place on screen, in two passes per late frame:
 * the first puts the stored base scale back on the cards, the second multiplies it by the curve
 * for those on screen. One `oldSize` serves all cards, and `gotOldSize` keeps it from being taken
 * again.
 */
#include "game/items/dressup/scroll_deformation.h"

#include "engine/content/describe.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace nelva {

void ScrollDeformation::Describe(engine::TypeBuilder<ScrollDeformation>& type) {
  type.Base<engine::Component>()
      .Field("_animCurve", &ScrollDeformation::_animCurve)
      .Field("_presetsScroll", &ScrollDeformation::_presetsScroll)
      .Field("cam", &ScrollDeformation::cam)
      .Field("oldSize", &ScrollDeformation::oldSize)
      .Field("gotOldSize", &ScrollDeformation::gotOldSize);
}

void ScrollDeformation::OnEnabled() { cam = engine::Camera::Main(); }

void ScrollDeformation::OnLateFrame() {
  PresetsScroll* list = _presetsScroll.Get();
  if (!list) return;
  const float width = static_cast<float>(engine::Screen::Of(engine::Engine::Current()).width);
  // Each frame starts from the base scale, so that the curve never compounds.
  if (gotOldSize) {
    for (const engine::Ref<PresetScrollItem>& card : list->ListItems()) {
      if (PresetScrollItem* shown = card.Get()) shown->Owner().localScale = oldSize;
    }
  }
  for (const engine::Ref<PresetScrollItem>& card : list->ListItems()) {
    PresetScrollItem* shown = card.Get();
    const auto* rect = shown ? shown->Owner().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) continue;
    const float at = rect->ScreenRect().Center().x / width;
    // On a screen 1000 wide, a card centred at 250 gives 0.25 and is scaled; one centred at -50
    // gives -0.05 and is skipped, keeping the base scale from the first pass.
    if (at < 0 || at > 1) continue;
    if (!gotOldSize) {
      oldSize = shown->Owner().localScale;
      gotOldSize = true;
    }
    shown->Owner().localScale = shown->Owner().localScale * _animCurve.Evaluate(at);
  }
}

}  // namespace nelva
