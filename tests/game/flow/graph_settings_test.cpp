// Graph settings in authored graphs: each raise setting raises its event once when its use's window opens, with
// the arguments of the use's values, and not on later steps; the bool-variable setting writes the player's store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/flownodes/settings/event_settings.h"
#include "game/flownodes/settings/guidance_settings.h"
#include "game/flownodes/settings/list_and_window_settings.h"
#include "graph_nodes_support.h"

namespace {

using engine::Ref;
using graph_nodes_test::Recorder;
using Lines = std::vector<std::string>;

// Enters graph nodes whose settings raise events, records what arrives and compares it as lines of
// text. A recorder sits on every event asset in the list; it keeps the arguments of each raise
// until Raised() turns them into lines and empties it. Each check therefore sees only what was
// raised since the one before, which is how a first raise is told from a repeat. The fixture must
// start the game before it registers the recorders, since they attach to the loaded assets. The
// last test reads the player's variable store instead.
constexpr const char* kAssets = R"([
  {"$type": "GameEvent", "$name": "Ping"},
  {"$type": "IDAssetGameEvent", "$name": "IdRequest"},
  {"$type": "GameStateGameEvent", "$name": "ChangeState"},
  {"$type": "FtueStepGameEvent", "$name": "StepRequest"},
  {"$type": "BoolGameEvent", "$name": "Toggled"},
  {"$type": "GameItemEvtGameEvent", "$name": "ItemChosen"},
  {"$type": "HotspotGameItemGameEvent", "$name": "Captured"},
  {"$type": "TLPlaySoundGameEvent", "$name": "PlaySound"},
  {"$type": "WindowIDAssetGameEvent", "$name": "OpenWindow"},
  {"$type": "TagsGameEvent", "$name": "TagsRequest"},
  {"$type": "OnInteractionStateChangedGameEvent", "$name": "StateRequest"},
  {"$type": "OnDialogueConfigGameEvent", "$name": "Say"},
  {"$type": "OnDialogueRequestBoxOutGameEvent", "$name": "BoxOut"},
  {"$type": "FTUESmallStepAnalyticGameEvent", "$name": "SmallStep"},
  {"$type": "InteractionStateIdAsset", "$name": "Free"},
  {"$type": "DialogueDataAsset", "$name": "Guide"},
  {"$type": "DialogueSettingsAsset", "$name": "Slow"},
  {"$type": "NVFTUESmallStep", "$name": "OpenedGlobe"},
  {"$type": "IDAsset", "$name": "Arrow"},
  {"$type": "GameState", "$name": "Play"},
  {"$type": "TimelineGameState", "$name": "Board"},
  {"$type": "FtueStep", "$name": "1.Choose"},
  {"$type": "GameItem", "$name": "Vet"},
  {"$type": "OutfitGameItem", "$name": "Explorer"},
  {"$type": "EnvironmentGameItem", "$name": "Arctic", "id": "arctic"},
  {"$type": "HotSpotGameItem", "$name": "Fox", "_environmentGameItem": "Arctic"},
  {"$type": "SoundEvent", "$name": "Whoosh"},
  {"$type": "WindowIDAsset", "$name": "PhotoPopup"},
  {"$type": "TagAsset", "$names": ["Day", "Night"]},
  {"$type": "VarAsset", "$name": "Seen", "_varType": "BOOL", "_defaultValue": false},
  {"$type": "VarAsset", "$name": "Count", "_varType": "INT", "_defaultValue": 0},
  {"$type": "GameEventSetting", "$name": "Raise"},
  {"$type": "ActivateUISequence", "$name": "Sequence"},
  {"$type": "IndicatorIDSetting", "$name": "Indicate"},
  {"$type": "OnGameStateChangeState", "$name": "ToState"},
  {"$type": "StepsFTUE", "$name": "Step"},
  {"$type": "BoolEventSetting", "$name": "Flag"},
  {"$type": "GameItemGameEventSetting", "$name": "Item"},
  {"$type": "OutfitAssetSetting", "$name": "Outfit"},
  {"$type": "GetTransformEventSetting", "$name": "Hotspot"},
  {"$type": "TLPlaySoundSetting", "$name": "Sound"},
  {"$type": "WindowIDAssetSetting", "$name": "Window"},
  {"$type": "TagsSetting", "$name": "Tags"},
  {"$type": "SetBoolVarSetting", "$name": "SetBool"},
  {"$type": "OnInteractionStateChangedEvtSetting", "$name": "Interaction"},
  {"$type": "OnDialogueConfigEvtSetting", "$name": "Dialogue"},
  {"$type": "OnDialogueRequestBoxOutSetting", "$name": "DialogueOut"},
  {"$type": "AnalyticsFTUESmallStepEventSetting", "$name": "Analytics"}
])";

