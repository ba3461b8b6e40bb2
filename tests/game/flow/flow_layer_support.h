/*
 * Turns calls made by the flow code into lines of text in one global list, so that a test can
 * compare their order and times as a whole. The setting and the condition write from the hooks a
 * graph calls, and the probe track makes a mixer that writes at every evaluation. Lines stay in
 * the list across tests until it is taken or cleared. RegisterTypes has to run before content that
 * names the test types is read.
 */
#pragma once
// What the flow engine's tests share: node contents and a timeline track that note what is called on them, with
// the times they see, into one list of lines; and the registration of every type that they use.

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/register_engine_types.h"
#include "engine/timeline/track_asset.h"
#include "game/flow/graph/conditions_asset.h"
#include "game/flow/graph/state_setting_asset.h"
#include "game/flow/register_flow_layer_types.h"
#include "game/flow/timeline/timeline_player_controller.h"
#include "game/foundation/register_foundation_types.h"

namespace flow_layer_test {

// Being `inline`, this is one list for all sources that include the header; with `static`, each
// source would have its own and miss the others' notes.
inline std::vector<std::string> notes;

// Fixed to three decimals so that small float errors do not reach the compared text; a time below
// half a millisecond also reads 0.000.
inline std::string Time(float time) { return fmt::format("{:.3f}", time); }

/// Notes its window and node hooks; with `steps`, also its per-step hooks (only those inside its window unless
/// `outside` is set too).
class NoteSetting : public nelva::StateSettingAsset {
 public:
  static void Describe(engine::TypeBuilder<NoteSetting>& type) {
    type.Base<nelva::StateSettingAsset>().Field("steps", &NoteSetting::steps).Field("outside", &NoteSetting::outside);
  }
  void EnterNode(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues& values, const nelva::TimeRangeData&, float time,
                 float) override {
    Note("EnterNode", values, time);
  }
  // The base runs first, so any notes its work causes stand before the ExitNode line. The other
  // hooks here do not call their base.
  void ExitNode(nelva::SMNodeBase& node, nelva::ISMPlayer& data, const nelva::UseValues& values,
                const nelva::TimeRangeData& window, float time, float nTime) override {
    nelva::StateSettingAsset::ExitNode(node, data, values, window, time, nTime);
    Note("ExitNode", values, time);
  }
  void EnterExecutionRange(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues& values, const nelva::TimeRangeData&,
                           float time, float) override {
    Note("Enter", values, time);
  }
  void ExitExecutionRange(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues& values, const nelva::TimeRangeData&,
                          float time, float) override {
    Note("Exit", values, time);
  }
  bool steps = false;
  bool outside = false;

 protected:
  void OnExecuteUpdateBeforeFixedUpdate(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues& values, float time,
                                        float) override {
    if (steps) Note("Before", values, time);
  }
  void OnExecuteUpdateAfterFixedUpdate(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues& values, float time,
                                       float) override {
    if (steps) Note("After", values, time);
  }
  void OnExecuteUpdateBeforeFixedUpdateOutside(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues& values, float time,
                                               float) override {
    if (steps && outside) Note("BeforeOutside", values, time);
  }
  void OnExecuteUpdateAfterFixedUpdateOutside(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues& values, float time,
                                              float) override {
    if (steps && outside) Note("AfterOutside", values, time);
  }

