/*
 * Checks the cards and progress widgets that show careers: counts and bar fill, hiding when there
 * is nothing to show, the grey look and popup of a career card, and the tags, icon and colour
 * passed on by hotspot cards and badges. SetUp adds content to the careers game; each test calls
 * Open, which starts the game and adds the cards scene. Tests then capture hotspots, change the
 * outfit or initialise a card by hand, and read the widgets by scene path.
 */
#include <gtest/gtest.h>

#include <string>

#include "../careers/career_game.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/dressup/ui_hotspot_configurator.h"
#include "game/items/dressup/ui_outfit_progress_bar.h"
#include "game/items/dressup/ui_progress_by_board_and_outfit.h"
#include "game/items/tags/tags_component.h"

namespace dressup_tests {
namespace {

using engine::Ref;

/// The careers game of the careers tests with, on a canvas of their own, the two progress widgets, a career card,
/// a hotspot card and a bare badge. The widgets redraw on the "Updated" event, which the tests raise.
class CardsTest : public careers_test::CareerGame {
 protected:
  void SetUp() override {
    CareerGame::SetUp();
    game.Write("assets/cards.json", R"([
      {"$type": "GameEvent", "$name": "Updated"},
      {"$type": "Material", "$name": "Grey"},
      {"$type": "Sprite", "$names": ["Kept", "Pin"]},
      {"$type": "TagAsset", "$names": ["Ftue", "Other"]},
      {"$type": "GameState", "$name": "Menu"}])");
    // Builds one progress widget whose parts are addressed by full scene path, so the name given
    // must be the object's name under Cards: "Next" yields "Cards/Next/Bar". The extra text goes
    // straight after the last property and must begin with a comma unless it is empty.
    auto widget = [](const char* type, const char* name, const char* extra) {
      const std::string at = std::string("Cards/") + name;
      return R"({"name": ")" + std::string(name) + R"(", "components": [{"$type": "RectTransform"},
        {"$type": ")" +
             type + R"(", "bar": ")" + at + R"(/Bar", "portionText": ")" + at + R"(/Portion",
         "careerInfo": ")" +
             at + R"(/Badge", "manager": "Careers", "availabilityListUpdated": {"_Event": "Updated"},
         "OnCollectibleCaptured": {"_Event": "Captured"})" +
             extra + R"(}],
       "children": [{"name": "Bar", "components": [{"$type": "RectTransform"}, {"$type": "Image", "type": "Filled"}]},
                    {"name": "Portion", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
                    {"name": "Badge", "components": [{"$type": "RectTransform"}, {"$type": "UI_Career_Info"}]}]})";
    };
    game.Write("scenes/cards.json",
               R"({"objects": [
      {"name": "Cards", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [)" +
                   widget("UI_OutfitProgressBar", "Next", "") + "," +
                   widget("UI_ProgressByBoardAndOutfit", "Worn", R"(, "userConfig": "UserConfig", "_menu": "Menu")") +
                   R"(,
        {"name": "Career", "components": [{"$type": "RectTransform"}, {"$type": "TagsComponent"},
          {"$type": "UI_Career_Configurator", "m_thumbnail": "Cards/Career/Thumb", "_gameItemAvailabilityAsset": "Availability",
           "tagged": "Cards/Career", "desaturate": "Grey", "popup": "cards/popup"}],
         "children": [{"name": "Thumb", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]},
        {"name": "Hotspot", "components": [{"$type": "RectTransform"}, {"$type": "TagsComponent"},
          {"$type": "UI_Hotspot_Configurator", "_gameItemAvailabilityAsset": "Availability", "tagged": "Cards/Hotspot",
           "ftueTag": "Ftue", "_careerInfo": "Cards/Hotspot/Badge"}],
         "children": [{"name": "Badge", "components": [{"$type": "RectTransform"}, {"$type": "UI_Career_Info"}]}]},
        {"name": "Badge", "components": [{"$type": "RectTransform"}, {"$type": "Image", "sprite": "Kept"},
          {"$type": "UI_Career_Info", "icon": "Cards/Badge", "tintableGraphics": ["Cards/Badge"]}]}]}]})");
    game.Write("templates/cards/popup.json",
               R"({"name": "Popup", "components": [{"$type": "RectTransform"}, {"$type": "CareersTests.NextCareerProbe"}]})");
  }

  // Start comes here and not in SetUp, after all files are written. The scene is loaded additively
  // so that whatever is already loaded stays in place.
  void Open() {
    Start();
    game.Frame(2);
    game.Load("cards", engine::LoadSceneMode::Additive);
    game.Frame();
  }
  void Redraw() {
    game.Asset<nelva::GameEvent>("Updated")->Raise();
    game.Frame();
  }
  std::string Portion(const char* widget) { return game.Find<engine::Text>(std::string("Cards/") + widget + "/Portion")->text; }
  float Fill(const char* widget) { return game.Find<engine::ui::Image>(std::string("Cards/") + widget + "/Bar")->fillAmount; }
  bool Shown(const char* path) { return game.FindObject(std::string("Cards/") + path)->ActiveSelf(); }
};

