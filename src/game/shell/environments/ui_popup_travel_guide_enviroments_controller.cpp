/*
 * Sorts the catalogue's hotspots into career lines and destination panels, then writes their
 * counts and makes their cards. `OnWake` groups the hotspots twice with `SortByTags`, hands each
 * matched group to its record and refreshes that record. Later refreshes work from the lists
 * stored then: they count availability anew but do not read the catalogue again. Presses touch
 * just a panel's animator and its `environmentIn` flag, apart from the counting.
 */
#include "game/shell/environments/ui_popup_travel_guide_enviroments_controller.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {

namespace {

// Lets the log lines name a record that has no tag.
std::string NameOf(const engine::Ref<TagAsset>& tag) { return tag ? tag->Name() : std::string("none"); }

}  // namespace

void UI_Popup_TravelGuide_EnviromentsController::Environment::Describe(engine::TypeBuilder<Environment>& type) {
  type.Field("environmentGameItem", &Environment::environmentGameItem)
      .Field("portionText", &Environment::portionText)
      .Field("portionImage", &Environment::portionImage)
      .Field("animator", &Environment::animator)
      .Field("hotspotsParent", &Environment::hotspotsParent);
}

// Null when the record has no item or the item has no tags; otherwise the item's first tag, which
// `OnWake` and `EnvironmentPressed` match against.
engine::Ref<TagAsset> UI_Popup_TravelGuide_EnviromentsController::Environment::environmentTag() const {
  if (!environmentGameItem || environmentGameItem->Tags().empty()) return nullptr;
  return environmentGameItem->Tags().front();
}

void UI_Popup_TravelGuide_EnviromentsController::Outfit::Describe(engine::TypeBuilder<Outfit>& type) {
  type.Field("outfitGameItem", &Outfit::outfitGameItem).Field("portionText", &Outfit::portionText);
}

// The career counterpart of `environmentTag`, with the same null result for a missing item or an
// empty tag list.
engine::Ref<TagAsset> UI_Popup_TravelGuide_EnviromentsController::Outfit::outfitTag() const {
  if (!outfitGameItem || outfitGameItem->Tags().empty()) return nullptr;
  return outfitGameItem->Tags().front();
}

void UI_Popup_TravelGuide_EnviromentsController::Describe(engine::TypeBuilder<UI_Popup_TravelGuide_EnviromentsController>& type) {
  type.Base<UI_Popup_TravelGuide_TabController>()
      .Field("triggerIn", &UI_Popup_TravelGuide_EnviromentsController::triggerIn)
      .Field("triggerOut", &UI_Popup_TravelGuide_EnviromentsController::triggerOut)
      .Field("_availabilityAsset", &UI_Popup_TravelGuide_EnviromentsController::_availabilityAsset)
      .Field("_hotspotsType", &UI_Popup_TravelGuide_EnviromentsController::_hotspotsType)
      .Field("items", &UI_Popup_TravelGuide_EnviromentsController::items)
      .Field("environments", &UI_Popup_TravelGuide_EnviromentsController::environments)
      .Field("outfits", &UI_Popup_TravelGuide_EnviromentsController::outfits)
      .Field("tutorialHotspot", &UI_Popup_TravelGuide_EnviromentsController::tutorialHotspot)
      .Field("tutorialHandTag", &UI_Popup_TravelGuide_EnviromentsController::tutorialHandTag)
      .Field("hotspotsTemplate", &UI_Popup_TravelGuide_EnviromentsController::hotspotsTemplate)
      .Method("EnvironmentPressed", &UI_Popup_TravelGuide_EnviromentsController::EnvironmentPressed)
      .Method("SavannaPressed", &UI_Popup_TravelGuide_EnviromentsController::SavannaPressed)
      .Method("CostaRicaPressed", &UI_Popup_TravelGuide_EnviromentsController::CostaRicaPressed)
      .Method("ArcticPressed", &UI_Popup_TravelGuide_EnviromentsController::ArcticPressed)
      .Method("RefreshOutfitsInfo", &UI_Popup_TravelGuide_EnviromentsController::RefreshOutfitsInfo);
}

