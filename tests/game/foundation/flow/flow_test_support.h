#pragma once
// What the flow tests share: an asset that notes what content calls on it, and a listener that notes every raise
// of an event asset with its arguments, both into one list of lines.

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_serializer.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/sequence.h"
#include "game/foundation/flow/system_events.h"
#include "game/foundation/register_foundation_types.h"

namespace flow_test {

class Notes : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Notes>& type) {
    type.Base<engine::Asset>().Method("Note", &Notes::Note).Method("Fail", &Notes::Fail).Method("RerunOnce", &Notes::RerunOnce);
  }
  void OnEnabled() override { lines.clear(); }

  void Note(std::string text) { lines.push_back(text); }
  void Heard(std::string scene) { lines.push_back("callback " + scene); }
  void Fail() { throw std::runtime_error("the action failed"); }
  /// Starts the `rerun` sequence again while `reruns` lasts, from inside one of its own steps.
  void RerunOnce() {
    if (reruns-- > 0) rerun->Run();
  }

  engine::Ref<nelva::Sequence> rerun;
  int reruns = 0;
  std::vector<std::string> lines;
};

inline void RegisterTypes() {
  nelva::RegisterFoundationTypes();
  engine::Register<Notes>("Test.Notes");
}

inline std::string Text(const engine::Ref<nelva::GameState>& state) { return state ? state->Name() : "none"; }
inline std::string Text(const std::string& text) { return text; }
inline std::string Text(float number) { return fmt::format("{:.1f}", number); }
inline std::string Text(bool value) { return value ? "true" : "false"; }
inline std::string Text(int number) { return std::to_string(number); }
inline std::string Text(nelva::AppFocusMode mode) { return nelva::EnumNames(mode)[static_cast<std::size_t>(mode)].name; }
inline std::string Text(engine::Scene scene) {
  if (!scene) return "none";
  const std::string name = engine::Engine::Current().scenes.NameOf(scene);
  return name.empty() ? "closed" : name;
}
inline std::string Text(engine::LoadSceneMode mode) { return mode == engine::LoadSceneMode::Additive ? "Additive" : "Single"; }

/// Notes each raise of `event` as "label(arg, arg)"; declare it after the game so that it goes first.
template <class... A>
class Recorder : public nelva::IGameEventRegisterT<A...> {
 public:
  Recorder(nelva::GameEventT<A...>* event, std::string label, std::vector<std::string>& lines)
      : event_(event), label_(std::move(label)), lines_(lines) {
    event_->RegisterListener(this);
  }
  Recorder(const Recorder&) = delete;
  ~Recorder() override {
    if (engine::Engine::Running() && event_) event_->UnregisterListener(this);
  }

  void OnEventRaised(nelva::GameEventT<A...>&, A... args) override {
    std::string text;
    bool first = true;
    ((text += (first ? "" : ", ") + Text(args), first = false), ...);
    lines_.push_back(label_ + "(" + text + ")");
  }

 private:
  engine::Ref<nelva::GameEventT<A...>> event_;
  std::string label_;
  std::vector<std::string>& lines_;
};

template <class... A>
Recorder(nelva::GameEventT<A...>*, std::string, std::vector<std::string>&) -> Recorder<A...>;

}  // namespace flow_test
