/*
 * Redraws a progress widget from the outfit manager's count. SetBar is the one drawing path: it
 * recounts through RefreshInfo, asks for the next outfit, then either hides widget and badge or
 * fills badge, text and bar from the same two amounts. Two of the three events lead to SetBar,
 * while a capture leads to RefreshInfo alone, so the picture changes only with the next SetBar.
 */
#include "game/items/dressup/ui_outfit_progress_bar.h"

#include <string>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace nelva {

// Both amounts are cast before dividing, since integer division would give 0 for any partial
// progress: 3 of 4 gives 0.75. The result isn't clamped, so it leaves the range 0 to 1 if the
// amounts do.
float ProgressFill(int unlocked, int all) { return all == 0 ? 1.0f : static_cast<float>(unlocked) / static_cast<float>(all); }

void UI_OutfitProgressBar::Describe(engine::TypeBuilder<UI_OutfitProgressBar>& type) {
  type.Base<engine::Component>()
      .Field("OnCharacterConfigChanged", &UI_OutfitProgressBar::OnCharacterConfigChanged)
      .Field("OnCollectibleCaptured", &UI_OutfitProgressBar::OnCollectibleCaptured)
      .Field("availabilityListUpdated", &UI_OutfitProgressBar::availabilityListUpdated)
      .Field("bar", &UI_OutfitProgressBar::bar)
      .Field("portionText", &UI_OutfitProgressBar::portionText)
      .Field("careerInfo", &UI_OutfitProgressBar::careerInfo)
      .Field("allHotspotsAmount", &UI_OutfitProgressBar::allHotspotsAmount)
      .Field("unlockedHotspotsAmount", &UI_OutfitProgressBar::unlockedHotspotsAmount)
      .Field("manager", &UI_OutfitProgressBar::manager)
      .Method("SetBar", &UI_OutfitProgressBar::SetBar);
}

void UI_OutfitProgressBar::OnWake() {
  availabilityListUpdated.AddEventListener({this, &UI_OutfitProgressBar::SetBar});
  OnCharacterConfigChanged.AddEventListener({this, &UI_OutfitProgressBar::SetBar});
  OnCollectibleCaptured.AddEventListener({this, &UI_OutfitProgressBar::RefreshInfo});
  SetBar();
}

// Each pair must mirror one in OnWake, with the same event and the same method.
void UI_OutfitProgressBar::OnDestroyed() {
  availabilityListUpdated.RemoveEventListener({this, &UI_OutfitProgressBar::SetBar});
  OnCharacterConfigChanged.RemoveEventListener({this, &UI_OutfitProgressBar::SetBar});
  OnCollectibleCaptured.RemoveEventListener({this, &UI_OutfitProgressBar::RefreshInfo});
}

// The manager's result becomes the found count. The total is handed to the same call, and nothing
// else here assigns it.
void UI_OutfitProgressBar::RefreshInfo(engine::Ref<HotSpotGameItem> /*hotspot*/) {
  unlockedHotspotsAmount = manager->GetHotspotsNeededFromLastUnlockedUntilNext(allHotspotsAmount);
}

void UI_OutfitProgressBar::SetBar() {
  RefreshInfo(nullptr);
  const engine::Ref<OutfitGameItem> next = manager->GetNextOutfitToUnlock();
  UI_Career_Info* badge = careerInfo.Get();
  // -1 is the manager's mark for no countable progress. It must be caught before drawing, or the
  // text would begin with "-1/".
  if (unlockedHotspotsAmount == -1 || !next) {
    Owner().SetActive(false);
    if (badge) badge->Owner().SetActive(false);
    return;
  }
  // Hidden while there was nothing to show; a widget that hides itself must also come back.
  Owner().SetActive(true);
  if (badge) {
    badge->Owner().SetActive(true);
    badge->Init(next);
  }
  const std::string portion = std::to_string(unlockedHotspotsAmount) + "/" + std::to_string(allHotspotsAmount);
  const float fill = ProgressFill(unlockedHotspotsAmount, allHotspotsAmount);
  if (engine::Text* text = portionText.Get()) {
    text->text = portion;
  } else {
    engine::Log::Info("{}: {}", Owner().Name(), portion);
  }
  if (engine::ui::Image* image = bar.Get()) {
    image->color = next->BaseColor();
    image->fillAmount = fill;
  } else {
    engine::Log::Info("{}: {}", Owner().Name(), fill);
  }
}

}  // namespace nelva