/// One node a use.
constexpr const char* kNodes = R"(
  {"$type": "SMNode", "name": "Ping", "settings": [{"setting": "Raise", "values": [{"asset": "Ping"}]}]},
  {"$type": "SMNode", "name": "WrongEvent", "settings": [{"setting": "Raise", "values": [{"asset": "Toggled"}]}]},
  {"$type": "SMNode", "name": "Sequence", "settings": [{"setting": "Sequence", "values": [{"asset": "IdRequest"}, {"asset": "Arrow"}]}]},
  {"$type": "SMNode", "name": "Indicate", "settings": [{"setting": "Indicate", "values": [{"asset": "IdRequest"}, {"asset": "Arrow"}]}]},
  {"$type": "SMNode", "name": "Board", "settings": [{"setting": "ToState", "values": [{"asset": "ChangeState"}, {"asset": "Board"}]}]},
  {"$type": "SMNode", "name": "Play", "settings": [{"setting": "ToState", "values": [{"asset": "ChangeState"}, {"asset": "Play"}]}]},
  {"$type": "SMNode", "name": "Step", "settings": [{"setting": "Step", "values": [{"asset": "StepRequest"}, {"asset": "1.Choose"}]}]},
  {"$type": "SMNode", "name": "Flag", "settings": [{"setting": "Flag", "values": [{"asset": "Toggled"}, true]}]},
  {"$type": "SMNode", "name": "Item", "settings": [{"setting": "Item", "values": [{"asset": "ItemChosen"}, {"asset": "Vet"}]}]},
  {"$type": "SMNode", "name": "Outfit", "settings": [{"setting": "Outfit", "values": [{"asset": "ItemChosen"}, {"asset": "Explorer"}]}]},
  {"$type": "SMNode", "name": "NoOutfit", "settings": [{"setting": "Outfit", "values": [{"asset": "ItemChosen"}, {"asset": "Vet"}]}]},
  {"$type": "SMNode", "name": "Hotspot", "settings": [{"setting": "Hotspot", "values": [{"asset": "Captured"}, {"asset": "Fox"}]}]},
  {"$type": "SMNode", "name": "Sound", "settings": [{"setting": "Sound", "values": [{"asset": "PlaySound"}, {"asset": "Whoosh"}]}]},
  {"$type": "SMNode", "name": "Window", "settings": [{"setting": "Window", "values": [{"asset": "OpenWindow"}, {"asset": "PhotoPopup"}]}]},
  {"$type": "SMNode", "name": "NoWindow", "settings": [{"setting": "Window", "values": [{"asset": "OpenWindow"}]}]},
  {"$type": "SMNode", "name": "Tags", "settings": [{"setting": "Tags", "values": [{"asset": "TagsRequest"}, {"asset": "Day"}, null, {"asset": "Night"}]}]},
  {"$type": "SMNode", "name": "NotATag", "settings": [{"setting": "Tags", "values": [{"asset": "TagsRequest"}, {"asset": "Day"}, {"asset": "Fox"}]}]},
  {"$type": "SMNode", "name": "Interaction", "settings": [{"setting": "Interaction", "values": [{"asset": "StateRequest"}, {"asset": "Free"}]}]},
  {"$type": "SMNode", "name": "Dialogue", "settings": [{"setting": "Dialogue", "values": [{"asset": "Say"}, "TUTORIAL_HELLO", {"asset": "Guide"}, {"asset": "Slow"}]}]},
  {"$type": "SMNode", "name": "NoSpeaker", "settings": [{"setting": "Dialogue", "values": [{"asset": "Say"}, "TUTORIAL_HELLO", {"asset": "Slow"}]}]},
  {"$type": "SMNode", "name": "DialogueOut", "settings": [{"setting": "DialogueOut", "values": [{"asset": "BoxOut"}, 7]}]},
  {"$type": "SMNode", "name": "Analytics", "settings": [{"setting": "Analytics", "values": [{"asset": "SmallStep"}, {"asset": "OpenedGlobe"}]}]},
  {"$type": "SMNode", "name": "Later", "_maxTime": 2, "settings": [
    {"setting": "Raise", "values": [{"asset": "Ping"}], "range": [0.25, 1]},
    {"setting": "Flag", "values": [{"asset": "Toggled"}, false], "at": 1.2}]},
  {"$type": "SMNode", "name": "SetBool", "settings": [
    {"setting": "SetBool", "values": [{"asset": "Seen"}, true]}, {"setting": "SetBool", "values": [{"asset": "Count"}, true]}]}
)";

