#pragma once
// A component that writes every hook it receives to one journal, so that a test can check the order in which the
// engine calls them. It can also misbehave on purpose: deactivate its object or throw inside a named hook.

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine_tests {

/// "<label>.<Hook>" for every hook of every recorder, in call order. Cleared by `RegisterRecorder`.
std::vector<std::string>& Journal();
/// The journal without per-frame hooks (Frame, LateFrame, PhysicsStep).
std::vector<std::string> JournalWithoutFrames();

class Recorder : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Recorder>& type);

  std::string label;                    ///< the name in the journal; the object's path when empty
  std::string deactivateIn;             ///< a hook ("Wake", "Enabled", ...) in which it deactivates its own object
  std::string throwIn;                  ///< a hook in which it throws
  engine::Ref<Recorder> enableOnFrame;  ///< enabled by this one in its first OnFrame
  engine::Ref<engine::SceneObject> destroyWhenDestroyed;  ///< destroyed by this one in its OnDestroyed
  bool logFrames = false;                                 ///< also journal Frame, LateFrame and PhysicsStep
  bool addInWake = false;                                 ///< adds a recorder without a label to its object in OnWake

 protected:
  void OnWake() override;
  void OnEnabled() override { Hook("Enabled"); }
  void OnFirstFrame() override { Hook("FirstFrame"); }
  void OnFrame() override;
  void OnLateFrame() override { Hook("LateFrame"); }
  void OnPhysicsStep() override { Hook("PhysicsStep"); }
  void OnDisabled() override { Hook("Disabled"); }
  void OnDestroyed() override;

 private:
  void Hook(const std::string& hook);
};

/// Registers the recorder (once) and clears the journal.
void RegisterRecorder();

}  // namespace engine_tests
