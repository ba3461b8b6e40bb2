// The character timeline tracks, played under a TimelinePlayerController: spawning clips that hold until their
// character has dressed, the wait for scene references, and animation states set on a spawned character.

#include <gtest/gtest.h>

#include "characters_content.h"
#include "engine/timeline/timeline_player.h"
#include "game/flow/timeline/scene_action_reference_list_asset.h"
#include "game/flow/timeline/timeline_controller.h"
#include "game/flow/timeline/timeline_player_controller.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/characters/game_character_list_asset.h"

namespace characters_tests {
namespace {

using nelva::CharacterGameItem;
using nelva::GameCharacter;

// Spawner, Nelva and characters/hero are resolved by name against kCharacterAssets and the
// templates that Start writes, so these timelines work only beside them. SpawnNelva and
// SpawnNelvaAgain share one body under two names, which lets a test play the same clip again as a
// separate timeline.
const char* kTimelines = R"([
  {"$type": "SceneActionReferenceListAsset", "$name": "Refs"},
  {"$type": "SceneActionReferenceIDAsset", "$name": "DoorId"},
  {"$type": "TimelineAsset", "$names": ["SpawnNelva", "SpawnNelvaAgain"], "tracks": [
    {"$type": "SpawnCharacterGameItemTrack", "clips": [{"start": 0, "end": 0.1, "spawner": "Spawner", "charDef": "Nelva",
      "pivotMode": "VECTOR3", "worldPosition": [2, 0, 1], "parentMode": "VECTOR3"}]}]},
  {"$type": "TimelineAsset", "$name": "SpawnGhost", "tracks": [
    {"$type": "SpawnCharacterGameItemTrack", "clips": [{"start": 0, "end": 0.1, "spawner": "Spawner", "charDef": "Ghostly"}]}]},
  {"$type": "TimelineAsset", "$name": "SpawnAtPlace", "tracks": [
    {"$type": "SpawnCharacterDefinitionTrack", "clips": [{"start": 0, "end": 0.1, "spawner": "ByDefinition",
      "charDef": "PlayerDefinition", "characterTemplate": "characters/hero", "pivotMode": "TRANSFORM",
      "pivotTransform": "place", "parentMode": "SCENEACTIONREF", "sceneActionRefList": "Refs", "parentSceneRef": "DoorId"}]}]},
  {"$type": "TimelineAsset", "$name": "WaitForDoor", "tracks": [
    {"$type": "SceneActionWaitInitTrack", "clips": [{"start": 0, "end": 0.1, "sceneActionRefList": "Refs"}]}]},
  {"$type": "TimelineAsset", "$name": "WaveTimeline", "tracks": [
    {"$type": "CharacterActionTrack", "spawner": "Spawner", "clips": [{"start": 0, "end": 0.1, "mode": "TRIGGER",
      "characterGameItem": "Nelva", "animState": "Wave", "spawner": "Spawner"}]}]}
])";

// Start splices this text into the scene's object list, hence the two bare objects with no
// brackets around them. Door begins inactive, so its handler has not yet registered DoorId in
// Refs; a test decides when that happens by activating it.
const char* kStage = R"(
  {"name": "Stage", "components": [
    {"$type": "TimelinePlayer", "references": [{"name": "place", "value": "Place"}]},
    {"$type": "TimelinePlayerController", "timelinePlayer": "Stage"},
    {"$type": "TimelineController", "timelinePlayer": "Stage"}]},
  {"name": "Door", "active": false, "position": [0, 3, 0], "components": [
    {"$type": "SceneActionReferenceHandler", "_registerList": "Refs", "_referenceID": "DoorId"}]})";

class CharacterTracksTest : public CharactersTest {
 protected:
  void SetUp() override {
    // Start has to come first, because both lookups search the scene it loads.
    Start(kStage, kTimelines);
    controller = game.Find<nelva::TimelinePlayerController>("Stage");
    player = game.Find<engine::TimelinePlayer>("Stage");
  }
  // Entering a clip at time 0 is expected to happen inside this call: the first test reads the
  // spawned character straight after it, with no frame between.
  void Play(const char* timeline) {
    game.Find<nelva::TimelineController>("Stage")->PlayTimeline(game.Asset<engine::TimelineAsset>(timeline));
  }
  /// Frames of 0.2 s: a clip of 0.1 s ends inside the first one, before any dressing can have finished.
  void Long(int count) {
    for (int i = 0; i < count; ++i) game.Engine().Frame(0.2);
  }
  // Asks the spawner for the character it holds under the item Nelva. The result is null while
  // none has been spawned, and the action clip test relies on that.
  GameCharacter* Nelva() { return spawner->GetCharacter(Item<CharacterGameItem>("Nelva")).Get(); }

  nelva::TimelinePlayerController* controller = nullptr;
  engine::TimelinePlayer* player = nullptr;
};