// Gives a null reference the text "none", so a raise with an absent argument is still visible and
// differs from no raise at all.
template <class T>
std::string Text(const Ref<T>& ref) {
  return ref ? ref->Name() : "none";
}
// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(int value) { return std::to_string(value); }
// Passes strings through unchanged, so that Raised() can call Text on every kind of argument
// alike.
std::string Text(const std::string& text) { return text; }
// A null list and an empty one stay distinct: the first gives "no list", the second "[]".
std::string Text(const nelva::TagList& tags) {
  if (!tags) return "no list";
  std::string text = "[";
  // While only the bracket is there the size is 1 and no comma is added. Day then gives "[Day" and
  // Night gives "[Day, Night". A null tag inside the list prints as "none".
  for (const auto& tag : *tags) text += (text.size() > 1 ? ", " : "") + Text(tag);
  return text + "]";
}

class GraphSettingsTest : public graph_nodes_test::GraphNodesTest {
 protected:
  void SetUp() override {
    // Has to run first: the Listen calls below look up events that exist only once the game has
    // loaded its assets.
    Start(kAssets, kNodes);
    Listen("Ping", ping);
    Listen("IdRequest", ids);
    Listen("ChangeState", states);
    Listen("StepRequest", steps);
    Listen("Toggled", flags);
    Listen("ItemChosen", items);
    Listen("Captured", hotspots);
    Listen("PlaySound", sounds);
    Listen("OpenWindow", windows);
    Listen("TagsRequest", tags);
    Listen("StateRequest", interactions);
    Listen("Say", says);
    Listen("BoxOut", boxOuts);
    Listen("SmallStep", smallSteps);
  }
  // The argument types are deduced from the recorder and select the event type to look up, so a
  // recorder member must be declared with exactly the arguments of its event.
  template <class... A>
  void Listen(const char* event, Recorder<A...>& recorder) {
    // The event is given the recorder's address, so the recorders are members of the fixture and
    // stay in place for the whole test.
    Asset<nelva::GameEventT<A...>>(event)->RegisterListener(&recorder);
  }
  /// Every raise since the last call, as "event argument".
  Lines Raised() {
    Lines lines;
    // A generic lambda, because each recorder type holds a different kind of tuple.
    auto note = [&](const char* event, auto& recorder) {
      for (const auto& call : recorder.calls) {
        // Unpacks the recorded tuple and appends each argument after a space, starting from the
        // event's name. An event without arguments gives just "Ping", while the three of Say give
        // "Say TUTORIAL_HELLO Guide Slow".
        std::apply([&](const auto&... args) { lines.push_back((std::string(event) + ... + (" " + Text(args)))); }, call);
      }
      // Emptying the recorder here is what makes the next call report new raises only.
      recorder.calls.clear();
    };
    // Lines are grouped by event in this fixed order. Raises of one event keep their sequence, but
    // the order between different events is not visible in the result.
    note("Ping", ping), note("IdRequest", ids), note("ChangeState", states), note("StepRequest", steps);
    note("Toggled", flags), note("ItemChosen", items), note("Captured", hotspots), note("PlaySound", sounds);
    note("OpenWindow", windows), note("TagsRequest", tags), note("StateRequest", interactions), note("Say", says);
    note("BoxOut", boxOuts), note("SmallStep", smallSteps);
    return lines;
  }

