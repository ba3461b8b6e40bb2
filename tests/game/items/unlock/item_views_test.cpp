/*
 * Drives the item card and the item popup through a small running game, with one test type derived
 * from each so that a scene can hold them. The fixture writes an asset file and a scene file,
 * starts the game, loads the scene and keeps the card found there. The tests then call Init with
 * one hotspot after another and step frames by hand, because a first picture load, animation and
 * destruction take effect only as frames pass. The card keeps its log of hook calls from one Init
 * to the next, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/asset_reference.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/unlock/ui_game_item.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::HotSpotGameItem;
using Names = std::vector<std::string>;

/// A hotspot card that reports its hooks.
class HotspotCard : public nelva::UI_GameItem<HotSpotGameItem> {
 public:
  // The card's scene fields, such as m_name and m_thumbnail, are not described here: they come
  // with the base type, which is why the base has to be named.
  static void Describe(engine::TypeBuilder<HotspotCard>& type) { type.Base<UI_GameItem<HotSpotGameItem>>(); }
  void SetText() override { calls.push_back("text"); }
  void OnInitializationAborted() override { calls.push_back("aborted"); }
  void OnInitializationFinished() override { calls.push_back("finished"); }
  Names calls;
};

// Adds nothing to the popup template; it gives the hotspot version a registered name that the
// scene's $type can use.
class HotspotPopup : public nelva::UI_Popup_GameItemInfo<HotSpotGameItem> {
 public:
  static void Describe(engine::TypeBuilder<HotspotPopup>& type) { type.Base<UI_Popup_GameItemInfo<HotSpotGameItem>>(); }
};

class ItemViewsTest : public ::testing::Test {
 protected:
  // Types are registered once for the suite, ahead of the first SetUp, since the JSON written
  // there names them by $type.
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::RegisterRenderTypes();
    engine::Register<HotspotCard>("ItemViewsTests.HotspotCard");
    engine::Register<HotspotPopup>("ItemViewsTests.HotspotPopup");
  }

  void SetUp() override {
    // Three hotspots cover the thumbnail cases: pictured names a sprite, bare names nothing, and
    // wrong names HotSpots, which exists but is a GameItemType. All start unavailable, so
    // availability can only come from the test. The Out clip calls ReceiveCallback at 0.1 seconds,
    // its very end, and the popup's destruction is tested against that moment.
    game.Write("assets/items.json", R"([
      {"$type": "Engine.UI.Sprite", "$name": "Thumb"},
      {"$type": "GameItemType", "$name": "HotSpots", "enumValue": 2},
      {"$type": "HotSpotGameItem", "$name": "pictured", "_availableByDefault": false, "_thumbnail": "Thumb"},
      {"$type": "HotSpotGameItem", "$name": "bare", "_availableByDefault": false},
      {"$type": "HotSpotGameItem", "$name": "wrong", "_availableByDefault": false, "_thumbnail": "HotSpots"},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["pictured", "bare", "wrong"]}]},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue"},
      {"$type": "AnimationClip", "$name": "In", "length": 0.1},
      {"$type": "AnimationClip", "$name": "Out", "length": 0.1, "events": [{"time": 0.1, "method": "ReceiveCallback"}]},
      {"$type": "AnimatorController", "$name": "PopupMotion", "parameters": {"Entry_": "trigger", "Exit_": "trigger"},
       "layers": [{"name": "Base", "default": "Rest",
                   "states": {"Rest": {}, "Entry_": {"clip": "In"}, "Exit_": {"clip": "Out"}},
                   "transitions": [{"from": "*", "to": "Entry_", "when": ["Entry_"]},
                                   {"from": "*", "to": "Exit_", "when": ["Exit_"]}]}]}
    ])");
    // Popup's animator starts disabled, so a test can tell whether Init switched it on. StillPopup
    // has no animator at all, for the case of closing without an exit.
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "Card", "components": [{"$type": "RectTransform"},
        {"$type": "HotspotCard", "m_name": "Card/Name", "m_Icon": "Card/Icon", "m_thumbnail": "Card/Thumb",
         "_gameItemAvailabilityAsset": "Availability"}],
       "children": [{"name": "Name", "components": [{"$type": "RectTransform"}, {"$type": "NVLocalizedText"}]},
                    {"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]},
                    {"name": "Thumb", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]},
      {"name": "Holder"},
      {"name": "Popup", "components": [{"$type": "RectTransform"},
        {"$type": "Animator", "$enabled": false, "controller": "PopupMotion"},
        {"$type": "HotspotPopup", "m_Animator": "Popup"}]},
      {"name": "StillPopup", "components": [{"$type": "RectTransform"}, {"$type": "HotspotPopup"}]}
    ]})");
    // Both files must be written before the game starts and loads the scene, and the card can be
    // found only after the load.
    game.Start();
    game.Load("main");
    card = game.Find<HotspotCard>("Card");
  }

  Ref<HotSpotGameItem> Hotspot(const char* name) { return game.Asset<HotSpotGameItem>(name); }
  engine::ui::Image& Image(const char* path) { return *game.Find<engine::ui::Image>(path); }
  std::string State(const char* popup) { return game.Find<engine::Animator>(popup)->GetCurrentAnimatorStateInfo(0).name; }

  testing_support::TestGame game;
  HotspotCard* card = nullptr;
};

TEST_F(ItemViewsTest, AViewShowsItsItemsPicturesAndSkipsWhatIsMissing) {
  engine::ui::Image& thumb = Image("Card/Thumb");
  // A null item aborts the view: the holder passed along with it is not kept, and the thumbnail's
  // object stays active.
  card->Init(nullptr, game.FindObject("Holder"));
  EXPECT_EQ(card->calls, Names{"aborted"});
  EXPECT_EQ(card->parentPopUp, nullptr);
  EXPECT_TRUE(thumb.Owner().ActiveSelf());

  // The first load answers in a later frame. A hotspot has no icon: the icon is left as it is.
  card->Init(Hotspot("pictured"), game.FindObject("Holder"));
  // The log is never cleared, so its first entry is still the abort above. This Init adds two: the
  // text is set before the view reports itself finished, and neither waits for the picture.
  EXPECT_EQ(card->calls, (Names{"aborted", "text", "finished"}));
  EXPECT_EQ(card->parentPopUp, game.FindObject("Holder"));
  EXPECT_EQ(card->CurrentItem(), Hotspot("pictured"));
  EXPECT_EQ(thumb.sprite, nullptr);
  game.Frame(2);
  EXPECT_EQ(thumb.sprite->Name(), "Thumb");
  EXPECT_TRUE(thumb.Owner().ActiveSelf());
  EXPECT_TRUE(Image("Card/Icon").Owner().ActiveSelf());

  // No picture, or one that is no sprite, hides the image, so that a reused view shows nothing stale.
  card->Init(Hotspot("bare"), nullptr);
  EXPECT_FALSE(thumb.Owner().ActiveSelf());
  EXPECT_EQ(thumb.sprite, nullptr);
  card->Init(Hotspot("pictured"), nullptr);  // loaded already: at once
  EXPECT_TRUE(thumb.Owner().ActiveSelf());
  // The thumbnail was showing just before, so finding it hidden proves that this Init hid it. The
  // asset has not been loaded yet, hence the two frames.
  card->Init(Hotspot("wrong"), nullptr);
  game.Frame(2);
  EXPECT_FALSE(thumb.Owner().ActiveSelf());

  // What the view loaded it gives back when it goes.
  EXPECT_GT(engine::AssetReference("Thumb").LoadCount(), 0);
  // Destruction is complete after the next frame, and the view's hold on the picture goes with it.
  // The card pointer must not be used from here on.
  game.Engine().Destroy(&card->Owner());
  game.Frame();
  EXPECT_EQ(engine::AssetReference("Thumb").LoadCount(), 0);
}

TEST_F(ItemViewsTest, AViewsItemIsAvailableOnlyWithAServiceThatSaysSo) {
  auto* availability = game.Asset<nelva::GameItemAvailabilityAsset>("Availability");
  card->Init(Hotspot("bare"), nullptr);
  EXPECT_FALSE(card->GameItemAvailable());
  availability->SetGameItemAvailable(Ref<nelva::GameItem>(Hotspot("bare")), true);
  EXPECT_TRUE(card->GameItemAvailable());
  // The item is still available from the step above; taking the service away is enough to turn the
  // answer to false.
  card->_gameItemAvailabilityAsset = nullptr;
  EXPECT_FALSE(card->GameItemAvailable());
  EXPECT_EQ(card->Popup(), nullptr);
}

TEST_F(ItemViewsTest, APopupPlaysItsEntryAndIsDestroyedWhenItsExitEnds) {
  auto* popup = game.Find<HotspotPopup>("Popup");
  popup->Init(nullptr);
  game.Frame();
  EXPECT_FALSE(game.Find<engine::Animator>("Popup")->Enabled());  // nothing shown, nothing played

  popup->Init(Hotspot("pictured"));
  EXPECT_EQ(popup->parentPopUp, nullptr);
  EXPECT_TRUE(game.Find<engine::Animator>("Popup")->Enabled());
  game.Frame();
  EXPECT_EQ(State("Popup"), "Entry_");

  // A Ref turns false once its object is destroyed, so it can still be asked when the popup is
  // gone; the raw popup pointer cannot.
  const Ref<engine::SceneObject> shown = &popup->Owner();
  popup->Close();
  // At sixty frames a second, three frames are 0.05 seconds, half of the exit clip, so the popup
  // must still exist. Six more make 0.15 seconds, past the clip's event at 0.1, and by then it
  // must be gone.
  game.Frame(3);
  EXPECT_EQ(State("Popup"), "Exit_");
  EXPECT_TRUE(shown) << "destroyed before its exit ended";
  game.Frame(6);
  EXPECT_FALSE(shown);

  // Without an animator there is no exit to wait for.
  const Ref<engine::SceneObject> still = game.FindObject("StillPopup");
  game.Find<HotspotPopup>("StillPopup")->Close();
  game.Frame();
  EXPECT_FALSE(still);
}

}  // namespace
