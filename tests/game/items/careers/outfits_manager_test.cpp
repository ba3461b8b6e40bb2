#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/careers/career_game.h"

namespace {

using careers_test::Names;
using careers_test::NextCareerProbe;
using nelva::HotSpotGameItem;
using nelva::OutfitGameItem;

class OutfitsManagerTest : public careers_test::CareerGame {
 protected:
  /// Makes h1..h`count` available, as their captures would, without a capture's popup.
  void Find(int count) {
    for (int n = 1; n <= count; ++n) availability->SetGameItemAvailable(Item("h" + std::to_string(n)), true);
  }
  Names NamesOf(const std::vector<engine::Ref<HotSpotGameItem>>& hotspots) {
    Names names;
    for (const auto& hotspot : hotspots) names.push_back(hotspot->Name());
    return names;
  }
  std::vector<engine::Ref<HotSpotGameItem>> Hotspots(std::initializer_list<const char*> names) {
    std::vector<engine::Ref<HotSpotGameItem>> list;
    for (const char* name : names) list.emplace_back(Item<HotSpotGameItem>(name));
    return list;
  }
};

TEST_F(OutfitsManagerTest, KeysAreUpperCasedWithUnderscoresAndBuiltOnce) {
  Start();
  auto& career = *Item<OutfitGameItem>("A");
  EXPECT_EQ(career.localizationId(), "CAREER A");
  EXPECT_EQ(career.GetNameKey(), "LABELTEXT_CAREER_CAREER_A");
  EXPECT_EQ(career.GetDescriptionKey(), "LABELTEXT_CAREER_A_DESCRIPTION");
  career.id = "other";
  EXPECT_EQ(career.GetNameKey(), "LABELTEXT_CAREER_CAREER_A");
  career.OnEnabled();  // a new load forgets the description key only
  EXPECT_EQ(career.GetDescriptionKey(), "LABELTEXT_OTHER_DESCRIPTION");
  EXPECT_EQ(career.GetNameKey(), "LABELTEXT_CAREER_CAREER_A");
}

TEST_F(OutfitsManagerTest, CareersAreFoundByPresetIdentifierAndPosition) {
  Start();
  EXPECT_EQ(NameOf(careers->GetOutfitPackage(Item("a_p2"))), "A");
  EXPECT_EQ(NameOf(careers->GetOutfitPackage(Item("start_p"))), "start");
  EXPECT_EQ(NameOf(careers->GetOutfitPackage(Item("h1"))), "none");
  // The starter career is asked first, wherever it stands in the list.
  careers->_starterOutfit = Item<OutfitGameItem>("C");
  Item<OutfitGameItem>("C")->_unlocked.push_back(Item("b_p"));
  EXPECT_EQ(NameOf(careers->GetOutfitPackage(Item("b_p"))), "C");

  EXPECT_EQ(NameOf(careers->GetOutfitPackage(std::string("a_p2"))), "A");
  EXPECT_EQ(NameOf(careers->GetOutfitPackage(std::string("A_P2"))), "none");
  struct Position {
    int index;
    const char* career;
  };
  for (const Position& position : std::vector<Position>{{0, "start"}, {3, "C"}, {4, "none"}, {-1, "none"}}) {
    EXPECT_EQ(NameOf(careers->GetOutfitPackage(position.index)), position.career) << position.index;
  }
}

// The careers A (3), B (6) and C (9) after the starter, with h1..h`found` available.
TEST_F(OutfitsManagerTest, ProgressCountsTheHotspotsFoundSinceTheLastUnlockedCareer) {
  Start();
  struct Row {
    int found;
    const char* last;
    const char* next;
    int progress, total, neededNext, neededLast;
  };
  const std::vector<Row> rows = {
      {0, "start", "A", 0, 3, 3, 0}, {2, "start", "A", 2, 3, 3, 0}, {3, "A", "B", 0, 3, 6, 3},
      {4, "A", "B", 1, 3, 6, 3},     {6, "B", "C", 0, 3, 9, 6},     {9, "C", "none", -1, -1, -1, 9},
  };
  for (const Row& row : rows) {
    Find(row.found);
    int total = 0;
    EXPECT_EQ(careers->GetHotspotsNeededFromLastUnlockedUntilNext(total), row.progress) << row.found;
    EXPECT_EQ(total, row.total) << row.found;
    EXPECT_EQ(NameOf(careers->GetLastOutfitUnlocked()), row.last) << row.found;
    EXPECT_EQ(NameOf(careers->GetNextOutfitToUnlock()), row.next) << row.found;
    EXPECT_EQ(careers->HotspotsNeededToUnlockNext(), row.neededNext) << row.found;
    EXPECT_EQ(careers->HotspotsNeededToUnlockLast(), row.neededLast) << row.found;
  }
  EXPECT_EQ(careers->GetUnlockedOutfits().size(), 4u);

  // Between two positions, and from nothing: all of C's hotspots found gives the total itself.
  int total = 0;
  EXPECT_EQ(careers->GetHotspotsNeededFromLastUnlockedUntilNext(1, 3, total), 6);
  EXPECT_EQ(total, 6);
  EXPECT_EQ(careers->GetHotspotsNeededFromLastUnlockedUntilNext(nullptr, Item<OutfitGameItem>("A"), total), 3);
  EXPECT_EQ(careers->GetHotspotsNeededFromLastUnlockedUntilNext(3, 4, total), -1);  // no second career
  EXPECT_EQ(total, -1);
  // A second career that needs fewer than the first counts against the first one's number, and the remainder
  // keeps the sign of the difference.
  EXPECT_EQ(careers->GetHotspotsNeededFromLastUnlockedUntilNext(3, 1, total), -6);
  EXPECT_EQ(total, 9);
  // Counts of -1 and -2 leave a total of -1, and nothing to divide by.
  Item<OutfitGameItem>("A")->_num = -1;
  Item<OutfitGameItem>("B")->_num = -2;
  EXPECT_EQ(careers->GetHotspotsNeededFromLastUnlockedUntilNext(1, 2, total), 0);
  EXPECT_EQ(total, -1);
  Item<OutfitGameItem>("A")->_num = 3;
  Item<OutfitGameItem>("B")->_num = 6;

  // With no career unlocked at all there is no progress to show.
  careers->outfits.erase(careers->outfits.begin());
  availability->SetGameItemAvailable(Item("h1"), false);
  EXPECT_EQ(NameOf(careers->GetLastOutfitUnlocked()), "none");
  EXPECT_EQ(careers->GetHotspotsNeededFromLastUnlockedUntilNext(total), -1);
  EXPECT_EQ(total, -1);
}

TEST_F(OutfitsManagerTest, HotspotsByCareerAndBoard) {
  Start();
  const auto B = Item<OutfitGameItem>("B");
  EXPECT_EQ(NamesOf(careers->GetAllHotspotsByOutfit(B)), (Names{"h4", "h5", "h6"}));
  EXPECT_EQ(NamesOf(careers->GetBoardSpotsByOutfit(B, Item<nelva::EnvironmentGameItem>("Land"))), (Names{"h4", "h5"}));
  EXPECT_EQ(NamesOf(careers->GetBoardSpotsByOutfit(B, Item<nelva::EnvironmentGameItem>("Sea"))), (Names{"h6"}));
  EXPECT_EQ(game.Errors(), 0);
  EXPECT_TRUE(careers->GetBoardSpotsByOutfit(B, nullptr).empty());
  EXPECT_EQ(game.Errors(), 3);
  EXPECT_TRUE(game.Logged("board not setted", engine::LogLevel::Error));

  // The board chosen last is remembered.
  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(Item<nelva::EnvironmentGameItem>("Sea"));
  EXPECT_EQ(careers->Currentboard()->GameItemID(), "Sea");
}

TEST_F(OutfitsManagerTest, TheUnlockedListAddsTheHotspotBeingCapturedAndIsRefilledOnlyWhileItIsLocked) {
  Start();
  Find(2);
  const auto list = Hotspots({"h1", "h2", "h4", "h5"});
  const auto B = Item<OutfitGameItem>("B");
  std::vector<engine::Ref<HotSpotGameItem>>& first = careers->GetUnlockedByList(list, Item<HotSpotGameItem>("h4"), B);
  EXPECT_EQ(NamesOf(first), (Names{"h1", "h2", "h4"}));
  // h7 does not count toward B; without a current hotspot the list is just the available ones.
  EXPECT_EQ(NamesOf(careers->GetUnlockedByList(list, Item<HotSpotGameItem>("h7"), B)), (Names{"h1", "h2"}));
  // An available current hotspot leaves the list as it was, and it is one list object throughout.
  Find(5);
  std::vector<engine::Ref<HotSpotGameItem>>& again = careers->GetUnlockedByList(list, Item<HotSpotGameItem>("h1"), B);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(NamesOf(again), (Names{"h1", "h2"}));
  EXPECT_EQ(NamesOf(careers->GetUnlockedByList(list, nullptr, B)), (Names{"h1", "h2", "h4", "h5"}));
}

// The popup shows the next career while there is progress toward it, and the career just completed otherwise.
// The availability manager hears each capture first: h4 shows B only because h4 is already available by then
// (heard the other way round, A would be shown again as if just completed).
TEST_F(OutfitsManagerTest, EveryCaptureOpensTheNextCareerPopupWithTheCareerItConcerns) {
  Start();
  struct Step {
    const char* hotspot;
    const char* shown;
  };
  const std::vector<Step> steps = {{"h1", "A"}, {"h2", "A"}, {"h3", "A"}, {"h4", "B"},
                                   {"h6", "B"}, {"h5", "B"}, {"h7", "C"}, {"h9", "C"}};
  for (const Step& step : steps) {
    NextCareerProbe::Shown().clear();
    Capture(step.hotspot);
    EXPECT_EQ(NextCareerProbe::Shown(), Names{step.shown}) << step.hotspot;
    EXPECT_EQ(careers->UnlockingOutfit(), nullptr) << "handed to the popup and forgotten";
    ClosePopup();
  }
  // A capture that neither progresses nor completes a career shows nothing: with every career unlocked, the last
  // one's hotspots all count already.
  Capture("h8");
  ClosePopup();
  NextCareerProbe::Shown().clear();
  Capture("h8");
  EXPECT_EQ(NextCareerProbe::Shown(), Names{"C"});
}

TEST_F(OutfitsManagerTest, CapturesWhileThePopupIsOpenHandItOneCareerWhenItOpensNext) {
  Start();
  Capture("h1");
  // The popup is still open: these requests are refused, and the listener must not pile up meanwhile.
  Capture("h2");
  Capture("h4");
  ClosePopup();
  NextCareerProbe::Shown().clear();
  Capture("h3");  // completes A, and B has one of its three more
  EXPECT_EQ(NextCareerProbe::Shown(), Names{"B"});
  // Opened once more by hand, the popup is not initialised again.
  ClosePopup();
  windows->NavigateTo(game.Asset<careers_test::wm::WindowIDAsset>("NextCareer"));
  EXPECT_EQ(NextCareerProbe::Shown(), Names{"B"});
  // A capture without a hotspot is ignored.
  ClosePopup();
  game.Asset<nelva::HotspotGameItemGameEvent>("Captured")->Raise(nullptr);
  EXPECT_EQ(NextCareerProbe::Shown(), Names{"B"});
}

}  // namespace