  // Its calls are empty tuples, so only their number carries information.
  Recorder<> ping;
  Recorder<Ref<nelva::IDAsset>> ids;
  Recorder<Ref<nelva::GameState>> states;
  Recorder<Ref<nelva::FtueStep>> steps;
  Recorder<bool> flags;
  Recorder<Ref<nelva::GameItem>> items;
  Recorder<Ref<nelva::HotSpotGameItem>> hotspots;
  Recorder<Ref<nelva::SoundEvent>> sounds;
  Recorder<Ref<nelva::trelvix::window_manager::WindowIDAsset>> windows;
  Recorder<nelva::TagList> tags;
  Recorder<Ref<nelva::InteractionStateIdAsset>> interactions;
  // The types follow the order of the event's arguments: text, speaker and settings.
  Recorder<std::string, Ref<nelva::DialogueDataAsset>, Ref<nelva::DialogueSettingsAsset>> says;
  Recorder<int> boxOuts;
  Recorder<Ref<nelva::NVFTUESmallStep>> smallSteps;
};

// The rows also cover wrong input. An event of the wrong kind raises nothing, while a missing or
// wrong argument still raises, with none in its place. In a tag list a null entry is dropped, but
// an asset that is no tag stays as an empty entry: Day, null, Night gives two tags, and Day, Fox
// gives Day and none.
TEST_F(GraphSettingsTest, EachRaiseSettingRaisesItsEventOnceWithItsValues) {
  struct Case {
    const char* node;
    // Compared as a whole list, so an extra raise fails a row just as a wrong argument does.
    Lines raised;
  } cases[] = {
      {"Ping", {"Ping"}},
      {"WrongEvent", {}},
      {"Sequence", {"IdRequest Arrow"}},
      {"Indicate", {"IdRequest Arrow"}},
      {"Board", {"ChangeState Board"}},
      {"Play", {"ChangeState none"}},  // a plain game state is no timeline game state
      {"Step", {"StepRequest 1.Choose"}},
      {"Flag", {"Toggled true"}},
      {"Item", {"ItemChosen Vet"}},
      {"Outfit", {"ItemChosen Explorer"}},
      {"NoOutfit", {"ItemChosen none"}},
      {"Hotspot", {"Captured Fox"}},
      {"Sound", {"PlaySound Whoosh"}},
      {"Window", {"OpenWindow PhotoPopup"}},
      {"NoWindow", {"OpenWindow none"}},
      {"Tags", {"TagsRequest [Day, Night]"}},
      {"NotATag", {"TagsRequest [Day, none]"}},
      {"Interaction", {"StateRequest Free"}},
      {"Dialogue", {"Say TUTORIAL_HELLO Guide Slow"}},
      {"NoSpeaker", {"Say TUTORIAL_HELLO none none"}},  // each argument is read at its own position
      {"DialogueOut", {"BoxOut 7"}},
      {"Analytics", {"SmallStep OpenedGlobe"}},
  };
  for (const Case& c : cases) {
    // These uses name no range or moment, so entering the node is already enough to make them act.
    Begin(c.node);
    // Checked before any step, which ties the raise to the entry itself. The call also empties the
    // recorders for the check after the steps.
    EXPECT_EQ(Raised(), c.raised) << c.node << ": raised when the node is entered";
    Step(0.1f);
    Step(0.5f);
    // The three steps go from early in the node to well past its end, so a repeat at either point
    // would be caught.
    Step(2.0f);
    EXPECT_EQ(Raised(), Lines{}) << c.node << ": raised again on a later step";
  }
  // Each window raise is logged first, an absent identifier as an empty name.
  Lines logged;
  // The log covers all the rows run above, so it is filtered by the setting's name before it is
  // compared.
  for (const auto& line : game.Lines()) {
    if (line.text.starts_with("WindowIDAssetSetting")) logged.push_back(line.text);
  }
  // The order follows the table, with Window before NoWindow. The space at the end of the second
  // line belongs to the expected text, as the name after it is empty.
  EXPECT_EQ(logged, (Lines{"WindowIDAssetSetting OpenWindow PhotoPopup", "WindowIDAssetSetting OpenWindow "}));
}