// Takes the first remaining hotspot's tag at `tagIndex`, pulls out all that carry it, and repeats
// with the rest. Because the tag counts at any position, order matters: with index 0 and hotspots
// A[x, y], B[z, x] and C[z, w], the first pass takes A and B under x, and the second takes C alone
// under z. A hotspot lands in one group at most.
UI_Popup_TravelGuide_EnviromentsController::Groups UI_Popup_TravelGuide_EnviromentsController::SortByTags(
    const HotspotList& hotspots, int tagIndex) {
  HotspotList remaining;
  for (const engine::Ref<HotSpotGameItem>& hotspot : hotspots) {
    // Drops null hotspots and those with too few tags, so the indexing below stays in range: index
    // 1 needs at least two tags.
    if (hotspot && static_cast<int>(hotspot->Tags().size()) > tagIndex) remaining.push_back(hotspot);
  }
  Groups groups;
  while (!remaining.empty()) {
    const engine::Ref<TagAsset> tag = remaining.front()->Tags()[static_cast<std::size_t>(tagIndex)];
    HotspotList group;
    HotspotList rest;
    for (const engine::Ref<HotSpotGameItem>& hotspot : remaining) {
      // Held in a local so that `begin` and `end` belong to the same container, whatever `Tags`
      // returns.
      const std::vector<engine::Ref<TagAsset>> tags = hotspot->Tags();
      (std::find(tags.begin(), tags.end(), tag) != tags.end() ? group : rest).push_back(hotspot);
    }
    groups.emplace_back(tag, std::move(group));
    // The front hotspot carries the chosen tag and so went into the group; the remainder shrinks
    // at each pass and the loop ends.
    remaining = std::move(rest);
  }
  return groups;
}

void UI_Popup_TravelGuide_EnviromentsController::OnWake() {
  // Stays empty when the catalogue is unset or has no list for the type; then there are no groups
  // and no record is filled here.
  HotspotList hotspots;
  if (items) {
    if (auto listed = items->GetListByType<HotSpotGameItem>(_hotspotsType)) hotspots = *listed;
  }
  for (auto& [tag, group] : SortByTags(hotspots, 0)) {
    // The search stops at the first record with the tag, so a second record for the same career
    // would get no hotspots.
    auto line =
        std::find_if(outfits.begin(), outfits.end(), [&tag = tag](const Outfit& entry) { return entry.outfitTag() == tag; });
    // A group whose tag has no record is skipped; its hotspots appear in no career line.
    if (line == outfits.end()) continue;
    line->hotSpots = group;
    RefreshOutfitInfo(*line);
  }
  // The second pass starts from the full list again, so a hotspot can count toward both a career
  // and a destination.
  for (auto& [tag, group] : SortByTags(hotspots, 1)) {
    auto panel = std::find_if(environments.begin(), environments.end(),
                              [&tag = tag](const Environment& entry) { return entry.environmentTag() == tag; });
    if (panel == environments.end()) continue;
    panel->hotSpots = group;
    RefreshEnvironmentInfo(*panel);
  }
}

// Picks up hotspots found since the last refresh. Career lines are left alone here and need
// `RefreshOutfitsInfo`.
void UI_Popup_TravelGuide_EnviromentsController::OnEnabled() {
  for (Environment& panel : environments) RefreshEnvironmentInfo(panel);
}

void UI_Popup_TravelGuide_EnviromentsController::RefreshOutfitsInfo() {
  for (Outfit& line : outfits) RefreshOutfitInfo(line);
}

// Without an availability asset nothing counts as found, while the totals in the records stay
// right.
int UI_Popup_TravelGuide_EnviromentsController::CountAvailable(const HotspotList& list) const {
  const GameItemAvailabilityAsset* availability = _availabilityAsset.Get();
  if (!availability) return 0;
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const engine::Ref<HotSpotGameItem>& hotspot) {
    return availability->IsAvailable(engine::Ref<GameItem>(hotspot));
  }));
}

// Recomputes both amounts from the stored list; 2 available out of 5 reads "2/5".
void UI_Popup_TravelGuide_EnviromentsController::RefreshOutfitInfo(Outfit& line) {
  line.allHotspotsAmount = static_cast<int>(line.hotSpots.size());
  line.unlockedHotspotsAmount = CountAvailable(line.hotSpots);
  const std::string portion = std::to_string(line.unlockedHotspotsAmount) + "/" + std::to_string(line.allHotspotsAmount);
  if (engine::Text* text = line.portionText.Get()) {
    text->text = portion;
  } else {
    engine::Log::Info("{}: {}", NameOf(line.outfitTag()), portion);
  }
}

