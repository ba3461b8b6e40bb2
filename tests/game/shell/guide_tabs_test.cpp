/*
 * Builds the careers, destinations and item card tabs from JSON written at run time and checks
 * what they show for a given save and a given set of available items. The fixture writes assets,
 * card templates and a scene but loads none of them: a test first starts the game, then loads the
 * scene on top of it and runs a frame. A test that needs a hotspot in the first count changes the
 * shared availability between those two steps. Results are read back through object paths, so the
 * names in the scene, the templates and the tests have to agree.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/dressup/ui_hotspot_configurator.h"
#include "game/shell/careers/ui_popup_travel_guide_careers_controller.h"
#include "game/shell/environments/ui_popup_travel_guide_enviroments_controller.h"
#include "game/shell/guide/ui_item.h"
#include "game/shell/hotspots/ui_popup_hotspot_info.h"
#include "shell_game.h"

namespace shell_test {
namespace {

using Environments = nelva::UI_Popup_TravelGuide_EnviromentsController;

/// The three built tabs on a canvas: careers (with the careers game's start, A, B and C), destinations (three
/// tagged hotspots of a catalogue of their own, on the Shore, and a destination that has none) and an item card.
class GuideTabsTest : public ShellGame {
 protected:
  // The base fixture is set up first, since the writes below go through its game. The files have
  // to be in place before a test calls Start or Open.
  void SetUp() override {
    ShellGame::SetUp();
    // Tag positions matter here. TagShore stands second on t1, t2 and t3, so the Shore counts
    // three; TagDive stands first on t1, t3 and bare, so the Diver counts a different three. None
    // of the hotspots has TagNowhere, which gives the Nowhere destination a total of zero.
    // Reordering or dropping a tag changes the expected fractions.
    game.Write("assets/tabs.json", R"([
      {"$type": "TagAsset", "$names": ["TagDive", "TagNowhere"]},
      {"$type": "ChangeTextValueGameEvent", "$name": "TextRequest"},
      {"$type": "EnvironmentGameItem", "$name": "Nowhere", "_typeID": {"_enumValue": 1}, "_tags": ["TagNowhere"]},
      {"$type": "OutfitGameItem", "$name": "Diver", "_typeID": {"_enumValue": 4}, "_tags": ["TagDive"]},
      {"$type": "HotSpotGameItem", "$name": "t1", "_typeID": {"_enumValue": 2}, "_tags": ["TagDive", "TagShore", "X", "Y"]},
      {"$type": "HotSpotGameItem", "$name": "t2", "_typeID": {"_enumValue": 2}, "_tags": ["TagLand", "TagShore", "X", "Y"]},
      {"$type": "HotSpotGameItem", "$name": "t3", "_typeID": {"_enumValue": 2}, "_tags": ["TagDive", "TagShore"]},
      {"$type": "HotSpotGameItem", "$name": "bare", "_typeID": {"_enumValue": 2}, "_tags": ["TagDive"]},
      {"$type": "TagAsset", "$names": ["X", "Y"]},
      {"$type": "GameItemsAsset", "$name": "TabCatalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["t1", "t2", "t3", "bare"]}]},
      {"$type": "AnimatorController", "$name": "Panel", "parameters": {"In": "trigger", "Out": "trigger"},
       "layers": [{"name": "Base", "states": {"Rest": {}}}]}
    ])");
    // Unlocked careers and the next one share this template, and locked ones use the template
    // after it. The two differ in component type, which is how the careers test tells a card from
    // a badge.
    game.Write("templates/cards/career.json",
               R"({"name": "Career", "components": [{"$type": "RectTransform"}, {"$type": "UI_Career_Configurator"}]})");
    game.Write("templates/cards/locked.json",
               R"({"name": "Locked", "components": [{"$type": "RectTransform"}, {"$type": "UI_Career_Info"}]})");
    game.Write("templates/cards/hotspot.json",
               R"({"name": "Spot", "components": [{"$type": "RectTransform"}, {"$type": "UI_Hotspot_Configurator"}]})");
    // The first environment has an animator and a parent for its cards, both of them Panel.
    // Nowhere has neither, so a destination without a panel is covered too. Both bars start at
    // 0.5, a value that no test expects, so a fill that was not written makes a check fail.
    game.Write("scenes/tabs.json", R"({"objects": [
      {"name": "Tabs", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [
        {"name": "Careers", "components": [{"$type": "RectTransform"},
          {"$type": "UI_Popup_TravelGuide_CareersController", "parent": "Tabs/Careers", "_outfitsManager": "Careers",
           "pre_Career": "cards/career", "pre_Career_Next": "cards/career", "pre_Career_Locked": "cards/locked"}]},
        {"name": "Places", "components": [{"$type": "RectTransform"},
          {"$type": "UI_Popup_TravelGuide_EnviromentsController", "_availabilityAsset": "Availability", "_hotspotsType": "HotSpots",
           "items": "TabCatalogue", "hotspotsTemplate": "cards/hotspot", "environments": [
             {"environmentGameItem": "Shore", "portionText": "Tabs/Places/Portion", "portionImage": "Tabs/Places/Fill",
              "animator": "Tabs/Places/Panel", "hotspotsParent": "Tabs/Places/Panel"},
             {"environmentGameItem": "Nowhere", "portionText": "Tabs/Places/Empty", "portionImage": "Tabs/Places/EmptyFill"}],
           "outfits": [{"outfitGameItem": "Diver", "portionText": "Tabs/Places/Diver"}]}],
         "children": [
           {"name": "Portion", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
           {"name": "Fill", "components": [{"$type": "RectTransform"}, {"$type": "Image", "type": "Filled", "fillAmount": 0.5}]},
           {"name": "Empty", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
           {"name": "EmptyFill", "components": [{"$type": "RectTransform"}, {"$type": "Image", "type": "Filled", "fillAmount": 0.5}]},
           {"name": "Diver", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
           {"name": "Panel", "components": [{"$type": "RectTransform"}, {"$type": "Animator", "controller": "Panel"}]}]},
        {"name": "Item", "components": [{"$type": "RectTransform"},
          {"$type": "UI_Item", "m_name": "Tabs/Item/Name", "_gameItemAvailabilityAsset": "Availability", "popup": "views/plain"}],
         "children": [{"name": "Name", "components": [{"$type": "RectTransform"}, {"$type": "Text"},
           {"$type": "NVLocalizedText", "currentText": "Tabs/Item/Name", "_changeTextValueEvt": "TextRequest"}]}]}]}]})");
  }
  // The game has to run before the additive load, so that the names in the scene can be matched to
  // its assets. The frame afterwards lets the new components start.
  void Open(const std::string& saved) {
    Start(saved);
    game.Load("tabs", engine::LoadSceneMode::Additive);
    game.Frame();
  }
  // The path is relative to Tabs and has to name an object with a Text, as the result of the
  // search is dereferenced directly.
  std::string TextOf(const std::string& path) { return game.Find<engine::Text>("Tabs/" + path)->text; }
  float FillOf(const std::string& path) { return game.Find<engine::ui::Image>("Tabs/" + path)->fillAmount; }
  // Needs a started game but not the tabs scene, which lets a test set availability before the
  // tabs count for the first time.
  void MakeAvailable(const std::string& name) { availability->SetGameItemAvailable(Item(name), true); }
};

// With A owned, B is the next career and gets a normal card, while C behind it gets a locked
// badge.
TEST_F(GuideTabsTest, CareersShowTheUnlockedOnesTheNextAndLockedBadgesForTheRest) {
  Open(R"({"parserVersion": 1, "activeHotspots": ["h1", "h2", "h3"], "activeClothes": ["A"]})");
  auto* tab = game.Find<nelva::UI_Popup_TravelGuide_CareersController>("Tabs/Careers");
  tab->Init();
  game.Frame();
  Names made;
  // Children come in sibling order, so the list checks the order of the cards as well as their
  // kinds.
  for (const engine::Ref<engine::SceneObject>& child : game.FindObject("Tabs/Careers")->Children()) {
    if (auto* card = child->GetComponent<nelva::UI_Career_Configurator>()) made.push_back("card " + card->CurrentItem()->Name());
    if (auto* badge = child->GetComponent<nelva::UI_Career_Info>()) made.push_back("locked " + badge->Career()->Name());
  }
  EXPECT_EQ(made, (Names{"card start", "card A", "card B", "locked C"}));
  EXPECT_EQ(tab->currentCards.size(), 3u) << "the locked badges are not kept";

  // Unload hides the cards but keeps them, so the second Init has to activate them again. Four
  // children afterwards, the same three cards and one badge as before, show that nothing was
  // duplicated.
  tab->Unload({});
  EXPECT_FALSE(tab->currentCards.front()->Owner().ActiveSelf());
  tab->Init();
  EXPECT_TRUE(tab->currentCards.front()->Owner().ActiveSelf()) << "shown again, not built again";
  EXPECT_EQ(game.FindObject("Tabs/Careers")->Children().size(), 4u);
}

TEST_F(GuideTabsTest, DestinationsCountTheirHotspotsAndGainCardsAsHotspotsAreFound) {
  Start(R"({"parserVersion": 1})");
  // Set before the scene loads, so that t1 is already part of the first count.
  MakeAvailable("t1");
  game.Load("tabs", engine::LoadSceneMode::Additive);
  game.Frame();
  EXPECT_EQ(TextOf("Places/Portion"), "1/3") << "t1 to t3 have the Shore's tag second; bare has too few tags";
  EXPECT_NEAR(FillOf("Places/Fill"), 1.0f / 3, 1e-5);
  EXPECT_EQ(TextOf("Places/Empty"), "0/0");
  // The bar was authored at 0.5, so 0 proves that the tab wrote it even though a total of zero
  // leaves no share to compute.
  EXPECT_EQ(FillOf("Places/EmptyFill"), 0) << "nothing to find shows an empty bar";
  EXPECT_EQ(TextOf("Places/Diver"), "1/3") << "the Diver's tag first: t1, t3 and bare";
  // There is one card for each counted hotspot: t2 and t3 have theirs although t1 alone is
  // available so far.
  EXPECT_EQ(game.FindObject("Tabs/Places/Panel")->Children().size(), 3u);

  MakeAvailable("t3");
  engine::SceneObject* places = game.FindObject("Tabs/Places");
  // Switching the object off and on recounts the destinations at once, without a frame in between.
  // t1 and t3 now make 2/3 for the Shore. A recount would give the Diver 2/3 as well, so its 1/3
  // shows that the outfit lines were left alone.
  places->SetActive(false);
  places->SetActive(true);
  EXPECT_EQ(TextOf("Places/Portion"), "2/3");
  EXPECT_EQ(TextOf("Places/Diver"), "1/3") << "career lines are counted on request only";
  EXPECT_EQ(game.FindObject("Tabs/Places/Panel")->Children().size(), 3u) << "no card is made twice";

  auto* tab = game.Find<Environments>("Tabs/Places");
  // The two calls reach the same entry in different ways, one by its tag and the other by a
  // handler without arguments. Both flip environmentIn, so the second takes the panel out again.
  tab->EnvironmentPressed(Asset<nelva::TagAsset>("TagShore"));
  EXPECT_TRUE(tab->environments[0].environmentIn);
  tab->SavannaPressed();
  EXPECT_FALSE(tab->environments[0].environmentIn) << "the same panel, pressed again, slides out";
}

TEST_F(GuideTabsTest, AHotspotCardTappedTwiceBeforeItsPopupShowsInitialisesItOnce) {
  Start(R"({"parserVersion": 1})");
  MakeAvailable("t1");
  game.Load("tabs", engine::LoadSceneMode::Additive);
  game.Frame();
  // The template's object is called Spot, yet the card is found as t1: a card takes the name of
  // its hotspot.
  auto* card = game.Find<nelva::UI_Hotspot_Configurator>("Tabs/Places/Panel/t1");
  ASSERT_NE(card, nullptr);
  // The template sets neither field, so the test supplies the availability and the window that the
  // card opens.
  card->_gameItemAvailabilityAsset = availability;
  card->windowIdAsset = Id("Full");
  const int before = PreShowListeners();
  // The popup appears some frames later, and until then the card waits as one listener. A second
  // listener would initialise the popup twice.
  card->ShowPopUp();
  card->ShowPopUp();
  EXPECT_EQ(PreShowListeners(), before + 1);
  game.Frame(20);
  auto* full = On<nelva::UI_Popup_Hotspot_Info>("Full");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->CurrentItem()->Name(), "t1");
  // The count is back where it began: the card stops listening once its window has come.
  EXPECT_EQ(PreShowListeners(), before);
}

TEST_F(GuideTabsTest, ALockedItemCardShowsQuestionMarksAndOpensNothing) {
  Open(R"({"parserVersion": 1})");
  auto* card = game.Find<nelva::UI_Item>("Tabs/Item");
  // i1 is not available in this save, so Init has to hide the name. The second argument is the
  // object whose children are counted below, to notice a popup that opens after all.
  card->Init(Item<nelva::ItemGameItem>("i1"), game.FindObject("Tabs"));
  EXPECT_EQ(TextOf("Item/Name"), "???");
  const std::size_t before = game.FindObject("Tabs")->Children().size();
  card->ShowPopUp();
  EXPECT_EQ(game.FindObject("Tabs")->Children().size(), before);

  MakeAvailable("i1");
  // Init runs again so that the card takes up the new availability. The unlocked card is checked
  // by its localisation key and not by its text, so the test does not depend on a translation.
  card->Init(Item<nelva::ItemGameItem>("i1"), game.FindObject("Tabs"));
  EXPECT_EQ(card->localizationId, Item<nelva::ItemGameItem>("i1")->GetNameKey());
}

}  // namespace
}  // namespace shell_test
