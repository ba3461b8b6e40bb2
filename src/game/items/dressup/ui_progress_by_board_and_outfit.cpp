/*
 * Draws how many hotspots of the worn career are unlocked. SetBar does all the drawing: it
 * resolves the career by name, picks the list of hotspots to count, stores both amounts and passes
 * them to badge, text and bar. A capture enters through CollectibleUnlocked, which keeps the
 * hotspot in capturing_ while SetBar runs, so the same code serves redraws with and without a
 * fresh capture. The fill rule is shared with the outfit progress bar through ProgressFill.
 */
#include "game/items/dressup/ui_progress_by_board_and_outfit.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressup/ui_outfit_progress_bar.h"

namespace nelva {

void UI_ProgressByBoardAndOutfit::Describe(engine::TypeBuilder<UI_ProgressByBoardAndOutfit>& type) {
  type.Base<engine::Component>()
      .Field("OnCharacterConfigChanged", &UI_ProgressByBoardAndOutfit::OnCharacterConfigChanged)
      .Field("OnCollectibleCaptured", &UI_ProgressByBoardAndOutfit::OnCollectibleCaptured)
      .Field("availabilityListUpdated", &UI_ProgressByBoardAndOutfit::availabilityListUpdated)
      .Field("bar", &UI_ProgressByBoardAndOutfit::bar)
      .Field("portionText", &UI_ProgressByBoardAndOutfit::portionText)
      .Field("careerInfo", &UI_ProgressByBoardAndOutfit::careerInfo)
      .Field("allHotspotsAmount", &UI_ProgressByBoardAndOutfit::allHotspotsAmount)
      .Field("unlockedHotspotsAmount", &UI_ProgressByBoardAndOutfit::unlockedHotspotsAmount)
      .Field("userConfig", &UI_ProgressByBoardAndOutfit::userConfig)
      .Field("manager", &UI_ProgressByBoardAndOutfit::manager)
      .Field("_menu", &UI_ProgressByBoardAndOutfit::_menu)
      .Field("fillAmount", &UI_ProgressByBoardAndOutfit::fillAmount)
      .Field("lastProgress", &UI_ProgressByBoardAndOutfit::lastProgress)
      .Field("lasSpotUnlocked", &UI_ProgressByBoardAndOutfit::lasSpotUnlocked)
      .Method("SetBar", &UI_ProgressByBoardAndOutfit::SetBar);
}

void UI_ProgressByBoardAndOutfit::OnWake() {
  availabilityListUpdated.AddEventListener({this, &UI_ProgressByBoardAndOutfit::SetBar});
  OnCharacterConfigChanged.AddEventListener({this, &UI_ProgressByBoardAndOutfit::SetBar});
  OnCollectibleCaptured.AddEventListener({this, &UI_ProgressByBoardAndOutfit::CollectibleUnlocked});
  SetBar();
}

// Captures were registered with CollectibleUnlocked, not SetBar, so that is the method to take off
// here. A listener added in OnWake needs its counterpart in this list.
void UI_ProgressByBoardAndOutfit::OnDestroyed() {
  availabilityListUpdated.RemoveEventListener({this, &UI_ProgressByBoardAndOutfit::SetBar});
  OnCharacterConfigChanged.RemoveEventListener({this, &UI_ProgressByBoardAndOutfit::SetBar});
  OnCollectibleCaptured.RemoveEventListener({this, &UI_ProgressByBoardAndOutfit::CollectibleUnlocked});
}

// Matches the saved outfit name against the manager's outfits and returns the first hit. Empty
// entries in the list are skipped. The result is null when no name fits, which SetBar takes as the
// signal to hide.
engine::Ref<OutfitGameItem> UI_ProgressByBoardAndOutfit::WornCareer() const {
  const std::string worn = userConfig->CurrentOutfit();
  for (const engine::Ref<OutfitGameItem>& career : manager->Outfits()) {
    if (career && career->Name() == worn) return career;
  }
  return nullptr;
}

float UI_ProgressByBoardAndOutfit::FillAmountSetter() const { return ProgressFill(unlockedHotspotsAmount, allHotspotsAmount); }

void UI_ProgressByBoardAndOutfit::SetBar() {
  const engine::Ref<OutfitGameItem> career = WornCareer();
  UI_Career_Info* badge = careerInfo.Get();
  if (!career) {
    Owner().SetActive(false);
    if (badge) badge->Owner().SetActive(false);
    return;
  }
  // The menu is tested for null before its state is read, and a missing menu falls to the second
  // branch. Whichever list is chosen here is both the total and the set searched for unlocked
  // hotspots, so the two amounts refer to the same places.
  const std::vector<engine::Ref<HotSpotGameItem>> hotspots =
      _menu && _menu->StateWasStarted() ? manager->GetAllHotspotsByOutfit(career)
                                        : manager->GetBoardSpotsByOutfit(career, manager->Currentboard());
  allHotspotsAmount = static_cast<int>(hotspots.size());
  // During a capture the hotspot being captured counts too: this widget may hear the capture before availability
  // does, and the recount would otherwise drop it until the next redraw. Outside one it is counted as available,
  // and handing it again would return the list of the previous count.
  unlockedHotspotsAmount = static_cast<int>(manager->GetUnlockedByList(hotspots, capturing_, career).size());
  Owner().SetActive(true);
  if (badge) {
    badge->Init(career);
    badge->Owner().SetActive(true);
  }
  // With 5 hotspots in the list and 2 of them unlocked, the text is "2/5" and the fill 0.4. Both
  // are kept in fields as well as shown.
  lastProgress = std::to_string(unlockedHotspotsAmount) + "/" + std::to_string(allHotspotsAmount);
  fillAmount = FillAmountSetter();
  if (engine::Text* text = portionText.Get()) {
    text->text = lastProgress;
  } else {
    engine::Log::Info("{}: {}", Owner().Name(), lastProgress);
  }
  if (engine::ui::Image* image = bar.Get()) {
    image->color = career->BaseColor();
    image->fillAmount = fillAmount;
  } else {
    engine::Log::Info("{}: {}", Owner().Name(), fillAmount);
  }
}

// The captured hotspot is passed on through capturing_, because SetBar is also a plain listener
// and takes no argument.
void UI_ProgressByBoardAndOutfit::CollectibleUnlocked(engine::Ref<HotSpotGameItem> hotspot) {
  const engine::Ref<OutfitGameItem> career = WornCareer();
  lasSpotUnlocked = hotspot;
  unlockedHotspotsAmount = static_cast<int>(
      manager->GetUnlockedByList(manager->GetBoardSpotsByOutfit(career, manager->Currentboard()), hotspot, career).size());
  // Must be set before SetBar and cleared after it. Left set, it would be handed to the manager
  // again by later redraws that have nothing to do with this capture.
  capturing_ = hotspot;
  SetBar();
  capturing_ = nullptr;
}

}  // namespace nelva
