#pragma once
// An animator controller: the parameters, layers, states and transitions that animators play. An asset, read
// from content once and shared; each animator keeps its own parameter values and playback. Checked when read:
// a transition to an unknown state, or a condition on an unknown parameter or of the wrong kind for it, stops the
// load with file and line. A state's clip may be null (a state that only waits).
//
// Content (see docs/animation.md):
//   {"$type": "AnimatorController", "$name": "Popup",
//    "parameters": {"Entry_": "trigger", "Exit_": "trigger", "open": ["bool", true]},
//    "layers": [{"name": "Base", "default": "Hidden",
//                "states": {"Hidden": {}, "Entry_": {"clip": "Popup_Entry"}, "Exit_": {"clip": "Popup_Exit"}},
//                "transitions": [{"from": "*", "to": "Entry_", "when": ["Entry_"]},
//                                {"from": "*", "to": "Exit_", "when": ["Exit_"], "duration": 0.1}]}]}

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"
#include "engine/content/serializer.h"
#include "engine/core/ref.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  ///< also a trigger's
};

struct AnimatorCondition {
  /// If: a trigger is set or a bool is true; IfNot: a bool is false.
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
  int parameterIndex = -1;   ///< into the controller's parameters, once linked
  int source = 0, line = 0;  ///< where content wrote it
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;  ///< a state of the layer, or any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;  ///< all must hold
  bool hasExitTime = false;
  float exitTime = 1;  ///< normalised time of the source state from which the transition may start
  float duration = 0;  ///< seconds of cross-fade; 0 cuts
};

struct AnimatorState {
  enum class Loop { Clip, Loop, Once };  ///< whether it loops: as its clip says, or overridden

  std::string name;
  Ref<AnimationClip> clip;  ///< may be null
  float speed = 1;          ///< factor on the animator's time; below 0 counts as 0
  Loop loop = Loop::Clip;

  bool Loops() const;
  /// The clip's length, or 1 s for a state without a clip or with an empty one: normalised time and exit times
  /// need a length.
  float Length() const;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;  ///< the weight layer 0 is always 1
  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<AnimatorTransition> transitions;  ///< in authored order, which is the order they are tried

  /// The index of the state of that name, or -1.
  int FindState(std::string_view name) const;
};

class AnimatorController : public Asset {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  /// The index of the parameter of that name, or -1.
  int FindParameter(std::string_view name) const;

  /// Links the conditions to the parameters; fails naming the condition's file and line.
  void OnRead(ReadContext& context) override;
};

template <>
struct Serializer<std::vector<AnimatorParameter>> {
  static std::string Expected();
  static void Read(std::vector<AnimatorParameter>& value, const ContentValue& content, ReadContext& context);
  static void Write(const std::vector<AnimatorParameter>& value, ContentValue& content, WriteContext& context);
};

template <>
struct Serializer<AnimatorLayer> {
  static std::string Expected();
  static void Read(AnimatorLayer& value, const ContentValue& content, ReadContext& context);
  static void Write(const AnimatorLayer& value, ContentValue& content, WriteContext& context);
};

}  // namespace engine
