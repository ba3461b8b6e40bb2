// The selected-character record: a choice takes the first career outfit of the child's definition, a finished
// dressing of the chosen child the first worn outfit preset, and anything else leaves the record as it was. The
// pictures it shows stay loaded exactly as long as it shows them.

#include "game/items/careers/character_config.h"

#include <gtest/gtest.h>

#include "engine/content/asset_reference.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/characters/characters_content.h"
#include "game/items/characters/game_character.h"
#include "game/items/dressing/dressable_entity.h"

namespace characters_tests {
namespace {

// A component, so that it can sit on a scene object and be a listener of the game event; the count
// is the number of times the event reached it.
class ChangeCounter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeCounter>& type) { type.Base<engine::Component>(); }
  void Count() { ++count; }
  int count = 0;
};

// The data holds the cases that the tests tell apart. DefAda lists "nothing" first, an id with no
// preset behind it, so the search has to go on to a_ada. The preset plain_ada lacks OutfitTag and
// belongs to no career. Only career A has an icon, and DefBo has no presets at all. Config picks
// its catalogue group by OutfitKind, whose 11 matches the _typeID of the presets.
const char* kCareers = R"([
  {"$type": "GameItemType", "$name": "CareerKind", "enumValue": 10},
  {"$type": "GameItemType", "$name": "OutfitKind", "enumValue": 11},
  {"$type": "TagAsset", "$name": "OutfitTag"},
  {"$type": "Sprite", "$name": "IconA", "texture": "Stripes"},
  {"$type": "NVPresetGameItem", "$names": ["a_ada", "b_ada"], "_typeID": {"_enumValue": 11}, "_presetTags": ["OutfitTag"]},
  {"$type": "NVPresetGameItem", "$name": "plain_ada", "_typeID": {"_enumValue": 11}},
  {"$type": "OutfitGameItem", "$name": "A", "_typeID": {"_enumValue": 10}, "id": "a", "_unlocked": ["a_ada"], "_icon": "IconA"},
  {"$type": "OutfitGameItem", "$name": "B", "_typeID": {"_enumValue": 10}, "id": "b", "_unlocked": ["b_ada"]},
  {"$type": "OutfitsManager", "$name": "Careers", "outfits": ["A", "B"]},
  {"$type": "GameItemsAsset", "$name": "Outfits", "_gameItems": [
    {"_typeEnum": {"_enumValue": 11}, "_gameItems": ["a_ada", "b_ada", "plain_ada"]},
    {"_typeEnum": {"_enumValue": 10}, "_gameItems": ["A", "B"]}]},
  {"$type": "CharacterDefinitionAsset", "$name": "DefAda", "_data": {"_presets": ["nothing", "a_ada", "b_ada"]}},
  {"$type": "CharacterDefinitionAsset", "$name": "DefBo", "_data": {"_presets": []}},
  {"$type": "CharacterGameItem", "$name": "Ada", "_typeID": {"_enumValue": 20}, "_characterDefinition": "DefAda"},
  {"$type": "CharacterGameItem", "$name": "Bo", "_typeID": {"_enumValue": 20}, "_characterDefinition": "DefBo"},
  {"$type": "CharacterGameItemGameEvent", "$name": "Selected"},
  {"$type": "GameEvent", "$name": "ConfigChanged"},
  {"$type": "CharacterConfig", "$name": "Config", "selectCharacter_Evt": {"_Event": "Selected"},
   "OnDressableEntityCompleted": {"_Event": "Completed"}, "OnCharacterConfigChanged": "ConfigChanged",
   "outfitsManager": "Careers", "_nvCharSpawner": "Spawner", "_itemList": "Outfits", "outfitTag": "OutfitTag",
   "_gameItemType": "OutfitKind"}
])";

// SetUp attaches the counter but leaves config->Init() to each test, because what happens before
// Init is itself tested.
class CharacterConfigTest : public CharactersTest {
 protected:
  void SetUp() override {
    // Has to come before Start, which is given an object that names this component type.
    engine::Register<ChangeCounter>("Tests.ChangeCounter");
    Start(R"({"name": "Counter", "components": [{"$type": "Tests.ChangeCounter"}]})", kCareers);
    config = Item<nelva::CharacterConfig>("Config");
    counter = game.Find<ChangeCounter>("Counter");
    changed.Event(Item<nelva::GameEvent>("ConfigChanged"));
    changed.AddEventListener({counter, &ChangeCounter::Count});
  }
  // The removal names the same object and method as the registration, and it runs while the
  // counter and the event still exist.
  void TearDown() override { changed.RemoveEventListener({counter, &ChangeCounter::Count}); }
  // Goes through the event asset instead of calling the record, so the wiring in
  // selectCharacter_Evt is tested along with the choice.
  void Select(const char* character) {
    Item<nelva::CharacterGameItemGameEvent>("Selected")
        ->Raise(engine::Ref<nelva::CharacterGameItem>(Item<nelva::CharacterGameItem>(character)));
  }
  std::string Career() const { return config->CurrentCareer() ? config->CurrentCareer()->Name() : "none"; }

