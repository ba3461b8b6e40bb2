/*
 * Writes the hooks a recorder receives to one shared list and misbehaves in them where asked. The
 * overrides hand their hook's name to Hook, which journals first and then deactivates or throws;
 * an override's own extra work comes after that, so a throw skips it.
 */
#include "recorder.h"

#include <stdexcept>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine_tests {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::vector<std::string> JournalWithoutFrames() {
  std::vector<std::string> kept;
  for (const std::string& entry : Journal()) {
    // The dot matters: "A.FirstFrame" does not end in ".Frame" and is kept.
    if (!entry.ends_with(".Frame") && !entry.ends_with(".LateFrame") && !entry.ends_with(".PhysicsStep")) {
      kept.push_back(entry);
    }
  }
  return kept;
}

void Recorder::Describe(engine::TypeBuilder<Recorder>& type) {
  type.Base<engine::Component>()
      .Field("label", &Recorder::label)
      .Field("deactivateIn", &Recorder::deactivateIn)
      .Field("throwIn", &Recorder::throwIn)
      .Field("enableOnFrame", &Recorder::enableOnFrame)
      .Field("destroyWhenDestroyed", &Recorder::destroyWhenDestroyed)
      .Field("logFrames", &Recorder::logFrames)
      .Field("addInWake", &Recorder::addInWake);
}

void Recorder::OnWake() {
  Hook("Wake");
  if (addInWake) Owner().AddComponent<Recorder>();
}

void Recorder::OnFrame() {
  Hook("Frame");
  if (Recorder* other = enableOnFrame.Get()) {
    other->SetEnabled(true);
    // Cleared so that later frames do not enable the other one again.
    enableOnFrame = nullptr;
  }
}

void Recorder::OnDestroyed() {
  Hook("Destroyed");
  if (destroyWhenDestroyed) engine::Engine::Current().Destroy(destroyWhenDestroyed.Get());
}

void Recorder::Hook(const std::string& hook) {
  const bool perFrame = hook == "Frame" || hook == "LateFrame" || hook == "PhysicsStep";
  if (!perFrame || logFrames) Journal().push_back((label.empty() ? Owner().Path() : label) + "." + hook);
  // This and the throw work in per-frame hooks even when logFrames is off. An empty name matches
  // no hook.
  if (deactivateIn == hook) Owner().SetActive(false);
  if (throwIn == hook) throw std::runtime_error("thrown on purpose");
}

void RegisterRecorder() {
  engine::Register<Recorder>("EngineTests.Recorder");
  // The list is static and outlives a test, so entries of an earlier one would otherwise remain.
  Journal().clear();
}

}  // namespace engine_tests