// Writes the count and the bar, then adds the cards still lacking. With 3 of 4 hotspots found the
// text is "3/4" and the fill 0.75; the casts to float matter, as an integer division would give 0.
void UI_Popup_TravelGuide_EnviromentsController::RefreshEnvironmentInfo(Environment& panel) {
  panel.allHotspotsAmount = static_cast<int>(panel.hotSpots.size());
  panel.unlockedHotspotsAmount = CountAvailable(panel.hotSpots);
  const std::string portion = std::to_string(panel.unlockedHotspotsAmount) + "/" + std::to_string(panel.allHotspotsAmount);
  if (engine::Text* text = panel.portionText.Get()) {
    text->text = portion;
  } else {
    engine::Log::Info("{}: {}", NameOf(panel.environmentTag()), portion);
  }
  // 0 of 0 is an empty bar.
  const float fill = panel.allHotspotsAmount > 0
                         ? static_cast<float>(panel.unlockedHotspotsAmount) / static_cast<float>(panel.allHotspotsAmount)
                         : 0.0f;
  if (engine::ui::Image* image = panel.portionImage.Get()) {
    image->fillAmount = fill;
  } else {
    engine::Log::Info("{}: {}", NameOf(panel.environmentTag()), fill);
  }
  // Without a template the panel still shows its count and bar, but gets no cards.
  if (!hotspotsTemplate) return;
  // The hotspots are used unchecked below because `SortByTags` has already dropped the null ones.
  for (const engine::Ref<HotSpotGameItem>& hotspot : panel.hotSpots) {
    // Cards from earlier refreshes are recognised by their current item, which keeps a repeated
    // enable from making a second card for the same hotspot. Empty card references are passed
    // over.
    const bool made =
        std::any_of(panel.hotspotsInstantiated.begin(), panel.hotspotsInstantiated.end(),
                    [&](const engine::Ref<UI_Hotspot_Configurator>& card) { return card && card->CurrentItem() == hotspot; });
    if (made) continue;
    engine::SceneObject* object = engine::Engine::Current().Instantiate(*hotspotsTemplate, panel.hotspotsParent.Get());
    object->SetName(hotspot->Name());  // told from its neighbours by its hotspot
    UI_Hotspot_Configurator* card = object->GetComponent<UI_Hotspot_Configurator>();
    if (!card) continue;
    // The card gets its hotspot before it is recorded, as the check above compares by that item.
    card->Init(hotspot, nullptr);
    // An unset `tutorialHotspot` matches nothing here, since the listed hotspots are not null.
    if (hotspot == tutorialHotspot && tutorialHandTag) {
      if (TagsComponent* hand = card->TutorialHand().Get()) hand->AddTag(tutorialHandTag);
    }
    panel.hotspotsInstantiated.emplace_back(card);
  }
}

// Moves the first panel whose item has this tag; a tag without a panel does nothing.
void UI_Popup_TravelGuide_EnviromentsController::EnvironmentPressed(engine::Ref<TagAsset> environmentTag) {
  auto panel = std::find_if(environments.begin(), environments.end(),
                            [&](const Environment& entry) { return entry.environmentTag() == environmentTag; });
  if (panel != environments.end()) TogglePanel(*panel);
}

// The trigger is chosen from the state before the flip: the first press finds `environmentIn`
// false and fires `triggerIn`, the second fires `triggerOut`. The flag flips even when the panel
// has no animator.
void UI_Popup_TravelGuide_EnviromentsController::TogglePanel(Environment& panel) {
  if (engine::Animator* animator = panel.animator.Get()) animator->SetTrigger(panel.environmentIn ? triggerOut : triggerIn);
  panel.environmentIn = !panel.environmentIn;
}

// This and the two handlers below pick their panel by position, 0, 1 and 2, not by tag, so
// reordering `environments` changes which panel they move. A position past the end does nothing.
void UI_Popup_TravelGuide_EnviromentsController::SavannaPressed() {
  if (!environments.empty()) TogglePanel(environments[0]);
}

void UI_Popup_TravelGuide_EnviromentsController::CostaRicaPressed() {
  if (environments.size() > 1) TogglePanel(environments[1]);
}

void UI_Popup_TravelGuide_EnviromentsController::ArcticPressed() {
  if (environments.size() > 2) TogglePanel(environments[2]);
}

}  // namespace nelva
