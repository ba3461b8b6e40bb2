/*
 * Checks that a sound is addressed by the name of its asset, from the event that asks for it to
 * the component that plays it. Scene data ties the SendSound event to Play through a listener,
 * while FakeSoundManager subscribes Stop in code; both write to one list, which therefore also
 * shows the order of the calls. The rest covers the sound banks asset, the argument labels and the
 * names under which the event types are registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/foundation/register_foundation_types.h"
#include "game/foundation/sound/sound_banks_config.h"
#include "game/foundation/sound/sound_event.h"
#include "game/foundation/sound/sound_game_events.h"
#include "support/test_game.h"

namespace {

using nelva::SoundEvent;

/// Stands in for the sound manager: writes down the engine event names it is asked to play and stop.
class FakeSoundManager : public engine::Component {
 public:
  // The scene data sets OnStop and calls Play by these names, so both have to be described; Stop
  // is bound in code and needs no entry.
  static void Describe(engine::TypeBuilder<FakeSoundManager>& type) {
    type.Base<engine::Component>().Field("OnStop", &FakeSoundManager::OnStop).Method("Play", &FakeSoundManager::Play);
  }
  void Play(engine::Ref<SoundEvent> sound, engine::Ref<engine::SceneObject> at) {
    // The name is read at the time of the call, so a rename shows in later entries only. The
    // object may be null, as when the event is raised without arguments.
    posted.push_back("play " + sound->EventName() + " on " + (at ? at->Name() : "nothing"));
  }
  void Stop(engine::Ref<SoundEvent> sound) { posted.push_back("stop " + sound->EventName()); }

  nelva::StopSoundEventGameEventHandle OnStop;
  std::vector<std::string> posted;

 protected:
  // Listening lasts as long as the component is enabled; the removal names the same object and
  // method as the addition.
  void OnEnabled() override { OnStop.AddEventListener({this, &FakeSoundManager::Stop}); }
  void OnDisabled() override { OnStop.RemoveEventListener({this, &FakeSoundManager::Stop}); }
};

TEST(SoundAssets, SoundsAreAddressedByTheirAssetName) {
  nelva::RegisterFoundationTypes();
  // The scene refers to this type by its registered name, so the registration comes before the
  // scene is loaded.
  engine::Register<FakeSoundManager>("Test.FakeSoundManager");
  testing_support::TestGame game;
  game.Write("assets/sound.json", R"([
    {"$type": "SoundEvent", "$names": ["Play_Bird", "Play_Wind"], "description": "ambience"},
    {"$type": "SoundBanksConfig", "$name": "Forest", "id": "forest", "soundbanks": ["Init", "Forest", "Birds"]},
    {"$type": "SendSoundEventGameEvent", "$name": "SendSound", "arg0": "Play_Bird"},
    {"$type": "StopSoundEventGameEvent", "$name": "StopSound"},
    {"$type": "TLPlaySoundGameEvent", "$name": "TimelineSound"}
  ])");
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Sound", "components": [{"$type": "Test.FakeSoundManager", "OnStop": {"_Event": "StopSound"}},
      {"$type": "SendSoundEventGameEventListener", "Event": "SendSound", "Response": [{"target": "Sound", "method": "Play"}]}]},
    {"name": "Parrot"}
  ]})");
  game.Start();
  game.Load("start");

  const auto* banks = game.Asset<nelva::SoundBanksConfig>("Forest");
  ASSERT_NE(banks, nullptr);
  EXPECT_EQ(banks->Id(), "forest");
  EXPECT_EQ(banks->Soundbanks(), (std::vector<std::string>{"Init", "Forest", "Birds"}));

  auto* manager = game.Find<FakeSoundManager>("Sound");
  auto* send = game.Asset<nelva::SendSoundEventGameEvent>("SendSound");
  SoundEvent* wind = game.Asset<SoundEvent>("Play_Wind");
  // One entry with "$names" makes an asset for each name, so Play_Wind carries the description it
  // shares with Play_Bird.
  EXPECT_EQ(wind->description, "ambience");
  // Without arguments the event sends the arg0 stored in its asset, Play_Bird, and no object.
  send->Raise();
  send->Raise(wind, game.FindObject("Parrot"));
  wind->SetName("Play_Storm");  // renaming the asset changes what is played
  game.Asset<nelva::StopSoundEventGameEvent>("StopSound")->Raise(wind);
  EXPECT_EQ(manager->posted,
            (std::vector<std::string>{"play Play_Bird on nothing", "play Play_Wind on Parrot", "stop Play_Storm"}));

  EXPECT_EQ(send->arg0label(), "evt");
  EXPECT_EQ(send->arg1label(), "obj");
  EXPECT_EQ(game.Asset<nelva::StopSoundEventGameEvent>("StopSound")->arg0label(), "evt");
  EXPECT_EQ(game.Asset<nelva::TLPlaySoundGameEvent>("TimelineSound")->arg0label(), "sndEvt");
  for (const char* family : {"SendSoundEventGameEvent", "StopSoundEventGameEvent", "TLPlaySoundGameEvent"}) {
    // The empty companion gives the event type itself, so each family is looked up under three
    // names.
    for (const char* companion : {"", "Caller", "Listener"}) {
      const std::string name = std::string("com.ZEK.GameEvents.") + family + companion;
      EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
    }
  }
  EXPECT_TRUE(engine::TypeOf<SoundEvent>().IsA(engine::TypeOf<nelva::IDAsset>()));
  EXPECT_EQ(engine::TypeRegistry::Find("NelvaTeam.SoundSystem.SoundEvent"), &engine::TypeOf<SoundEvent>());
}

}  // namespace
