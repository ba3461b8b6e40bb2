/*
 * Works out progress along the ordered career list and opens a popup after a capture. The career
 * queries ask the availability service afresh, so their answers follow its current state. A
 * capture enters at TryToShowOutfitInfo, which picks a career, parks it in unlockingOutfit and
 * asks the window manager for the popup. InitPopUp takes the career from there when that window is
 * about to show.
 */
#include "game/items/careers/outfits_manager.h"

#include <algorithm>
#include <optional>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/catalogue/game_item_type.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_manager.h"

namespace nelva {
namespace {

using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

// A null item counts as held when the list has a null entry.
bool Holds(const std::vector<engine::Ref<GameItem>>& list, const engine::Ref<GameItem>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void OutfitsManager::Describe(engine::TypeBuilder<OutfitsManager>& type) {
  type.Base<engine::Asset>()
      .Field("OnCollectibleCaptured", &OutfitsManager::OnCollectibleCaptured)
      .Field("_onBackGroundChoosen", &OutfitsManager::_onBackGroundChoosen)
      .Field("outfits", &OutfitsManager::outfits)
      .Field("_starterOutfit", &OutfitsManager::_starterOutfit)
      .Field("UiPopupNextCareer", &OutfitsManager::UiPopupNextCareer)
      .Field("_gameItemAvailability", &OutfitsManager::_gameItemAvailability)
      .Field("_gameItems", &OutfitsManager::_gameItems)
      .Field("_hotspotGameItemType", &OutfitsManager::_hotspotGameItemType)
      .Field("unlockingOutfit", &OutfitsManager::unlockingOutfit)
      .Field("_currentBoard", &OutfitsManager::_currentBoard)
      .Field("_availables", &OutfitsManager::_availables)
      .Method("GetEnvironment", &OutfitsManager::GetEnvironment)
      .Method("TryToShowOutfitInfo", &OutfitsManager::TryToShowOutfitInfo);
}

void OutfitsManager::OnEnabled() {
  // The board is a described field, so it is cleared here to make each load start without a
  // destination.
  _currentBoard = nullptr;
  _onBackGroundChoosen.AddEventListener({this, &OutfitsManager::GetEnvironment});
  if (OnCollectibleCaptured._Event) OnCollectibleCaptured.AddEventListener({this, &OutfitsManager::TryToShowOutfitInfo});
}

// Each removal names the same object and method that OnEnabled added, under the same _Event test.
// Keep the two methods in step when a listener is added.
void OutfitsManager::OnDisabled() {
  _onBackGroundChoosen.RemoveEventListener({this, &OutfitsManager::GetEnvironment});
  if (OnCollectibleCaptured._Event) OnCollectibleCaptured.RemoveEventListener({this, &OutfitsManager::TryToShowOutfitInfo});
}

// This overload alone looks at the starter career; the ones by identifier and by index search only
// `outfits`.
engine::Ref<OutfitGameItem> OutfitsManager::GetOutfitPackage(const engine::Ref<GameItem>& preset) const {
  if (const OutfitGameItem* starter = _starterOutfit.Get(); starter && Holds(starter->Unlocked(), preset)) return _starterOutfit;
  for (const engine::Ref<OutfitGameItem>& career : outfits) {
    if (Holds(career->Unlocked(), preset)) return career;
  }
  return nullptr;
}

engine::Ref<OutfitGameItem> OutfitsManager::GetOutfitPackage(const std::string& presetId) const {
  for (const engine::Ref<OutfitGameItem>& career : outfits) {
    for (const engine::Ref<GameItem>& preset : career->Unlocked()) {
      // Entries may be null, and a null one has no identifier to compare.
      if (preset && preset->GameItemID() == presetId) return career;
    }
  }
  return nullptr;
}

engine::Ref<OutfitGameItem> OutfitsManager::GetOutfitPackage(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= outfits.size()) return nullptr;
  return outfits[static_cast<std::size_t>(index)];
}

// Without a service no career counts as unlocked: the next one is then the first of the list, and
// there is no last one.
bool OutfitsManager::Unlocked(const OutfitGameItem& career) const {
  const GameItemAvailabilityAsset* service = _gameItemAvailability.Get();
  return service && service->IsUnlockableUnlocked(career);
}

std::vector<engine::Ref<OutfitGameItem>> OutfitsManager::GetUnlockedOutfits() const {
  std::vector<engine::Ref<OutfitGameItem>> unlocked;
  for (const engine::Ref<OutfitGameItem>& career : outfits) {
    if (Unlocked(*career)) unlocked.push_back(career);
  }
  return unlocked;
}

// Searches from the front while GetLastOutfitUnlocked searches from the back, so the two results
// need not be neighbours. With A and C unlocked but not B, the next is B and the last is C.
engine::Ref<OutfitGameItem> OutfitsManager::GetNextOutfitToUnlock() const {
  for (const engine::Ref<OutfitGameItem>& career : outfits) {
    if (!Unlocked(*career)) return career;
  }
  return nullptr;
}

engine::Ref<OutfitGameItem> OutfitsManager::GetLastOutfitUnlocked() const {
  for (auto career = outfits.rbegin(); career != outfits.rend(); ++career) {
    if (Unlocked(**career)) return *career;
  }
  return nullptr;
}

int OutfitsManager::HotspotsUnlockedToUnlockOutfit(const engine::Ref<OutfitGameItem>& career) const {
  const GameItemAvailabilityAsset* service = _gameItemAvailability.Get();
  // The -1 stays apart from 0, which means a career with no hotspot found yet.
  if (!career || !service) return -1;
  return service->GetPartialUnlockableUnlockedNum(*career);
}

// Once every career is unlocked the next one is null, and the answer is -1.
int OutfitsManager::HotspotsUnlockedToUnlockNext() const { return HotspotsUnlockedToUnlockOutfit(GetNextOutfitToUnlock()); }

int OutfitsManager::HotspotsNeededToUnlockOutfit(const engine::Ref<OutfitGameItem>& career) const {
  return career ? career->Num() : -1;
}

int OutfitsManager::HotspotsNeededToUnlockNext() const { return HotspotsNeededToUnlockOutfit(GetNextOutfitToUnlock()); }

int OutfitsManager::HotspotsNeededToUnlockLast() const { return HotspotsNeededToUnlockOutfit(GetLastOutfitUnlocked()); }

int OutfitsManager::GetHotspotsNeededFromLastUnlockedUntilNext(const engine::Ref<OutfitGameItem>& first,
                                                               const engine::Ref<OutfitGameItem>& second, int& total) const {
  if (!second) {
    total = -1;
    return -1;
  }
  const int base = first ? first->Num() : 0;
  // With a `Num` of 3 for `first` and 8 for `second`, total is 5. Five hotspots found give 2 % 6 =
  // 2, eight give 5 % 6 = 5 and nine give 6 % 6 = 0. Dividing by total + 1 keeps a full count from
  // wrapping to 0.
  total = second->Num() - base;
  // The difference is negative when `first` needs more than `second`, which can happen when
  // careers are unlocked out of list order. With 8 and 5, total goes from -3 to 8.
  if (total < 0) total = base;
  // These are the hotspots of `second`, so the count can be below `base`: 1 found with a base of 3
  // and a total of 5 gives -2.
  const int found = HotspotsUnlockedToUnlockOutfit(second);
  // Counts of -1 on both careers would leave nothing to divide by.
  if (total + 1 == 0) return 0;
  // The remainder keeps the sign of the difference, as the progress views expect.
  return (found - base) % (total + 1);
}

// An index outside the list becomes a null career: -1 for `first` measures from nothing, while a
// bad `second` gives -1.
int OutfitsManager::GetHotspotsNeededFromLastUnlockedUntilNext(int first, int second, int& total) const {
  return GetHotspotsNeededFromLastUnlockedUntilNext(GetOutfitPackage(first), GetOutfitPackage(second), total);
}

int OutfitsManager::GetHotspotsNeededFromLastUnlockedUntilNext(int& total) const {
  // Set before the early return, so the caller gets -1 there too. A missing last career ends the
  // query here, whereas the overload with two careers would count from 0.
  total = -1;
  const engine::Ref<OutfitGameItem> last = GetLastOutfitUnlocked();
  const engine::Ref<OutfitGameItem> next = GetNextOutfitToUnlock();
  if (!last || !next) return -1;
  return GetHotspotsNeededFromLastUnlockedUntilNext(last, next, total);
}

std::vector<engine::Ref<HotSpotGameItem>> OutfitsManager::GetAllHotspotsByOutfit(
    const engine::Ref<OutfitGameItem>& career) const {
  std::vector<engine::Ref<HotSpotGameItem>> found;
  const GameItemsAsset* catalogue = _gameItems.Get();
  if (!catalogue) return found;
  const std::optional<std::vector<engine::Ref<HotSpotGameItem>>> hotspots =
      catalogue->GetListByType<HotSpotGameItem>(_hotspotGameItemType);
  if (!hotspots) return found;
  // A null career makes this null too, and the loop then collects the hotspots that have no
  // career.
  const engine::Ref<GameItem> wanted(career);
  for (const engine::Ref<HotSpotGameItem>& hotspot : *hotspots) {
    if (hotspot && hotspot->OutfitGameItem() == wanted) found.push_back(hotspot);
  }
  return found;
}

std::vector<engine::Ref<HotSpotGameItem>> OutfitsManager::GetBoardSpotsByOutfit(
    const engine::Ref<OutfitGameItem>& career, const engine::Ref<EnvironmentGameItem>& board) const {
  std::vector<engine::Ref<HotSpotGameItem>> found;
  // Null hotspots were already left out by GetAllHotspotsByOutfit, so each entry can be used
  // unchecked.
  for (const engine::Ref<HotSpotGameItem>& hotspot : GetAllHotspotsByOutfit(career)) {
    if (hotspot->EnvironmentGameItem() == board) {
      found.push_back(hotspot);
    } else if (!board) {
      engine::Log::Error("board not setted");
    }
  }
  return found;
}

// The result refers to _availables, so a later call can change a list the caller still holds; copy
// it to keep it. Do not pass that list in as `list`: it is cleared before `list` is read.
std::vector<engine::Ref<HotSpotGameItem>>& OutfitsManager::GetUnlockedByList(
    const std::vector<engine::Ref<HotSpotGameItem>>& list, const engine::Ref<HotSpotGameItem>& current,
    const engine::Ref<OutfitGameItem>& career) {
  const GameItemAvailabilityAsset* service = _gameItemAvailability.Get();
  auto available = [service](const engine::Ref<HotSpotGameItem>& hotspot) {
    return service && service->IsAvailable(engine::Ref<GameItem>(hotspot));
  };
  // When `current` is already available, the result of the earlier call stays and `list` is not
  // read.
  if (!current || !available(current)) {
    _availables.clear();
    for (const engine::Ref<HotSpotGameItem>& hotspot : list) {
      if (available(hotspot)) _availables.push_back(hotspot);
    }
  }
  // Runs after a refill or on the kept list alike. The search prevents a duplicate, and the
  // Unlockers test keeps out a hotspot that does not count toward `career`.
  if (current && std::find(_availables.begin(), _availables.end(), current) == _availables.end() && career &&
      Holds(career->Unlockers(), engine::Ref<GameItem>(current))) {
    _availables.push_back(current);
  }
  return _availables;
}

void OutfitsManager::GetEnvironment(engine::Ref<EnvironmentGameItem> board) { _currentBoard = board; }

// The hotspot only has to exist; which career is shown depends on the counts alone.
void OutfitsManager::TryToShowOutfitInfo(engine::Ref<HotSpotGameItem> hotspot) {
  if (!hotspot) return;
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows) return;

