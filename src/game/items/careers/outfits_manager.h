#pragma once
// The careers service: the careers in unlock order, which one comes next and which was unlocked last, how far
// the player is from the next one, and the next-career popup after every capture. It reads availability and
// changes nothing of it: the availability manager unlocks and saves a career, and must hear a capture first
// (see there). A data asset that lives for the run; it hears the capture and the destination-chosen events from
// its load to the end of the run.
//
// Every career of `outfits` is authored and never null. The starter career, the popup window, the availability
// service, the catalogue and the hotspot kind may be unset: the queries that need them then answer nothing.
// Careers are compared as assets. Counts that have no career to count answer -1.

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class GameItem;
class GameItemAvailabilityAsset;
class GameItemsAsset;
class GameItemType;

namespace trelvix::window_manager {
class Window;
class WindowIDAsset;
}  // namespace trelvix::window_manager

class OutfitsManager : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<OutfitsManager>& type);

  const std::vector<engine::Ref<OutfitGameItem>>& Outfits() const { return outfits; }
  engine::Ref<OutfitGameItem> UnlockingOutfit() const { return unlockingOutfit; }
  engine::Ref<EnvironmentGameItem> Currentboard() const { return _currentBoard; }

  /// The starter career when it holds the preset, else the first career of the list that does; null when none.
  engine::Ref<OutfitGameItem> GetOutfitPackage(const engine::Ref<GameItem>& preset) const;
  /// The first career with an outfit preset of that identifier (exact); null when none.
  engine::Ref<OutfitGameItem> GetOutfitPackage(const std::string& presetId) const;
  /// The career at `index` of the list; null for an index outside it.
  engine::Ref<OutfitGameItem> GetOutfitPackage(int index) const;

  /// A new list of the unlocked careers, in list order.
  std::vector<engine::Ref<OutfitGameItem>> GetUnlockedOutfits() const;
  /// The first career of the list that is not unlocked; null when all are.
  engine::Ref<OutfitGameItem> GetNextOutfitToUnlock() const;
  /// The last career of the list that is unlocked; null when none is.
  engine::Ref<OutfitGameItem> GetLastOutfitUnlocked() const;

  /// How many of the career's hotspots are available.
  int HotspotsUnlockedToUnlockOutfit(const engine::Ref<OutfitGameItem>& career) const;
  int HotspotsUnlockedToUnlockNext() const;
  /// The career's `Num`.
  int HotspotsNeededToUnlockOutfit(const engine::Ref<OutfitGameItem>& career) const;
  int HotspotsNeededToUnlockNext() const;
  int HotspotsNeededToUnlockLast() const;

  /// The progress from `first` (null: from nothing) toward `second`: how many hotspots have been found since
  /// `first`, out of `total`, the hotspots between the two. With every hotspot of `second` found the answer is
  /// `total` itself; one more starts again at 0. Without a second career, -1 and a total of -1.
  int GetHotspotsNeededFromLastUnlockedUntilNext(const engine::Ref<OutfitGameItem>& first,
                                                 const engine::Ref<OutfitGameItem>& second, int& total) const;
  /// The same between the careers at two positions of the list.
  int GetHotspotsNeededFromLastUnlockedUntilNext(int first, int second, int& total) const;
  /// The same from the last unlocked career to the next one; -1 and a total of -1 unless both exist.
  int GetHotspotsNeededFromLastUnlockedUntilNext(int& total) const;

  /// A new list of the catalogue's hotspots that count toward `career` by their own career, in catalogue order.
  std::vector<engine::Ref<HotSpotGameItem>> GetAllHotspotsByOutfit(const engine::Ref<OutfitGameItem>& career) const;
  /// Those of them that are in `board`. Without a board, only those that have no destination; each one that has a
  /// destination is reported as an error.
  std::vector<engine::Ref<HotSpotGameItem>> GetBoardSpotsByOutfit(const engine::Ref<OutfitGameItem>& career,
                                                                  const engine::Ref<EnvironmentGameItem>& board) const;
  /// The available entries of `list`, and `current` after them when it counts toward `career` though it is not
  /// available yet (the hotspot being captured). The list is refilled only while `current` is none or not
  /// available; it is the same list object on every call.
  std::vector<engine::Ref<HotSpotGameItem>>& GetUnlockedByList(const std::vector<engine::Ref<HotSpotGameItem>>& list,
                                                               const engine::Ref<HotSpotGameItem>& current,
                                                               const engine::Ref<OutfitGameItem>& career);

  /// The destination chosen last.
  void GetEnvironment(engine::Ref<EnvironmentGameItem> board);
  /// After a capture: opens the next-career popup with the career it concerns, when there is one.
  void TryToShowOutfitInfo(engine::Ref<HotSpotGameItem> hotspot);
  /// Before the next-career popup shows: hands it the career, once.
  void InitPopUp(trelvix::window_manager::Window* window, bool forward);

  /// Loaded: forgets the board and starts hearing the two events.
  void OnEnabled() override;
  /// At the end of the run: stops hearing them.
  void OnDisabled() override;

  HotspotGameItemGameEventHandle OnCollectibleCaptured;
  EnvironmentGameItemGameEventHandle _onBackGroundChoosen;
  std::vector<engine::Ref<OutfitGameItem>> outfits;  ///< every career, in unlock order
  engine::Ref<OutfitGameItem> _starterOutfit;
  engine::Ref<trelvix::window_manager::WindowIDAsset> UiPopupNextCareer;
  engine::Ref<GameItemAvailabilityAsset> _gameItemAvailability;
  engine::Ref<GameItemsAsset> _gameItems;
  engine::Ref<GameItemType> _hotspotGameItemType;
  engine::Ref<OutfitGameItem> unlockingOutfit;            ///< run time: the career for the popup being opened
  engine::Ref<EnvironmentGameItem> _currentBoard;         ///< run time: none until a destination is chosen
  std::vector<engine::Ref<HotSpotGameItem>> _availables;  ///< the one result list of `GetUnlockedByList`

 private:
  bool Unlocked(const OutfitGameItem& career) const;
};

}  // namespace nelva
