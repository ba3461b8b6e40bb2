/*
 * Mirrors the children of a row horizontally while the current language is written from right to
 * left. OnWake notes the children's authored places, and Arrange computes from those notes on
 * enabling and on each language change. OnWake must therefore run before the first Arrange.
 */
#include "game/foundation/language/right_to_left_row.h"

#include <array>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void RightToLeftRow::Describe(engine::TypeBuilder<RightToLeftRow>& type) { type.Base<engine::Component>(); }

bool RightToLeftRow::IsRightToLeft(std::string_view iso) {
  // "he-IL" is cut to "he"; a code without a separator is kept whole, as find_first_of then
  // returns npos.
  const std::string_view language = iso.substr(0, iso.find_first_of("-_"));
  constexpr std::array<std::string_view, 6> kRightToLeft = {"ar", "he", "fa", "ur", "ps", "yi"};
  for (std::string_view written : kRightToLeft)
    if (language == written) return true;
  return false;
}

void RightToLeftRow::OnWake() {
  for (const engine::Ref<engine::SceneObject>& child : Owner().Children()) {
    const engine::SceneObject* live = child.Get();
    engine::ui::RectTransform* rect = live ? live->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (rect) authored_.push_back({rect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition});
  }
}

void RightToLeftRow::OnEnabled() {
  languageChanged_.Start({this, &RightToLeftRow::Arrange});
  Arrange();
}

void RightToLeftRow::OnDisabled() { languageChanged_.Stop(); }

void RightToLeftRow::Arrange() {
  const device::Localisation* tables = Localisation();
  const bool mirrored = tables && IsRightToLeft(tables->CurrentIso());
  for (const Place& place : authored_) {
    engine::ui::RectTransform* rect = place.rect.Get();
    if (!rect) continue;
    // Starting from the authored values, not the current ones, keeps a second pass from mirroring
    // a mirrored child back.
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    engine::Vector2 position = place.anchoredPosition;
    if (mirrored) {
      // Minimum and maximum trade places so that the minimum stays the smaller: anchors 0 to 0.25
      // become 0.75 to 1.
      rect->anchorMin.x = 1 - place.anchorMax.x;
      rect->anchorMax.x = 1 - place.anchorMin.x;
      rect->pivot.x = 1 - place.pivot.x;
      position.x = -position.x;
    }
    rect->SetAnchoredPosition(position);
  }
}

}  // namespace nelva
