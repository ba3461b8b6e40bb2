/*
 * Follows a hotspot from the request event to the small popup, and from there to the full one with
 * its sound control. The hotspot manager holds the current hotspot and popup: a small popup
 * registers itself there, and a change of hotspot plays the old one's exit before the new one
 * shows. Windows appear some frames after they are asked for, so the tests count frames and
 * listeners to pin down the order.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/shell/hotspots/hot_spot_ar_popup.h"
#include "game/shell/hotspots/ui_popup_hotspot_info.h"
#include "shell_game.h"

namespace shell_test {
namespace {

class HotspotPopupsTest : public ShellGame {
 protected:
  // The three frames count towards the waits that the tests measure afterwards.
  void Request(const std::string& hotspot) {
    Asset<nelva::HotspotGameItemGameEvent>("InfoRequest")->Raise(Item<nelva::HotSpotGameItem>(hotspot));
    game.Frame(3);
  }
  // Looked up anew on each call, because the popup may have been closed and made again since the
  // last one.
  nelva::HotSpotArPopUp* Small() { return On<nelva::HotSpotArPopUp>("Small", "Card"); }
  // A hidden popup and a missing one both read as "nothing", while "none" means that a popup shows
  // without a hotspot.
  std::string SmallShows() {
    nelva::HotSpotArPopUp* small = Small();
    return small && small->showed ? NameOf(small->CurrentItem()) : "nothing";
  }
  std::string NameOf(engine::Ref<nelva::HotSpotGameItem> item) { return item ? item->Name() : "none"; }
};

TEST_F(HotspotPopupsTest, AnotherHotspotWaitsForTheExitTheSameOneIsIgnoredAndAClosedPopupOpensAgain) {
  Start();
  Request("h1");
  EXPECT_EQ(SmallShows(), "h1");
  EXPECT_EQ(hotspots->CurrentPopup().Get(), Small());
  EXPECT_EQ(heard.lines, (Names{"Short"}));

  Request("h2");
  EXPECT_EQ(SmallShows(), "nothing") << "the exit plays first";
  // Together with the three frames in Request this makes 23 since the exit began, and the next
  // step makes 38. The half second ends between the two.
  game.Frame(20);
  EXPECT_EQ(SmallShows(), "nothing");
  game.Frame(15);
  EXPECT_EQ(SmallShows(), "h2") << "half a second after the exit began";

  nelva::HotSpotArPopUp* shown = Small();
  Request("h2");
  EXPECT_EQ(Small(), shown);
  EXPECT_TRUE(shown->showed) << "the hotspot shown is asked for again: nothing happens";

  // Closing has to clear the manager's hotspot. Otherwise the next request for h2 would be taken
  // for the hotspot already shown and be ignored.
  windows->ClosePopup(Id("Small"));
  game.Frame(3);
  EXPECT_EQ(hotspots->CurrentHotspot(), nullptr) << "the popup went, and the manager forgot its hotspot";
  Request("h2");
  EXPECT_EQ(SmallShows(), "h2");
}

TEST_F(HotspotPopupsTest, AHotspotHandedOverDuringTheExitTakesThePlaceOfTheOneWaiting) {
  Start();
  Request("h1");
  Request("h2");
  game.Frame(10);
  // s1 arrives 13 frames into the exit, while h2 is still waiting. The 43 frames that follow leave
  // time for both to show, so finding s1 at the end means that h2 was dropped.
  Request("s1");
  game.Frame(40);
  EXPECT_EQ(SmallShows(), "s1") << "the hotspot that waited for the exit is not shown after the newer one";
  EXPECT_EQ(NameOf(hotspots->CurrentHotspot()), "s1");
}

TEST_F(HotspotPopupsTest, APopupThatGoesLeavesANewerPopupRegistered) {
  Start();
  Request("h1");
  // This second popup is made straight from the template and not through the window manager, so
  // closing the window Small removes the first popup and leaves this one.
  engine::SceneObject* other = game.Engine().Instantiate(*Asset<engine::Template>("views/small"));
  auto* newer = other->GetComponentInChildren<nelva::HotSpotArPopUp>();
  ASSERT_EQ(hotspots->CurrentPopup().Get(), newer) << "a popup registers itself when it is made";
  windows->ClosePopup(Id("Small"));
  game.Frame(3);
  EXPECT_EQ(hotspots->CurrentPopup().Get(), newer);
  // The hotspot stays as well. A popup that goes makes the manager forget its hotspot while it is
  // the registered one, and the older popup no longer is.
  EXPECT_EQ(NameOf(hotspots->CurrentHotspot()), "h1");
}

TEST_F(HotspotPopupsTest, MoreInfoHearsOnceWaitsForItsOwnWindowAndWorksOutsideTheGuide) {
  Start();
  Request("h1");
  windows->NavigateTo(Id("Other"));  // on top while the request waits: there is no guide to page
  game.Frame();
  const int before = PreShowListeners();
  Small()->ShowMoreInfo();
  Small()->ShowMoreInfo();
  EXPECT_EQ(PreShowListeners(), before + 1) << "heard once, from before the request";
  Small()->InitPopup(windows->GetWindow(Id("Other")), true);
  EXPECT_EQ(PreShowListeners(), before + 1) << "another window leaves it listening";
  game.Frame(20);
  auto* full = On<nelva::UI_Popup_Hotspot_Info>("Full");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(NameOf(full->CurrentItem()), "h1");
  EXPECT_EQ(PreShowListeners(), before);
  EXPECT_EQ(hotspots->CurrentPopup().Get(), Small()) << "the full popup does not register";

  // Full stays open while the small popup changes to h2, so ShowMoreInfo finds a window to fill at
  // once. It hands h2 over without adding a listener, and the pointer found earlier still refers
  // to the same popup.
  Request("h2");
  game.Frame(40);
  Small()->ShowMoreInfo();
  EXPECT_EQ(NameOf(full->CurrentItem()), "h2") << "the full popup that shows takes the next hotspot";
  EXPECT_EQ(PreShowListeners(), before);
}

TEST_F(HotspotPopupsTest, TheSoundControlStartsPausesAndResumesAndStartsAgainInANewPopup) {
  Start();
  Request("h1");
  Small()->ShowMoreInfo();
  game.Frame(3);
  auto* full = On<nelva::UI_Popup_Hotspot_Info>("Full");
  auto* icon = On<engine::ui::Image>("Full", "Sound");
  // Drops the lines heard while the popups opened, so that the presses alone are compared.
  heard.lines.clear();
  for (int press = 0; press < 3; ++press) full->SoundButtonPressed();
  game.Frame();
  EXPECT_EQ(heard.lines, (Names{"Line", "Pause", "Resume"}));
  // The icon shows what the next press will do. After Line, Pause and Resume the sound is playing,
  // so it offers a pause; the fourth press pauses and brings the play icon back.
  EXPECT_EQ(icon->sprite.Get(), Asset<engine::ui::Sprite>("PauseIcon"));
  full->SoundButtonPressed();
  game.Frame();
  EXPECT_EQ(icon->sprite.Get(), Asset<engine::ui::Sprite>("PlayIcon"));

  // The popup is closed while its sound is paused. Hearing Resume afterwards would mean that the
  // paused state had outlived the popup.
  windows->ClosePopup(Id("Full"));
  game.Frame(3);
  Small()->ShowMoreInfo();
  game.Frame(3);
  heard.lines.clear();
  On<nelva::UI_Popup_Hotspot_Info>("Full")->SoundButtonPressed();
  EXPECT_EQ(heard.lines, (Names{"Line"})) << "a new popup starts the description again";
}

TEST_F(HotspotPopupsTest, HotspotsAreGroupedByDestinationInOrderWithoutTheLooseOnes) {
  Start();
  // h1 and h2 belong to Land with s1 of the Shore between them, so grouping has to gather entries
  // that are not neighbours. The hotspot without a destination appears in no line.
  hotspots->hotspots = {Item<nelva::HotSpotGameItem>("h1"), Item<nelva::HotSpotGameItem>("loose"),
                        Item<nelva::HotSpotGameItem>("s1"), Item<nelva::HotSpotGameItem>("h2")};
  Names grouped;
  for (const auto& [environment, list] : hotspots->HotspotsByEnvironment()) {
    std::string line = environment->GameItemID() + ":";
    for (const auto& hotspot : list) line += " " + hotspot->Name();
    grouped.push_back(line);
  }
  EXPECT_EQ(grouped, (Names{"Land: h1 h2", "Shore: s1"}));
  EXPECT_TRUE(hotspots->HotspotsOf(Item<nelva::EnvironmentGameItem>("Sea")).empty());
}

TEST_F(HotspotPopupsTest, ACardOfTheCardsGuideOpensTheFullPopupWithItsHotspot) {
  // The pressed card is announced by the id coral and not by the asset name c1, so the hotspot has
  // to be found by its id in the configured catalogue.
  game.Write("assets/cards.json", R"([
    {"$type": "StringGameEvent", "$names": ["ShowCard", "CardPressed", "PlaceChosen"]},
    {"$type": "HotSpotGameItem", "$name": "c1", "_typeID": {"_enumValue": 2}, "id": "coral"},
    {"$type": "GameItemsAsset", "$name": "Reef", "_gameItems": [{"_typeEnum": {"_enumValue": 2}, "_gameItems": ["c1"]}]},
    {"$type": "HotSpotsConfig", "$name": "Places", "_hotspotsType": "HotSpots", "_gameItemsAsset": "Reef"}])");
  game.Write("scenes/cards.json", R"({"objects": [{"name": "Cards", "components": [{"$type": "RectTransform"},
    {"$type": "CardsManager", "m_Config": "Places", "onShowPopUp": {"_Event": "ShowCard"}, "onClickCard": {"_Event": "CardPressed"},
     "onBackgroundChosen": {"_Event": "PlaceChosen"}, "descriptionPopup": "Full"}]}]})");
  Start();
  game.Load("cards", engine::LoadSceneMode::Additive);
  EXPECT_FALSE(game.FindObject("Cards")->ActiveSelf()) << "hidden until asked for";
  windows->NavigateTo(Id("Other"));
  game.Frame();
  // The Cards object is still inactive here, so it must hear the event while hidden. Other was
  // requested first and passes by before Full, and the manager has to keep waiting until its own
  // window comes.
  Asset<nelva::StringGameEvent>("CardPressed")->Raise(std::string("coral"));
  game.Frame(20);
  auto* full = On<nelva::UI_Popup_Hotspot_Info>("Full");
  ASSERT_NE(full, nullptr) << "the other popup came first and was let pass";
  EXPECT_EQ(NameOf(full->CurrentItem()), "c1");
}

}  // namespace
}  // namespace shell_test
