#pragma once
// Plays an animator controller on its object: keeps the parameter values, the state of each layer and the
// transitions under way, writes the clips' curves to the object and its descendants, and calls the clips'
// animation events on the components of its own object.
//
// The engine updates every enabled animator on an active object at step 4 of each frame, by the frame's
// deltaTime times `speed`; a disabled one keeps its state, parameters and pose but does not advance. Objects
// under it that are inactive are still written. `controller` may be null: the animator then does nothing.
// Playback starts, and curves are bound to their objects, when it is first enabled or first used (a trigger set
// on an animator whose object is still inactive is kept); a new controller starts over.
//
// Events fire after the pose of the update is written, once each and in time order however long the update (a
// looping clip fires them once a pass), and never in an update by zero. They go to the first component of the
// object that has the method, looked up when they fire, so that components added later hear them.

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// The state a layer plays, as the game sees it.
struct AnimatorStateInfo {
  std::string name;          ///< empty when the layer does not exist
  float normalizedTime = 0;  ///< 1 at the end of the clip; goes on past 1 (a looping state counts its passes)
  float length = 0;          ///< seconds of one pass at speed 1
  bool loop = false;
  float speed = 1;

  bool IsName(std::string_view state) const { return name == state; }
};

class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  Animator();
  ~Animator() override;

  Ref<AnimatorController> controller;
  float speed = 1;  ///< playback speed; 0 holds the pose (events included); below 0 counts as 0

  // Parameters. A name the controller does not have, or of another type, is logged as a warning and ignored.
  // SetTrigger and ResetTrigger can be called by callback lists with the name as "arg".
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name);
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  /// Moves the float toward `value`, critically damped over about `dampTime` seconds, by one step of `deltaTime`;
  /// it never overshoots. Call it every frame.
  void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
  float GetFloat(const std::string& name);

  /// Jumps to the state at once, dropping any transition of its layer; the pose is written by the next update.
  /// `layer` -1 takes the first layer that has the state. `normalizedTime` -infinity starts the state from 0, or
  /// leaves it be when it is already playing. Events at the time jumped to do not fire, except at 0.
  void Play(std::string_view state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
  bool HasState(int layer, std::string_view state);
  /// During a transition, the state being left.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  /// During a transition, the state being entered; otherwise empty.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
  bool IsInTransition(int layer);
  int LayerCount();
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer);

  /// Advances by `deltaTime` times `speed`, takes the transitions whose conditions hold, writes the pose and
  /// then fires the events passed. Works whether or not the animator is enabled; by zero it only writes the pose.
  void Update(float deltaTime);
  /// Finds the curves' objects again (after the hierarchy under it changed).
  void Rebind();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Playback;
  Playback& Started();
  std::unique_ptr<Playback> playback_;
};

}  // namespace engine