 private:
  // The first value serves as the label, so one asset used several times in a node can be told
  // apart: EnterNode with the value "later" at 0.05 gives "EnterNode later 0.050". Without values
  // the asset's own name is used.
  void Note(const char* hook, const nelva::UseValues& values, float time) {
    const std::string label = values.empty() ? Name() : values.front().StringValue();
    notes.push_back(std::string(hook) + " " + label + " " + Time(time));
  }
};

/// Holds while `holds` is set, or at its `holdsAtCheck`-th test; notes every test when `noted`.
class NoteCondition : public nelva::ConditionsAsset {
 public:
  static void Describe(engine::TypeBuilder<NoteCondition>& type) {
    type.Base<nelva::ConditionsAsset>()
        .Field("holds", &NoteCondition::holds)
        .Field("holdsAtCheck", &NoteCondition::holdsAtCheck)
        .Field("noted", &NoteCondition::noted);
  }
  // The count goes up before the comparison, so `holdsAtCheck` 3 holds at the third test and not
  // at the fourth, and the default 0 never matches. The count belongs to the asset, so all uses of
  // it add to the same number.
  bool OnCheckCondition(nelva::SMNodeBase&, nelva::ISMPlayer&, const nelva::UseValues&, const nelva::TimeRangeData&, float time,
                        float) override {
    ++checks;
    if (noted) notes.push_back("check " + Name() + " " + Time(time));
    return holds || checks == holdsAtCheck;
  }
  bool holds = false;
  int holdsAtCheck = 0;
  bool noted = false;
  int checks = 0;
};

class ProbeClip : public engine::ClipAsset {
 public:
  static void Describe(engine::TypeBuilder<ProbeClip>& type) { type.Base<engine::ClipAsset>().Field("label", &ProbeClip::label); }
  std::string label;
};

/// Notes every evaluation with the labels of its active clips; can jump its controller once, at an evaluation.
class ProbeMixer : public engine::TrackMixer {
 public:
  // Defined after ProbeTrack, because it reads that class's fields while the track in turn creates
  // this mixer.
  void ProcessFrame(const engine::FrameInfo& info, engine::Object* playerData) override;
  int evaluations = 0;
};

class ProbeTrack : public engine::TrackAsset {
 public:
  static void Describe(engine::TypeBuilder<ProbeTrack>& type) {
    type.Base<engine::TrackAsset>().Field("jumpAtEvaluation", &ProbeTrack::jumpAtEvaluation).Field("jumpTo", &ProbeTrack::jumpTo);
  }
  // ProcessFrame casts its clips to ProbeClip without a check, so the two must name the same type.
  const engine::TypeInfo& ClipType() const override { return engine::TypeOf<ProbeClip>(); }
  engine::TrackMixer* CreateTrackMixer(engine::TimelinePlayer& player) override { return MakeMixer<ProbeMixer>(player); }
  // The number of the evaluation that jumps, counted from 1 by the mixer; 0 means no jump.
  int jumpAtEvaluation = 0;
  double jumpTo = 0;
};

inline void ProbeMixer::ProcessFrame(const engine::FrameInfo& info, engine::Object* playerData) {
  std::string line = fmt::format("{:.3f}", info.time);
  // Clips without weight are left out, so an evaluation with no active clip notes the time alone.
  for (int i = 0; i < GetInputCount(); ++i) {
    if (GetInputWeight(i) > 0) line += " " + static_cast<ProbeClip&>(*GetInputClip(i).asset).label;
  }
  notes.push_back(line);
  const auto& track = static_cast<const ProbeTrack&>(*Track());
  // The line is noted before the jump and so keeps the old time. The count has already moved on,
  // so if SetTime leads to another evaluation, that one does not jump again.
  if (++evaluations == track.jumpAtEvaluation) {
    if (auto* controller = dynamic_cast<nelva::TimelinePlayerController*>(playerData)) controller->SetTime(track.jumpTo);
  }
}

inline void RegisterTypes() {
  engine::RegisterEngineTypes();
  nelva::RegisterFoundationTypes();
  nelva::RegisterFlowLayerTypes();
  engine::Register<NoteSetting>("Test.NoteSetting");
  engine::Register<NoteCondition>("Test.NoteCondition");
  engine::Register<ProbeClip>("Test.ProbeClip");
  engine::Register<ProbeTrack>("Test.ProbeTrack");
}

// Leaves the list empty, so each call returns only what was noted since the one before.
inline std::vector<std::string> Take() { return std::exchange(notes, {}); }

}  // namespace flow_layer_test