TEST_F(CardsTest, TheNextCareerBarCountsSinceTheLastCareerAndShowsFullOverAnEmptyStretch) {
  Open();
  EXPECT_EQ(Portion("Next"), "0/3");
  EXPECT_EQ(Fill("Next"), 0);
  EXPECT_EQ(game.Find<nelva::UI_Career_Info>("Cards/Next/Badge")->Career()->Name(), "A");
  // The first three captures unlock A, which needs 3, and the fourth is the first toward B. The
  // count restarts there, so the bar reads 1/3 and not 4/6.
  for (const char* h : {"h1", "h2", "h3", "h4"}) Capture(h);
  Redraw();
  EXPECT_EQ(Portion("Next"), "1/3") << "A is unlocked: one of the three toward B";
  EXPECT_FLOAT_EQ(Fill("Next"), 1.0f / 3);

  // A stretch of 0 hotspots counts as complete, which also spares a division by zero; 2 of 4 gives
  // 0.5.
  EXPECT_EQ(nelva::ProgressFill(0, 0), 1) << "nothing to find between two careers of equal need";
  EXPECT_FLOAT_EQ(nelva::ProgressFill(2, 4), 0.5f);

  for (int n = 5; n <= 9; ++n) Capture("h" + std::to_string(n));
  Redraw();
  EXPECT_FALSE(Shown("Next")) << "no career left to unlock";
  EXPECT_FALSE(Shown("Next/Badge"));
}

TEST_F(CardsTest, TheWornCareerBarCountsTheBoardOrEveryDestinationFromTheMenu) {
  Open();
  user->CurrentOutfit("A");
  // Raising Chosen selects the board. At sea A has nothing to find, so the total is 0 and the bar
  // is full, by the same rule as ProgressFill(0, 0).
  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(Item<nelva::EnvironmentGameItem>("Sea"));
  Redraw();
  EXPECT_EQ(Portion("Worn"), "0/0") << "A has no hotspot at sea";
  EXPECT_EQ(Fill("Worn"), 1);

  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(Item<nelva::EnvironmentGameItem>("Land"));
  Capture("h1");
  // No Redraw here: the widget hears the Captured event itself and must count h1 at once.
  game.Frame();
  EXPECT_EQ(Portion("Worn"), "1/3") << "heard before availability has the capture, and still counted";
  EXPECT_EQ(game.Find<nelva::UI_ProgressByBoardAndOutfit>("Cards/Worn")->lasSpotUnlocked->Name(), "h1");

  user->CurrentOutfit("nothing");
  Redraw();
  EXPECT_FALSE(Shown("Worn"));
  // The hidden widget has to go on hearing the event, since this redraw is what shows it again.
  user->CurrentOutfit("B");
  Redraw();
  EXPECT_TRUE(Shown("Worn")) << "shown again once the worn career is one";
  EXPECT_EQ(Portion("Worn"), "0/2") << "B's own hotspots on land";
}