// The node "Later" lasts 2 s and mixes both ways to set a time: a range given as shares of the
// node's length, and a moment given in seconds.
TEST_F(GraphSettingsTest, ASettingActsWhenItsWindowOpensOncePerVisit) {
  // The second round repeats the same checks, so whatever marks a setting as done has to be reset
  // when the node is entered again.
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) {
      Begin("Later");
    } else {
      // Enters through SetNode, as a graph move does, where the first round used Play.
      Visit("Later");
    }
    // The range starts at 0.25 of 2 s, which is 0.5 s. At 0.2 s the share is only 0.1, so nothing
    // is due.
    Step(0.2f);
    EXPECT_EQ(Raised(), Lines{}) << "visit " << visit;
    Step(0.6f);  // nTime 0.3: the range opens
    EXPECT_EQ(Raised(), Lines{"Ping"}) << "visit " << visit;
    // Halfway through the node the range is still open but its raise has been made, and the moment
    // at 1.2 s has not come.
    Step(1.0f);
    EXPECT_EQ(Raised(), Lines{}) << "visit " << visit;
    // The steps jump from 1.0 to 1.3 without landing on 1.2, so the setting must act on the first
    // step beyond its moment and not only on an exact match.
    Step(1.3f);  // past the moment at 1.2 s
    EXPECT_EQ(Raised(), Lines{"Toggled false"}) << "visit " << visit;
    Step(1.9f);
    // Goes beyond the node's 2 s, to show that reaching the end raises neither event again.
    Step(3.0f);
    EXPECT_EQ(Raised(), Lines{}) << "visit " << visit;
  }
}

// The node "SetBool" writes true to two variables: Seen, a BOOL that this test has not stored, and
// Count, an INT that it has.
TEST_F(GraphSettingsTest, SetBoolVarWritesANewBoolValueToThePlayersStore) {
  auto seen = Ref<nelva::VarAsset>(Asset<nelva::VarAsset>("Seen"));
  auto count = Ref<nelva::VarAsset>(Asset<nelva::VarAsset>("Count"));
  // Stored before the node runs, so that the setting meets an existing INT entry and does not
  // create one itself.
  data->SetValue(count, 5);
  // No step follows, because the settings act as soon as the node is entered.
  Begin("SetBool");
  // An assertion and not an expectation, since the next lines read through the entry and cannot go
  // on without it.
  ASSERT_TRUE(data->HasValue(seen));
  EXPECT_EQ(data->GetValue(seen)->GetVarType(), nelva::VarType::BOOL);
  // Seen has a default of false, so true can only come from the setting.
  EXPECT_TRUE(data->GetBool(seen));
  // An existing entry of another kind keeps its kind and does not take the bool.
  EXPECT_EQ(data->GetValue(count)->GetVarType(), nelva::VarType::INT);
  // Reading false here shows that the true meant for Count was not put into the INT entry.
  EXPECT_FALSE(data->GetValue(count)->BoolValue());
}

}  // namespace