  nelva::CharacterConfig* config = nullptr;
  ChangeCounter* counter = nullptr;
  nelva::GameEventHandle changed;
};

TEST_F(CharacterConfigTest, AChoiceTakesTheFirstCareerOutfitOfTheDefinitionAndItsPictures) {
  config->Init();
  EXPECT_EQ(config->CharacterName(), "Nelva") << "the spawner's current character";
  EXPECT_EQ(Career(), "none") << "Nelva's definition names no career outfit";

  Select("Ada");
  EXPECT_EQ(config->CharacterName(), "Ada");
  EXPECT_EQ(config->Outfit()->Name(), "a_ada") << "the first id that resolves";
  // The outfit is known at once, while the career and pictures are checked after a few frames.
  Frames(3);
  EXPECT_EQ(Career(), "A");
  EXPECT_EQ(config->Icon().Get(), Item<engine::ui::Sprite>("IconA"));
  EXPECT_EQ(config->Thumbnail().Get(), nullptr) << "the outfit has no thumbnail";
  EXPECT_EQ(config->CareerNameKey(), "LABELTEXT_CAREER_A");
  // This second reference to the same key never loads anything itself. The count belongs to the
  // asset and not to one reference, so it shows the loads held by the record.
  const engine::AssetReference iconLoads("IconA");
  EXPECT_EQ(iconLoads.LoadCount(), 1) << "the record holds the icon it shows";
  // The count must end where it began: 2 would mean that the earlier load was kept, 0 that the
  // shown icon was let go.
  config->RefreshInfo();
  EXPECT_EQ(iconLoads.LoadCount(), 1) << "a refresh takes the icon again and gives the earlier load back";

  // The total so far is kept because only the difference matters from here. Choosing Bo changes
  // the name but raises nothing, since his empty definition leaves the outfit and career alone.
  const int raised = counter->count;
  EXPECT_GT(raised, 0);
  Select("Ada");
  Select("Bo");
  EXPECT_EQ(config->CharacterName(), "Bo");
  EXPECT_EQ(Career(), "A") << "a definition without presets keeps the career";
  Select("Bo");
  EXPECT_EQ(counter->count, raised) << "neither the same choice nor an empty definition raises anything";

  config->Reset();
  EXPECT_EQ(config->CharacterName(), "");
  EXPECT_EQ(config->Icon().Get(), nullptr);
  EXPECT_EQ(iconLoads.LoadCount(), 0) << "a forgotten record gives its pictures back";
}

TEST_F(CharacterConfigTest, OnlyTheChosenChildsDressingWithATaggedOutfitMovesTheCareer) {
  nelva::GameCharacter* nelva = Spawn("Nelva");
  ASSERT_NE(nelva, nullptr);
  Frames(10);
  engine::Ref<nelva::DressableEntity> entity = nelva->GetPlugin<nelva::DressableEntity>();
  // Raises the completion for Nelva's entity, whoever is chosen at that moment. The list worn
  // before is left empty, so only the list worn after can decide the result.
  auto completed = [&](std::vector<std::string> after) {
    Item<nelva::DressableEntityCompletedGameEvent>("Completed")->Raise(entity, std::vector<std::string>{}, std::move(after));
  };

  completed({"b_ada"});
  EXPECT_EQ(Career(), "none") << "before Init the record hears no dressing";

  config->Init();
  // "nothing" resolves to no preset and plain_ada has no tag, so b_ada is the first match and
  // gives career B. The tagged a_ada behind it is not reached, which shows that the order worn
  // counts and not the order of the careers.
  completed({"nothing", "plain_ada", "b_ada", "a_ada"});
  EXPECT_EQ(Career(), "B") << "the first worn preset with the outfit tag";
  completed({"plain_ada"});
  EXPECT_EQ(Career(), "B") << "no tagged outfit: nothing changes";

  Select("Ada");
  EXPECT_EQ(Career(), "A");
  // b_ada would give career B if the record looked only at the presets, so the unchanged A proves
  // that the dressed character is compared with the chosen one.
  completed({"b_ada"});
  EXPECT_EQ(Career(), "A") << "the dressed unit is registered as Nelva, who is no longer chosen";

  // Called again without a Reset in between: the record starts anew and still hears the dressing
  // that follows.
  config->Init();
  EXPECT_EQ(Career(), "none") << "Init forgets the record and takes Nelva again";
  completed({"b_ada"});
  EXPECT_EQ(Career(), "B");
}

}  // namespace
}  // namespace characters_tests
