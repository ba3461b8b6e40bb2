/*
 * Plays animator controllers over time and turns their states into values written through an
 * object's bindings. A Playback holds what is running: the parameter values, a current and a next
 * state for each layer, and the bindings. The parameter and state methods reach it through
 * Started, which builds it anew when the controller changes. UpdateEnabledAnimators calls Update
 * on the enabled animators, and Update works in a fixed order: advance the states, take
 * transitions, blend the layers, write the pose, call the event methods. The helpers work on plain
 * structs whose indexes point into the controller's own lists.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/animation/animation_bindings.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A looping clip passed many times in one update fires each event once a pass, up to this many passes.
constexpr long kMostPasses = 1000;

/// The engine's list of enabled animators, updated at step 4 of every frame.
struct EnabledAnimators {
  std::vector<Ref<Animator>> list;
  std::vector<Ref<Animator>> updating;  ///< the list as the update began, its room kept from frame to frame
  // Set once the per-frame work has been added to the engine, so that later animators don't add it
  // again and get updated twice a frame.
  bool registered = false;
};

// Walks a copy of the list, because an animation event may enable or disable animators and so
// change the list during the walk. An animator enabled meanwhile waits for the next frame.
void UpdateEnabledAnimators(Engine& engine) {
  EnabledAnimators& animators = engine.State<EnabledAnimators>();
  animators.updating.assign(animators.list.begin(), animators.list.end());
  for (const Ref<Animator>& ref : animators.updating) {
    Animator* animator = ref.Get();
    // The copy may hold animators that were destroyed or disabled earlier in this same walk.
    if (!animator || !animator->IsActiveAndEnabled()) continue;
    try {
      animator->Update(engine.time.deltaTime);
    } catch (const std::exception& error) {
      // Caught for each animator, so that one that throws does not keep the rest from being
      // updated.
      Log::Write(LogLevel::Exception, fmt::format("{} (in {})", error.what(), animator->DebugName()));
    }
  }
}

// Holds a slot for each kind of parameter; the type in the controller's parameter at the same
// index tells which one counts.
struct ParameterValue {
  float number = 0;
  int integer = 0;
  bool flag = false;   ///< a bool, or a trigger that is set
  float velocity = 0;  ///< of damped SetFloat
};

/// Playback of one state: its time in seconds of its clip, and whether it has not advanced since it was entered
/// at 0 (events and exit times at exactly 0 then count).
struct StatePlay {
  int state = -1;
  double time = 0;
  bool fresh = true;
  double before = 0;  ///< the time before this update's advance
  bool freshBefore = true;
};

// One layer's playback. While next is set, current is the state being left and elapsed runs from 0
// up to duration; without a next state these two mean nothing.
struct LayerPlay {
  StatePlay current;
  StatePlay next;  ///< state -1 unless a cross-fade is under way
  double elapsed = 0, duration = 0;
  float weight = 1;
};

// An event passed during the advance and called only after the pose is written. It is kept as a
// clip and an index, so that it can be checked again before use.
struct PendingEvent {
  Ref<AnimationClip> clip;
  std::size_t index;
};

// Tells whether taking the transition uses up a trigger, which is what keeps an any-state
// transition from restarting its own target at every update.
bool HasTrigger(const AnimatorTransition& transition, const AnimatorController& controller) {
  for (const AnimatorCondition& condition : transition.conditions) {
    if (controller.parameters[condition.parameterIndex].type == AnimatorParameterType::Trigger) return true;
  }
  return false;
}

/// Whether the exit time is reached by the source state's step from n0 to n1 (normalised times). A state that
/// plays once may leave at any time after it; a looping one as it passes the exit time in some pass.
bool ExitTimeReached(const AnimatorTransition& transition, const AnimatorState& state, const StatePlay& play) {
  if (!transition.hasExitTime) return true;
  const double length = state.Length();
  // The span is normalised by the state's length, which Length keeps above 0.
  const double n0 = play.before / length, n1 = play.time / length;
  if (n1 < transition.exitTime) return false;
  if (!state.Loops()) return true;
  // The latest moment at or before n1 that lies a whole number of passes after the exit time. With
  // exit time 0.75, a step from 1.5 to 1.8 gives 1.75, which lies inside the step; a step from 1.8
  // to 2.1 also gives 1.75, which was already passed.
  const double passed = transition.exitTime + std::floor(n1 - transition.exitTime);
  // The start of the step belongs to the step before it, so it counts only when the state had just
  // been entered. Otherwise an exit time landing exactly between two updates would count twice.
  return play.freshBefore ? passed >= n0 : passed > n0;
}

/// Moves a state on by `step` seconds and lists the events passed.
void Advance(const AnimatorState& state, StatePlay& play, double step, std::vector<PendingEvent>& events) {
  // Recorded even for a step of 0, so that ExitTimeReached sees an empty span and not the span of
  // the last update again.
  play.before = play.time;
  play.freshBefore = play.fresh;
  // Returning here leaves fresh as it is, so events at time 0 still wait for the first real step.
  if (step <= 0) return;
  const double t0 = play.time, t1 = play.time + step;
  const bool inclusive = play.fresh;
  play.time = t1;
  play.fresh = false;
  const AnimationClip* clip = state.clip.Get();
  if (!clip || clip->events.empty()) return;
  auto pass = [&](double start) {
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
      const double at = start + clip->events[i].time;
      // The span is open at its start and closed at its end, so an event on the border of two
      // updates fires in the first one only.
      if ((inclusive ? at >= t0 : at > t0) && at <= t1) events.push_back({clip, i});
    }
  };
  // Time runs on past the end of a clip played once, but its events lie in one pass and are not
  // met again.
  if (!state.Loops()) {
    pass(0);
    return;
  }
  const double length = state.Length();
  // Each pass touched by the span is checked. With a length of 2 and a span from 1.5 to 4.5, the
  // passes start at 0, 2 and 4, and an event at 0.5 fires at 2.5 and 4.5.
  const long first = static_cast<long>(std::floor(t0 / length));
  // The cap bounds the loop when a very short clip meets a very long step; the state's time still
  // moves on by the whole step.
  const long last = std::min(static_cast<long>(std::floor(t1 / length)), first + kMostPasses);
  for (long k = first; k <= last; ++k) pass(static_cast<double>(k) * length);
}

/// The clip time to sample: wrapped when looping, held at the end otherwise.
float SampleTime(const AnimatorState& state, const AnimationClip& clip, double time) {
  // Uses the clip's own length, not AnimatorState::Length, which puts 1 in place of a length of 0.
  // Time 5 in a clip of length 2 samples at 1 when looping and at 2 when not.
  const double length = clip.Length();
  if (length <= 0) return 0;
  return static_cast<float>(state.Loops() ? std::fmod(time, length) : std::min(time, length));
}

}  // namespace

struct Animator::Playback {
  const AnimatorController* controller = nullptr;
  // Compared along with the pointer, since a new controller can be created at the address of one
  // that is gone.
  ObjectId controllerId;
  // Runs parallel to the controller's parameters, as layers does to its layers; both are indexed
  // without further checks.
  std::vector<ParameterValue> values;
  std::vector<LayerPlay> layers;
  AnimationBindings bindings;
  std::vector<std::string> unheard;  ///< event methods that found no receiver, logged once each
  // Scratch of ApplyPose, kept to spare allocations.
  std::vector<float> pose, from, to;
  std::vector<char> posed, hasFrom, hasTo;
};

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<Component>()
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Returns the playback of the controller now assigned, starting over if that is another one than
// before. Since the methods below call it first, a change of the controller field takes effect at
// the next call.
Animator::Playback& Animator::Started() {
  if (!playback_) playback_ = std::make_unique<Playback>();
  Playback& playback = *playback_;
  const AnimatorController* wanted = controller.Get();
  if (wanted == playback.controller && (!wanted || wanted->Id() == playback.controllerId)) return playback;
  // Assigned in place, so the Playback object keeps its address, but pointers to its values or
  // layers don't survive a change of controller.
  playback = Playback();
  playback.controller = wanted;
  if (!wanted) return playback;
  playback.controllerId = wanted->Id();
  for (const AnimatorParameter& parameter : wanted->parameters) {
    playback.values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool, 0});
  }
  playback.layers.resize(wanted->layers.size());
  for (std::size_t l = 0; l < wanted->layers.size(); ++l) {
    // A layer without states gets -1, which Update skips and InfoOf answers with an empty info.
    playback.layers[l].current.state = wanted->layers[l].states.empty() ? -1 : wanted->layers[l].defaultState;
    playback.layers[l].weight = wanted->layers[l].weight;
  }
  // Binding needs an owner. An animator without one still keeps its parameters and states.
  if (OwnerRef()) playback.bindings.Bind(Owner(), *wanted, DebugName());
  return playback;
}

// Binds to the current hierarchy again but leaves parameters, states and times alone, so playback
// goes on from where it was.
void Animator::Rebind() {
  Playback& playback = Started();
  if (playback.controller && OwnerRef()) playback.bindings.Bind(Owner(), *playback.controller, DebugName());
}

void Animator::OnEnabled() {
  Engine& engine = Engine::Current();
  EnabledAnimators& animators = engine.State<EnabledAnimators>();
  if (!animators.registered) {
    animators.registered = true;
    engine.AddLateFrameWork([&engine] { UpdateEnabledAnimators(engine); });
  }
  // The search keeps an animator from being listed, and so advanced, twice.
  if (std::find(animators.list.begin(), animators.list.end(), Ref<Animator>(this)) == animators.list.end()) {
    animators.list.emplace_back(this);
  }
  Started();
}

void Animator::OnDisabled() {
  // The list belongs to the engine, so without a running engine there is nothing to leave.
  if (!Engine::Running()) return;
  auto& list = Engine::Current().State<EnabledAnimators>().list;
  // Entries whose animator no longer exists are dropped at the same time.
  std::erase_if(list, [this](const Ref<Animator>& ref) { return ref.Get() == this || !ref; });
}

// Parameters.

namespace {

// Finds the value to read or write, or gives null after a warning for an unknown name or a wrong
// type. Without a controller it gives null silently. The pointer leads into the values, so it
// should be used at once and not kept.
ParameterValue* FindParameter(std::vector<ParameterValue>& values, const AnimatorController* controller, const std::string& name,
                              AnimatorParameterType type, const std::string& who) {
  if (!controller) return nullptr;
  const int index = controller->FindParameter(name);
  if (index < 0) {
    Log::Warning("{}: the controller {} has no parameter \"{}\"", who, controller->Name(), name);
    return nullptr;
  }
  if (controller->parameters[index].type != type) {
    Log::Warning("{}: the parameter \"{}\" of {} is not of the type asked for", who, name, controller->Name());
    return nullptr;
  }
  return &values[index];
}

}  // namespace

void Animator::SetTrigger(const std::string& name) {
  Playback& playback = Started();
  if (auto* value = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Trigger, DebugName())) {
    // The flag stays set until a transition with this trigger among its conditions starts, or
    // until ResetTrigger; setting it twice before that counts once.
    value->flag = true;
  }
}

void Animator::ResetTrigger(const std::string& name) {
  Playback& playback = Started();
  if (auto* value = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Trigger, DebugName())) {
    value->flag = false;
  }
}

void Animator::SetBool(const std::string& name, bool value) {
  Playback& playback = Started();
  if (auto* found = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Bool, DebugName())) {
    found->flag = value;
  }
}

bool Animator::GetBool(const std::string& name) {
  Playback& playback = Started();
  auto* found = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Bool, DebugName());
  return found && found->flag;
}

void Animator::SetInteger(const std::string& name, int value) {
  Playback& playback = Started();
  if (auto* found = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Int, DebugName())) {
    found->integer = value;
  }
}

int Animator::GetInteger(const std::string& name) {
  Playback& playback = Started();
  auto* found = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Int, DebugName());
  return found ? found->integer : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
  Playback& playback = Started();
  if (auto* found = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Float, DebugName())) {
    found->number = value;
    // A value set outright has no motion left, so a damped call that follows starts from rest.
    found->velocity = 0;
  }
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
  Playback& playback = Started();
  auto* found = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Float, DebugName());
  if (!found) return;
  if (dampTime <= 0) {
    found->number = value;
    found->velocity = 0;
  } else if (deltaTime > 0) {
    // The velocity is kept with the parameter from call to call. A call with no time passed skips
    // this and changes neither value nor velocity.
    found->number = maths::SmoothDamp(found->number, value, found->velocity, dampTime, deltaTime);
  }
}

float Animator::GetFloat(const std::string& name) {
  Playback& playback = Started();
  auto* found = FindParameter(playback.values, playback.controller, name, AnimatorParameterType::Float, DebugName());
  return found ? found->number : 0;
}

// States.

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Playback& playback = Started();
  if (!playback.controller) return;
  const auto& layers = playback.controller->layers;
  int found = -1;
  if (layer < 0) {
    // The loop steps layer once more after a hit, which the decrement below undoes: a state found
    // in layer 1 leaves the loop with layer at 2 and ends at 1.
    for (layer = 0; layer < static_cast<int>(layers.size()) && found < 0; ++layer) found = layers[layer].FindState(state);
    --layer;
  } else if (layer < static_cast<int>(layers.size())) {
    found = layers[layer].FindState(state);
  }
  // A layer past the end also arrives here, as nothing was searched.
  if (found < 0) {
    Log::Warning("{}: the controller {} has no state \"{}\" to play", DebugName(), playback.controller->Name(), state);
    return;
  }
  LayerPlay& play = playback.layers[layer];
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    // A state that is current but already being left does not count as playing, so it restarts at
    // 0 and the cross-fade is dropped.
    if (play.current.state == found && play.next.state < 0) return;
    normalizedTime = 0;
  }
  play.next = StatePlay();
  play.current = StatePlay();
  play.current.state = found;
  // Normalised time becomes seconds: 0.5 in a state 4 seconds long starts at 2. Negative times
  // start at 0.
  play.current.time = std::max(0.0, static_cast<double>(normalizedTime) * layers[layer].states[found].Length());
  // Only a start at exactly 0 is fresh, so an event lying right at a later starting time counts as
  // already passed.
  play.current.fresh = play.current.time == 0;
  play.current.before = play.current.time;
  play.current.freshBefore = play.current.fresh;
}

bool Animator::HasState(int layer, std::string_view state) {
  const Playback& playback = Started();
  if (!playback.controller || layer < 0 || layer >= static_cast<int>(playback.controller->layers.size())) return false;
  return playback.controller->layers[layer].FindState(state) >= 0;
}

namespace {

// Describes one state's playback. A missing controller or a state of -1 gives the default info,
// whose name is empty.
AnimatorStateInfo InfoOf(const AnimatorController* controller, int layer, const StatePlay& play) {
  AnimatorStateInfo info;
  if (!controller || play.state < 0) return info;
  const AnimatorState& state = controller->layers[layer].states[play.state];
  info.name = state.name;
  info.length = state.Length();
  info.normalizedTime = static_cast<float>(play.time / info.length);
  info.loop = state.Loops();
  info.speed = state.speed;
  return info;
}

}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  const Playback& playback = Started();
  if (layer < 0 || layer >= static_cast<int>(playback.layers.size())) return {};
  return InfoOf(playback.controller, layer, playback.layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  const Playback& playback = Started();
  if (layer < 0 || layer >= static_cast<int>(playback.layers.size())) return {};
  return InfoOf(playback.controller, layer, playback.layers[layer].next);
}

bool Animator::IsInTransition(int layer) {
  const Playback& playback = Started();
  return layer >= 0 && layer < static_cast<int>(playback.layers.size()) && playback.layers[layer].next.state >= 0;
}

int Animator::LayerCount() { return static_cast<int>(Started().layers.size()); }

void Animator::SetLayerWeight(int layer, float weight) {
  Playback& playback = Started();
  // The weight is stored as given and clamped to 0 to 1 only when blending. That of layer 0 is
  // stored too, but the blend does not use it.
  if (layer >= 0 && layer < static_cast<int>(playback.layers.size())) playback.layers[layer].weight = weight;
}

float Animator::GetLayerWeight(int layer) {
  const Playback& playback = Started();
  return layer >= 0 && layer < static_cast<int>(playback.layers.size()) ? playback.layers[layer].weight : 0;
}

// The update.

namespace {

// Tests one condition without changing anything; triggers are cleared only by StartTransition. It
// relies on parameterIndex having been linked by AnimatorController::OnRead.
bool Holds(const AnimatorCondition& condition, const AnimatorController& controller, const std::vector<ParameterValue>& values) {
  const ParameterValue& value = values[condition.parameterIndex];
  const bool isFloat = controller.parameters[condition.parameterIndex].type == AnimatorParameterType::Float;
  const float number = isFloat ? value.number : static_cast<float>(value.integer);
  switch (condition.mode) {
    case AnimatorCondition::Mode::If: return value.flag;
    case AnimatorCondition::Mode::IfNot: return !value.flag;
    case AnimatorCondition::Mode::Greater: return number > condition.threshold;
    case AnimatorCondition::Mode::Less: return number < condition.threshold;
    // Compares as integers; OnRead has checked that the threshold is a whole number, so the cast
    // drops nothing.
    case AnimatorCondition::Mode::Equals: return value.integer == static_cast<int>(condition.threshold);
    case AnimatorCondition::Mode::NotEqual: return value.integer != static_cast<int>(condition.threshold);
  }
  return false;
}

/// The first transition that may start: from any state first, then from the state shown (during a cross-fade,
/// the one being entered), each in authored order. -1 when none.
int ChooseTransition(const AnimatorController& controller, const AnimatorLayer& layer, const LayerPlay& play,
                     const std::vector<ParameterValue>& values) {
  // The shown state must exist, since it indexes the layer's states below; Update skips layers
  // without one.
  const StatePlay& shown = play.next.state >= 0 ? play.next : play.current;
  for (const bool fromAny : {true, false}) {
    for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
      const AnimatorTransition& transition = layer.transitions[i];
      if (fromAny != (transition.from == AnimatorTransition::kAnyState)) continue;
      if (!fromAny && transition.from != shown.state) continue;
      // An any-state transition into the state shown would restart it at every update; one on a trigger restarts
      // it once, which a window shown twice in a row relies on.
      if (fromAny && transition.to == shown.state && !HasTrigger(transition, controller)) continue;
      bool holds = true;
      // The conditions must all hold. With none, the exit time alone decides.
      for (const AnimatorCondition& condition : transition.conditions) holds = holds && Holds(condition, controller, values);
      // The exit time is measured on the shown state for any-state transitions too.
      if (holds && ExitTimeReached(transition, layer.states[shown.state], shown)) return static_cast<int>(i);
    }
  }
  return -1;
}

// Uses up the triggers of this transition only. Parameters are shared by the layers, so a trigger
// taken by layer 0 is already clear when layer 1 chooses in the same update.
void StartTransition(const AnimatorController& controller, const AnimatorTransition& transition, LayerPlay& play,
                     std::vector<ParameterValue>& values) {
  for (const AnimatorCondition& condition : transition.conditions) {
    if (controller.parameters[condition.parameterIndex].type == AnimatorParameterType::Trigger) {
      values[condition.parameterIndex].flag = false;
    }
  }
  // A cross-fade under way is cut short: the state it was entering is where the new one starts from.
  if (play.next.state >= 0) {
    play.current = play.next;
    play.next = StatePlay();
  }
  // Starts at time 0 and fresh. It is posed at 0 in this update, and its events at 0 fire with the
  // next step.
  StatePlay entered;
  entered.state = transition.to;
  if (transition.duration <= 0) {
    play.current = entered;
  } else {
    play.next = entered;
    play.elapsed = 0;
    play.duration = transition.duration;
  }
}

}  // namespace

void Animator::Update(float deltaTime) {
  Playback& playback = Started();
  const AnimatorController* played = playback.controller;
  if (!played) return;
  // Both factors are held at 0 or above, so time never runs backwards, which the event and exit
  // time spans depend on.
  const double step = static_cast<double>(std::max(0.0f, deltaTime)) * std::max(0.0f, speed);
  // Local and not part of the Playback, because an event method may call Update on this animator
  // again.
  std::vector<PendingEvent> events;
  for (std::size_t l = 0; l < played->layers.size(); ++l) {
    const AnimatorLayer& layer = played->layers[l];
    LayerPlay& play = playback.layers[l];
    if (play.current.state < 0) continue;
    const AnimatorState& current = layer.states[play.current.state];
    // Events are collected from both states of a cross-fade, whatever the fade or the layer's
    // weight.
    Advance(current, play.current, step * std::max(0.0f, current.speed), events);
    if (play.next.state >= 0) {
      const AnimatorState& next = layer.states[play.next.state];
      Advance(next, play.next, step * std::max(0.0f, next.speed), events);
      // The fade runs at the animator's speed but not at that of either state. With speed 2 and
      // frames of 0.05 seconds, a duration of 0.2 takes two updates.
      play.elapsed += step;
      if (play.elapsed >= play.duration) {
        // The copy carries the span just advanced, so ChooseTransition can still find an exit time
        // passed in this very step.
        play.current = play.next;
        play.next = StatePlay();
      }
    }
    // At most one transition starts per layer and update, after the advance, so that it sees the
    // new times.
    if (const int chosen = ChooseTransition(*played, layer, play, playback.values); chosen >= 0) {
      StartTransition(*played, layer.transitions[chosen], play, playback.values);
    }
  }

  // The pose: each layer cross-fades its two states, then lays its values over the layers below by its weight.
  // A value that only one side animates fades from what the target holds.
  AnimationBindings& bindings = playback.bindings;
  const std::size_t count = bindings.Count();
  playback.pose.assign(count, 0);
  playback.posed.assign(count, 0);
  auto sample = [&](int layer, const StatePlay& state, std::vector<float>& values, std::vector<char>& has) {
    values.assign(count, 0);
    has.assign(count, 0);
    // Returns after the clearing above, so a layer without a next state leaves no values of an
    // earlier layer in the arrays.
    if (state.state < 0) return;
    const AnimatorState& authored = played->layers[layer].states[state.state];
    const AnimationClip* clip = authored.clip.Get();
    if (!clip) return;
    const float time = SampleTime(authored, *clip, state.time);
    for (std::size_t c = 0; c < clip->curves.size(); ++c) {
      const int binding = bindings.Of(layer, state.state, c);
      if (binding < 0) continue;
      values[binding] = clip->curves[c].curve.Evaluate(time);
      has[binding] = 1;
    }
  };
  for (std::size_t l = 0; l < played->layers.size(); ++l) {
    const LayerPlay& play = playback.layers[l];
    const int layer = static_cast<int>(l);
    sample(layer, play.current, playback.from, playback.hasFrom);
    sample(layer, play.next, playback.to, playback.hasTo);
    // Stays below 1, since a fade that reached its duration has already been finished above.
    const float fade = play.next.state >= 0 && play.duration > 0 ? static_cast<float>(play.elapsed / play.duration) : 0;
    // Layer 0 has nothing beneath it to mix with, so it counts in full.
    const float weight = l == 0 ? 1.0f : maths::Clamp01(play.weight);
    for (std::size_t b = 0; b < count; ++b) {
      // Left alone, the value of the lower layers shows through.
      if (!playback.hasFrom[b] && !playback.hasTo[b]) continue;
      const int binding = static_cast<int>(b);
      // The target is read only when no lower layer has set the value. Writing starts after this
      // loop, so reads never meet a half-written pose.
      const float below = playback.posed[b] ? playback.pose[b] : bindings.Read(binding);
      float value;
      if (playback.hasFrom[b] && playback.hasTo[b]) {
        value = maths::Lerp(playback.from[b], playback.to[b], fade);
      } else if (playback.hasFrom[b]) {
        // With fade 0.25, 0 below and 8 in the state being left, this gives 6; the same numbers
        // for a state being entered give 2.
        value = maths::Lerp(below, playback.from[b], 1 - fade);
      } else {
        value = maths::Lerp(below, playback.to[b], fade);
      }
      playback.pose[b] = maths::Lerp(below, value, weight);
      playback.posed[b] = 1;
    }
  }
  for (std::size_t b = 0; b < count; ++b) {
    // Values that no playing clip animates are not written, so whatever else set them keeps its
    // effect.
    if (playback.posed[b]) bindings.Write(static_cast<int>(b), playback.pose[b]);
  }
  bindings.Flush();

  // Events last, so that they see the pose; an event may update this animator again.
  for (const PendingEvent& pending : events) {
    const AnimationClip* clip = pending.clip.Get();
    // An earlier event method may have destroyed the clip, changed its events or removed the
    // owner.
    if (!clip || pending.index >= clip->events.size() || !OwnerRef()) continue;
    const AnimationEvent& event = clip->events[pending.index];
    // A copy, since the called method may add or remove components.
    const std::vector<Ref<Component>> components = Owner().Components();
    bool heard = false;
    for (const Ref<Component>& ref : components) {
      Component* component = ref.Get();
      const MethodInfo* method = component && component->Type() ? component->Type()->FindMethod(event.method) : nullptr;
      if (!method) continue;
      const void* argument = nullptr;
      if (method->parameters.size() == 1) {
        const std::type_info& type = *method->parameters[0];
        using Argument = AnimationEvent::Argument;
        if (type == typeid(std::string) && event.argument == Argument::String)
          argument = &event.stringParameter;
        else if (type == typeid(int) && event.argument == Argument::Int)
          argument = &event.intParameter;
        else if (type == typeid(float) && (event.argument == Argument::Float || event.argument == Argument::Int)) {
          // An event with an int argument can also call a method taking a float, through
          // floatParameter.
          argument = &event.floatParameter;
        } else {
          // A method whose parameter doesn't suit the event is passed over, and the search goes on
          // with the next component.
          continue;
        }
      } else if (!method->parameters.empty()) {
        continue;
      }
      // Set before the call, so a method that throws still counts as a receiver and is logged for
      // its error only.
      heard = true;
      const void* arguments[] = {argument};
      try {
        method->invoke(component, *method, arguments);
      } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception,
                   fmt::format("{} (in the animation event {} of {})", error.what(), event.method, component->DebugName()));
      }
      break;
    }
    // The list is emptied when a new controller starts, so the same name can then be logged once
    // more.
    if (!heard && std::find(playback_->unheard.begin(), playback_->unheard.end(), event.method) == playback_->unheard.end()) {
      playback_->unheard.push_back(event.method);
      Log::Error("{}: no component of its object has a method {} that the event of the clip {} can call", DebugName(),
                 event.method, clip->Name());
    }
  }
}

}  // namespace engine