  int total = 0;
  // Until a first career is unlocked this is -1. The else branch then finds no last career either,
  // and no popup opens.
  const int progress = GetHotspotsNeededFromLastUnlockedUntilNext(total);
  engine::Ref<OutfitGameItem> shown;
  // If the last career needs 3, the next needs 8 and 4 are found for the next, progress is 1 of 5
  // and the next career is shown.
  if (progress >= 1 && total >= 1) {
    shown = GetNextOutfitToUnlock();
    unlockingOutfit = shown;
  } else {
    // No progress toward the next career: the capture may just have completed the last one.
    unlockingOutfit = GetLastOutfitUnlocked();
    const OutfitGameItem* last = unlockingOutfit.Get();
    // Only an exact count passes: a career that needs 8 is shown with 8 found, but not with 9.
    if (!last || last->Num() != HotspotsUnlockedToUnlockOutfit(unlockingOutfit)) return;
    shown = unlockingOutfit;
  }
  // Without a popup window there is nothing to open, and a listener added now would wait for ever.
  if (!shown || !UiPopupNextCareer) return;

  // Two captures before the popup shows would otherwise hand it the career twice.
  const engine::Callback<Window*, bool> init{this, &OutfitsManager::InitPopUp};
  if (!windows->OnWindowPreShow.Contains(init)) windows->OnWindowPreShow.Add(init);
  // The listener is added before this request, so InitPopUp is in place when the popup's pre-show
  // comes.
  windows->NavigateTo(UiPopupNextCareer, std::nullopt, trelvix::window_manager::NavigationActionPriority::ExecuteWhenReady, 0);
}

void OutfitsManager::InitPopUp(Window* window, bool forward) {
  (void)forward;
  // Other windows may show first. They must use up neither the listener nor the career, so both
  // stay until the popup's own id arrives.
  if (!window || !UiPopupNextCareer || window->WindowId != UiPopupNextCareer) return;
  if (WindowManager* windows = WindowManager::Instance().Get())
    windows->OnWindowPreShow.Remove({this, &OutfitsManager::InitPopUp});
  engine::SceneObject* view = window->ViewObject.Get();
  if (auto* popup = view ? view->GetComponent<UI_Popup_GameItemInfo<OutfitGameItem>>() : nullptr) popup->Init(unlockingOutfit);
  // Cleared even when the window has no matching popup component, so the career is not left over
  // for a later opening.
  unlockingOutfit = nullptr;
}

}  // namespace nelva