TEST_F(CardsTest, ALockedCareerIsGreyAndOpensNothingAnUnlockedOneOpensItsPopup) {
  Open();
  auto* card = game.Find<nelva::UI_Career_Configurator>("Cards/Career");
  auto* thumb = game.Find<engine::ui::Image>("Cards/Career/Thumb");
  // No hotspot is captured yet, so A is locked. The second argument becomes the parent of the
  // popup.
  card->Init(Item<nelva::OutfitGameItem>("A"), game.FindObject("Cards"));
  EXPECT_EQ(thumb->material.Get(), game.Asset<engine::Material>("Grey"));
  card->ShowPopUp();
  EXPECT_EQ(card->Popup(), nullptr);
  EXPECT_TRUE(careers_test::NextCareerProbe::Shown().empty());

  card->Init(Item<nelva::OutfitGameItem>("start"), game.FindObject("Cards"));
  // The same card is initialised again, so an unlocked career must clear the grey material left by
  // A.
  EXPECT_EQ(thumb->material, nullptr);
  card->ShowPopUp();
  ASSERT_NE(card->Popup(), nullptr);
  EXPECT_EQ(card->Popup()->Owner().Parent(), game.FindObject("Cards")) << "under the card's popup parent";
  EXPECT_EQ(careers_test::NextCareerProbe::Shown(), (careers_test::Names{"start"}));
}

// A badge redrawn again and again holds one icon load of its own, and never gives back another's.
TEST_F(CardsTest, ABadgeHoldsOneIconLoadOfItsOwn) {
  Open();
  auto* career = Item<nelva::OutfitGameItem>("B").Get();
  career->_icon = engine::AssetReference("Pin");
  auto* badge = game.Find<nelva::UI_Career_Info>("Cards/Badge");
  engine::AssetReference pin("Pin");
  // Each Init shows the icon afresh, so the load already held must be reused or given back, or the
  // count would reach 3.
  for (int i = 0; i < 3; ++i) {
    badge->Init(career);
    game.Frame(2);
  }
  EXPECT_EQ(pin.LoadCount(), 1);
  EXPECT_EQ(game.Find<engine::ui::Image>("Cards/Badge")->sprite->Name(), "Pin");

  auto* other = game.Find<nelva::UI_Career_Info>("Cards/Hotspot/Badge");
  // The second badge draws into the first one's image and finds Pin loaded. It therefore holds no
  // load, and destroying it must leave the count at 1; destroying the first badge brings it to 0.
  other->icon = game.Find<engine::ui::Image>("Cards/Badge");
  for (int i = 0; i < 3; ++i) other->Init(career);  // the icon is loaded already: answered at once
  game.Engine().Destroy(&other->Owner());
  game.Frame();
  EXPECT_EQ(pin.LoadCount(), 1) << "the first badge's load is still held";
  game.Engine().Destroy(&badge->Owner());
  game.Frame();
  EXPECT_EQ(pin.LoadCount(), 0);
}

TEST_F(CardsTest, AHotspotCardPassesOnOnlyTheTutorialTagAndABadgeKeepsItsSpriteWithoutAnIcon) {
  Open();
  auto* hotspot = Item<nelva::HotSpotGameItem>("h1").Get();
  auto* card = game.Find<nelva::UI_Hotspot_Configurator>("Cards/Hotspot");
  auto* tags = game.Find<nelva::TagsComponent>("Cards/Hotspot");
  card->Init(hotspot, nullptr);
  EXPECT_TRUE(tags->Tags().empty()) << "the hotspot has no tutorial tag";
  // Of the two tags only Ftue equals the card's "ftueTag", so Other is dropped.
  hotspot->_tags = {game.Asset<nelva::TagAsset>("Other"), game.Asset<nelva::TagAsset>("Ftue")};
  card->Init(hotspot, nullptr);
  ASSERT_EQ(tags->Tags().size(), 1u);
  EXPECT_EQ(tags->Tags()[0]->Name(), "Ftue");
  EXPECT_EQ(game.Find<nelva::UI_Career_Info>("Cards/Hotspot/Badge")->Career()->Name(), "A");

  // B is given a colour and no icon, so the badge keeps the sprite from the scene while its tint
  // changes; z is the blue part, 0.6.
  auto* career = Item<nelva::OutfitGameItem>("B").Get();
  career->baseColor = engine::Color{0.2f, 0.4f, 0.6f, 1};
  game.Find<nelva::UI_Career_Info>("Cards/Badge")->Init(career);
  auto* image = game.Find<engine::ui::Image>("Cards/Badge");
  EXPECT_EQ(image->sprite->Name(), "Kept");
  EXPECT_EQ(image->color.z, 0.6f);
}

}  // namespace
}  // namespace dressup_tests