TEST_F(CharacterTracksTest, ASpawningClipHoldsUntilItsCharacterHasDressedAndShowsIt) {
  // Set before playing, because the clip names no parent and the character is still expected to
  // end up under Holder.
  spawner->Parent = game.FindObject("Holder");
  Play("SpawnNelva");
  GameCharacter* nelva = Nelva();
  ASSERT_NE(nelva, nullptr) << "spawned as the clip is entered";
  // Layers 9 and 3 are the _invisibleLayer and _visibleLayer that kHero gives the
  // SkinnedRendererPlugin, so a change there has to be repeated in these checks.
  EXPECT_EQ(nelva->Owner().Find("Body")->layer, 9) << "hidden while it dresses";
  EXPECT_TRUE(game.Logged("add event"));
  Long(1);
  EXPECT_TRUE(controller->IsPaused()) << "held at the clip's end";
  // The frame lasted 0.2 s, yet the time reads exactly 0.1: a holding clip pins the player to its
  // end instead of letting it overshoot.
  EXPECT_DOUBLE_EQ(player->time(), 0.1);

  Long(10);
  EXPECT_FALSE(controller->IsPaused());
  EXPECT_EQ(nelva->Owner().Find("Body")->layer, 3) << "shown once dressed";
  // Placed at the point with no rotation and no parent, then moved under the spawner's parent keeping that pose.
  EXPECT_EQ(nelva->Owner().Parent(), game.FindObject("Holder"));
  // Holder stands at (5, 0, 0), so keeping the local pose while reparenting would have put the
  // character at (7, 0, 1).
  EXPECT_EQ(nelva->Owner().Position(), engine::Vector3(2, 0, 1));
  EXPECT_EQ(nelva->Owner().Rotation(), engine::Quaternion(1, 0, 0, 0));

  // Spawned again, the character is reused and reported at once: the clip does not hold.
  Play("SpawnNelvaAgain");
  // With no hold, a single frame of 0.2 s is enough to carry the time past the clip's end at 0.1.
  Long(1);
  EXPECT_FALSE(controller->IsPaused());
  EXPECT_GT(player->time(), 0.1);
  EXPECT_EQ(Nelva(), nelva);
}

TEST_F(CharacterTracksTest, ADefinitionClipSpawnsAtItsPivotUnderItsSceneReferenceAndAMissingTemplateNeverHolds) {
  // Door must be active before the clip is entered, so that DoorId can be found in Refs when the
  // clip looks up its parent.
  game.FindObject("Door")->SetActive(true);
  game.Asset<nelva::GameCharacterSpawner>("ByDefinition")->Parent = game.FindObject("Door");
  Play("SpawnAtPlace");
  Long(10);
  auto* list = game.Asset<nelva::GameCharacterListAsset>("Characters");
  // This character comes from a definition, not an item, so it is looked up in the list by type:
  // PlayerDefinition is declared PLAYER_CONTROLLED, and the hero template names Characters as its
  // list.
  GameCharacter* hero = list->GetCharacterByType(nelva::CharacterDefinitionAsset::CharacterType::PLAYER_CONTROLLED).Get();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Owner().Parent(), game.FindObject("Door"));
  const engine::Vector3 position = hero->Owner().Position();
  // Place lies at (1, 0, 2) turned 90 degrees about y, while Door lies at (0, 3, 0). The expected
  // values are therefore Place's world pose, kept under a parent that is elsewhere.
  EXPECT_NEAR(position.x, 1, 1e-5);
  EXPECT_NEAR(position.z, 2, 1e-5);
  EXPECT_NEAR(engine::maths::EulerAngles(hero->Owner().Rotation()).y, 90, 1e-3);

  Play("SpawnGhost");
  // Ghostly has a null template, so no character exists that could report being dressed. The clip
  // must log the error and go on, or the timeline would stay paused.
  Long(1);
  EXPECT_TRUE(game.Logged("c is null", engine::LogLevel::Error));
  EXPECT_FALSE(controller->IsPaused());
}

TEST_F(CharacterTracksTest, ACharacterWithNothingToPutOnDressesWithinTheSpawnAndTheClipGoesOn) {
  // PlayerDefinition asks for the cap alone, so clearing the list leaves nothing to load. It has
  // to be done before Play, as the spawn dresses the character from this data.
  game.Asset<nelva::CharacterDefinitionAsset>("PlayerDefinition")->Data().Presets().clear();
  Play("SpawnAtPlace");
  Long(2);
  EXPECT_FALSE(controller->IsPaused()) << "the clip must not wait for a dressing that has already answered";
  EXPECT_GT(player->time(), 0.1);
}

TEST_F(CharacterTracksTest, AWaitClipHoldsUntilASceneReferenceRegisters) {
  Play("WaitForDoor");
  // Three frames make 0.6 s, six times the clip's length, which shows that the hold lasts over
  // several frames.
  Long(3);
  EXPECT_TRUE(controller->IsPaused());
  EXPECT_DOUBLE_EQ(player->time(), 0.1);
  // Activating Door registers its reference, and the next frame is expected to release the hold.
  game.FindObject("Door")->SetActive(true);
  Long(1);
  EXPECT_FALSE(controller->IsPaused());
}

TEST_F(CharacterTracksTest, AnActionClipSetsTheStateOfASpawnedCharacterOnly) {
  Play("WaveTimeline");
  Long(1);
  EXPECT_TRUE(game.Logged("entered index 0"));
  EXPECT_EQ(Nelva(), nullptr) << "never spawned: nothing to act on";

  // The character is spawned and given ten frames before the same timeline is played again, so the
  // one difference from the first run is that the clip now finds someone to act on.
  Spawn("Nelva");
  Frames(10);
  Play("WaveTimeline");
  Long(1);
  auto* states = Nelva()->GetPlugin<nelva::AnimationStatesHandler>();
  EXPECT_EQ(states->layerDatas[0].currentAnim.Get(), Item<nelva::AnimationStateAsset>("Wave"));
}

}  // namespace
}  // namespace characters_tests
