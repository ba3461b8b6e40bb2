/*
 * Reads animator controllers from content, checks them and writes them back. A layer's states are
 * read before its transitions, whose state names become indexes at once. Conditions keep their
 * parameter's name until OnRead, which turns it into an index and checks that the comparison suits
 * the type. Playback then uses these indexes directly, so mistakes are reported here, with the
 * known names listed. Writing turns indexes back into names, in the forms that the readers accept.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

#include "engine/content/describe.h"

namespace engine {
namespace {

// The spelling of AnimatorTransition::kAnyState in content, shared by reading and writing.
constexpr std::string_view kAnyState = "*";

// Strips spaces only, not tabs or line breaks. The result views the caller's text and must not
// outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// These are the words that the parameter reader accepts, and Write relies on that; a new type
// needs its word in both places.
const char* TypeWord(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

constexpr const char* kConditionForms =
    "\"trigger\", \"bool\", \"!bool\", \"float > 0.5\", \"float < 0.5\", \"int == 2\" or \"int != 2\"";

/// Reads the text of a condition; its parameter is linked once the whole controller is read.
AnimatorCondition ReadCondition(const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::String) FailExpected(context, content, std::string("a condition: ") + kConditionForms);
  AnimatorCondition condition;
  // The place is kept because a wrong parameter is found only in OnRead, which no longer has the
  // content at hand.
  condition.source = content.source;
  condition.line = content.line;
  const std::string_view text = Trim(content.text);
  struct Operator {
    std::string_view symbol;
    AnimatorCondition::Mode mode;
  };
  static constexpr Operator kOperators[] = {{"==", AnimatorCondition::Mode::Equals},
                                            {"!=", AnimatorCondition::Mode::NotEqual},
                                            {">", AnimatorCondition::Mode::Greater},
                                            {"<", AnimatorCondition::Mode::Less}};
  // The operators are looked for before a leading "!", so "count != 2" is a comparison and not a
  // negation. "speed > 0.5" splits into the parameter speed and the threshold 0.5.
  for (const Operator& op : kOperators) {
    const std::size_t at = text.find(op.symbol);
    if (at == std::string_view::npos) continue;
    condition.parameter = std::string(Trim(text.substr(0, at)));
    const std::string number(Trim(text.substr(at + op.symbol.size())));
    char* end = nullptr;
    condition.threshold = std::strtof(number.c_str(), &end);
    // strtof stops at the first character it can't use, so anything left over is an error: "a >=
    // 2" splits at ">" and fails on "= 2". An empty number needs its own test, as there the end is
    // reached with nothing read.
    if (number.empty() || *end != '\0' || condition.parameter.empty()) {
      context.Fail(content, "cannot read the condition \"" + content.text + "\" (expected " + kConditionForms + ")");
    }
    condition.mode = op.mode;
    return condition;
  }
  if (!text.empty() && text.front() == '!') {
    condition.mode = AnimatorCondition::Mode::IfNot;
    condition.parameter = std::string(Trim(text.substr(1)));
  } else {
    // A bare name keeps the mode the condition was created with; whether it names a trigger or a
    // bool is settled in OnRead.
    condition.parameter = std::string(text);
  }
  // A space inside a bare name means a form not understood, such as "speed 0.5".
  if (condition.parameter.empty() || condition.parameter.find(' ') != std::string::npos) {
    context.Fail(content, "cannot read the condition \"" + content.text + "\" (expected " + kConditionForms + ")");
  }
  return condition;
}

// Turns a state's name into its index in the layer, so the layer's states must be read already.
// "*" is accepted only where anyState allows it, which is for "from" and not for "to" or the
// default state.
int ReadStateName(const AnimatorLayer& layer, const ContentValue& content, ReadContext& context, bool anyState) {
  if (content.kind != ContentValue::Kind::String) FailExpected(context, content, "the name of a state");
  if (anyState && content.text == kAnyState) return AnimatorTransition::kAnyState;
  const int found = layer.FindState(content.text);
  if (found < 0) {
    std::string known;
    for (const AnimatorState& state : layer.states) known += (known.empty() ? "" : ", ") + state.name;
    context.Fail(content, "no state \"" + content.text + "\" in the layer \"" + layer.name + "\" (it has: " + known +
                              (anyState ? "; or \"*\" for any state)" : ")"));
  }
  return found;
}

/// Reads in place: the clip's reference is filled in later, through its address.
void ReadState(AnimatorState& state, const std::string& name, const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::Object) FailExpected(context, content, "a state {\"clip\", \"speed\", \"loop\"}");
  state.name = name;
  for (const auto& [key, member] : content.members) {
    if (key == "clip") {
      Serializer<Ref<AnimationClip>>::Read(state.clip, member, context);
    } else if (key == "speed") {
      Serializer<float>::Read(state.speed, member, context);
    } else if (key == "loop") {
      bool loops = false;
      Serializer<bool>::Read(loops, member, context);
      // Content can only say true or false. The third choice, following the clip, is expressed by
      // leaving the key out, as Write does.
      state.loop = loops ? AnimatorState::Loop::Loop : AnimatorState::Loop::Once;
    } else {
      context.Fail(member, "unknown key \"" + key + "\" of a state (expected clip, speed, loop)");
    }
  }
}

// Reads one transition, with its keys in any order. The layer is needed to resolve both state
// names.
AnimatorTransition ReadTransition(const AnimatorLayer& layer, const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::Object) {
    FailExpected(context, content, "a transition {\"from\", \"to\", \"when\", \"exitTime\", \"duration\"}");
  }
  AnimatorTransition transition;
  const ContentValue* from = content.Find("from");
  const ContentValue* to = content.Find("to");
  if (!from || !to) context.Fail(content, "a transition needs \"from\" (a state or \"*\") and \"to\"");
  for (const auto& [key, member] : content.members) {
    if (key == "from") {
      transition.from = ReadStateName(layer, member, context, true);
    } else if (key == "to") {
      transition.to = ReadStateName(layer, member, context, false);
    } else if (key == "when") {
      // A single condition may stand without a list. In a list they must all hold for the
      // transition to start.
      if (member.kind == ContentValue::Kind::Array) {
        for (const ContentValue& item : member.items) transition.conditions.push_back(ReadCondition(item, context));
      } else {
        transition.conditions.push_back(ReadCondition(member, context));
      }
    } else if (key == "exitTime") {
      Serializer<float>::Read(transition.exitTime, member, context);
      // A flag of its own, because 0 is a usable exit time and can't stand for "none". The time is
      // a fraction of the state's length: 0.5 in a state 4 seconds long is 2 seconds.
      transition.hasExitTime = true;
    } else if (key == "duration") {
      Serializer<float>::Read(transition.duration, member, context);
      // A duration of 0 is accepted and means a cut, with no cross-fade.
      if (transition.duration < 0) FailExpected(context, member, "a duration of 0 or more seconds");
    } else {
      context.Fail(member, "unknown key \"" + key + "\" of a transition (expected from, to, when, exitTime, duration)");
    }
  }
  // Without either it would be taken at every update.
  if (transition.conditions.empty() && !transition.hasExitTime) {
    context.Fail(content, "a transition needs a condition (\"when\") or an \"exitTime\"");
  }
  return transition;
}

}  // namespace

// The state's own choice comes first, and the clip's flag decides only when the state leaves it
// open. Without a clip that means playing once.
bool AnimatorState::Loops() const {
  switch (loop) {
    case Loop::Loop: return true;
    case Loop::Once: return false;
    case Loop::Clip: break;
  }
  const AnimationClip* played = clip.Get();
  return played && played->loop;
}

// Never gives 0 or less, as normalised times are divided by it. A state without a clip, or with an
// empty one, counts as 1 second long, so an exit time of 0.5 is reached after half a second.
float AnimatorState::Length() const {
  const AnimationClip* played = clip.Get();
  const float length = played ? played->Length() : 0;
  return length > 0 ? length : 1;
}

// Gives the index of the first state with exactly this name, or -1. Transitions and the playing
// state refer to states by this index, so the order of states must not change during playback.
int AnimatorLayer::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Base<Asset>().Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
}

// Gives -1 for an unknown name. The index also serves for the animator's list of values, which it
// builds in the same order.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Links each condition to its parameter. This waits until the whole controller is read, because it
// needs both the parameters and the layers, whichever came first in the content.
void AnimatorController::OnRead(ReadContext& context) {
  using Mode = AnimatorCondition::Mode;
  using Type = AnimatorParameterType;
  for (AnimatorLayer& layer : layers) {
    for (AnimatorTransition& transition : layer.transitions) {
      for (AnimatorCondition& condition : transition.conditions) {
        condition.parameterIndex = FindParameter(condition.parameter);
        if (condition.parameterIndex < 0) {
          std::string known;
          for (const AnimatorParameter& parameter : parameters) known += (known.empty() ? "" : ", ") + parameter.name;
          context.Fail(condition.source, condition.line,
                       "no parameter \"" + condition.parameter + "\" in the controller" +
                           (known.empty() ? " (it has none)" : " (it has: " + known + ")"));
        }
        const Type type = parameters[condition.parameterIndex].type;
        bool fits = false;
        switch (condition.mode) {
          case Mode::If: fits = type == Type::Trigger || type == Type::Bool; break;
          // A trigger can't be asked to be unset; only a bool can.
          case Mode::IfNot: fits = type == Type::Bool; break;
          case Mode::Greater:
          case Mode::Less: fits = type == Type::Float || type == Type::Int; break;
          case Mode::Equals:
          // Playback compares with the threshold cast to int, so "count == 2.5" would act like
          // "count == 2" and is refused. Floats are refused as well, since exact equality is
          // seldom met by a changing value.
          case Mode::NotEqual: fits = type == Type::Int && condition.threshold == std::floor(condition.threshold); break;
        }
        if (!fits) {
          context.Fail(condition.source, condition.line,
                       "the condition on \"" + condition.parameter + "\" does not fit its type, " + TypeWord(type) +
                           " (a trigger or bool is written \"name\", a bool also \"!name\", a float \"name > 0.5\" or "
                           "\"name < 0.5\", an int also \"name == 2\" or \"name != 2\")");
        }
      }
    }
  }
}

std::string Serializer<std::vector<AnimatorParameter>>::Expected() {
  return "parameters by name, each \"float\", \"int\", \"bool\" or \"trigger\", or [type, default]";
}

// Replaces the whole list. The order of the members becomes the order of the indexes that
// conditions use.
void Serializer<std::vector<AnimatorParameter>>::Read(std::vector<AnimatorParameter>& value, const ContentValue& content,
                                                      ReadContext& context) {
  if (content.kind != ContentValue::Kind::Object) FailExpected(context, content, Expected());
  value.clear();
  for (const auto& [name, member] : content.members) {
    AnimatorParameter parameter;
    parameter.name = name;
    const ContentValue* typeWord = &member;
    const ContentValue* initial = nullptr;
    // Only a list of exactly two items is taken as type and default. Any other list stays whole in
    // typeWord, is no string, and so ends in the failure below.
    if (member.kind == ContentValue::Kind::Array && member.items.size() == 2) {
      typeWord = &member.items[0];
      initial = &member.items[1];
    }
    const std::string word = typeWord->kind == ContentValue::Kind::String ? typeWord->text : std::string();
    if (word == "float") {
      parameter.type = AnimatorParameterType::Float;
      if (initial) Serializer<float>::Read(parameter.defaultFloat, *initial, context);
    } else if (word == "int") {
      parameter.type = AnimatorParameterType::Int;
      if (initial) Serializer<int>::Read(parameter.defaultInt, *initial, context);
    } else if (word == "bool") {
      parameter.type = AnimatorParameterType::Bool;
      if (initial) Serializer<bool>::Read(parameter.defaultBool, *initial, context);
    } else if (word == "trigger" && !initial) {
      parameter.type = AnimatorParameterType::Trigger;
    } else {
      FailExpected(context, member, "\"float\", \"int\", \"bool\" or \"trigger\", or [type, default] for a float, int or bool");
    }
    value.push_back(std::move(parameter));
  }
}

// Writes the default along with the type, even where it was not given in the content that was
// read.
void Serializer<std::vector<AnimatorParameter>>::Write(const std::vector<AnimatorParameter>& value, ContentValue& content,
                                                       WriteContext&) {
  content = ContentValue::Object();
  for (const AnimatorParameter& parameter : value) {
    ContentValue entry = ContentValue::Array();
    entry.items.push_back(ContentValue::String(TypeWord(parameter.type)));
    switch (parameter.type) {
      case AnimatorParameterType::Float: entry.items.push_back(ContentValue::Float(parameter.defaultFloat)); break;
      case AnimatorParameterType::Int: entry.items.push_back(ContentValue::Int(parameter.defaultInt)); break;
      case AnimatorParameterType::Bool: entry.items.push_back(ContentValue::Bool(parameter.defaultBool)); break;
      // Replaces the list begun above with the bare word, since Read does not take a trigger in
      // list form.
      case AnimatorParameterType::Trigger: entry = ContentValue::String("trigger"); break;
    }
    content.Set(parameter.name, std::move(entry));
  }
}

std::string Serializer<AnimatorLayer>::Expected() {
  return "a layer {\"name\", \"weight\", \"default\", \"states\", \"transitions\"}";
}

void Serializer<AnimatorLayer>::Read(AnimatorLayer& value, const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::Object) FailExpected(context, content, Expected());
  // Starts from a default layer, so keys left out give defaults and nothing of an earlier value
  // remains.
  value = AnimatorLayer();
  for (const auto& [key, member] : content.members) {
    // Checked in a pass of its own, because the reading below looks keys up by name and would pass
    // over a misspelt one silently.
    if (key != "name" && key != "weight" && key != "default" && key != "states" && key != "transitions") {
      context.Fail(member, "unknown key \"" + key + "\" of a layer (expected name, weight, default, states, transitions)");
    }
  }
  if (const ContentValue* name = content.Find("name")) Serializer<std::string>::Read(value.name, *name, context);
  if (const ContentValue* weight = content.Find("weight")) Serializer<float>::Read(value.weight, *weight, context);
  // States first, whatever the order of the keys: transitions name them.
  const ContentValue* states = content.Find("states");
  // At least one state is required, so a layer read from content has something to play.
  if (!states || states->kind != ContentValue::Kind::Object || states->members.empty()) {
    context.Fail(states ? *states : content, "a layer needs \"states\": state names, each with {\"clip\", \"speed\", \"loop\"}");
  }
  // Sized once, before any state is read: growing the list later would move the states, while
  // their clip references are still to be filled in by address.
  value.states.resize(states->members.size());
  for (std::size_t i = 0; i < value.states.size(); ++i) {
    const auto& [name, state] = states->members[i];
    // Tested before the name is stored, since transitions find states by name and could not reach
    // a second one of the same name.
    if (value.FindState(name) >= 0) context.Fail(state, "a second state is named \"" + name + "\"");
    ReadState(value.states[i], name, state, context);
  }
  // Without the key, the default state is the one a new layer has.
  if (const ContentValue* initial = content.Find("default")) value.defaultState = ReadStateName(value, *initial, context, false);
  if (const ContentValue* transitions = content.Find("transitions")) {
    if (transitions->kind != ContentValue::Kind::Array) FailExpected(context, *transitions, "a list of transitions");
    for (const ContentValue& item : transitions->items) value.transitions.push_back(ReadTransition(value, item, context));
  }
}

// Writes states by name where the layer holds indexes. The checked at() throws std::out_of_range
// for an index outside the states, so a damaged layer does not end up as wrong names.
void Serializer<AnimatorLayer>::Write(const AnimatorLayer& value, ContentValue& content, WriteContext& context) {
  content = ContentValue::Object();
  content.Set("name", ContentValue::String(value.name));
  content.Set("weight", ContentValue::Float(value.weight));
  if (!value.states.empty()) content.Set("default", ContentValue::String(value.states.at(value.defaultState).name));
  ContentValue states = ContentValue::Object();
  for (const AnimatorState& state : value.states) {
    ContentValue entry = ContentValue::Object();
    if (state.clip) {
      ContentValue clip;
      Serializer<Ref<AnimationClip>>::Write(state.clip, clip, context);
      entry.Set("clip", std::move(clip));
    }
    // Settings that say nothing special are left out: a speed of 1, and a loop that follows the
    // clip.
    if (state.speed != 1) entry.Set("speed", ContentValue::Float(state.speed));
    if (state.loop != AnimatorState::Loop::Clip) entry.Set("loop", ContentValue::Bool(state.loop == AnimatorState::Loop::Loop));
    states.Set(state.name, std::move(entry));
  }
  content.Set("states", std::move(states));
  ContentValue transitions = ContentValue::Array();
  for (const AnimatorTransition& transition : value.transitions) {
    ContentValue entry = ContentValue::Object();
    entry.Set("from",
              ContentValue::String(transition.from == AnimatorTransition::kAnyState ? std::string(kAnyState)
                                                                                    : value.states.at(transition.from).name));
    entry.Set("to", ContentValue::String(value.states.at(transition.to).name));
    ContentValue when = ContentValue::Array();
    // Produces the forms ReadCondition understands, using the stored name and not the linked
    // index. The fmt library prints a float as the shortest text that reads back to the same
    // value, so thresholds survive writing and reading.
    for (const AnimatorCondition& condition : transition.conditions) {
      std::string text;
      switch (condition.mode) {
        case AnimatorCondition::Mode::If: text = condition.parameter; break;
        case AnimatorCondition::Mode::IfNot: text = "!" + condition.parameter; break;
        case AnimatorCondition::Mode::Greater: text = fmt::format("{} > {}", condition.parameter, condition.threshold); break;
        case AnimatorCondition::Mode::Less: text = fmt::format("{} < {}", condition.parameter, condition.threshold); break;
        case AnimatorCondition::Mode::Equals: text = fmt::format("{} == {}", condition.parameter, condition.threshold); break;
        case AnimatorCondition::Mode::NotEqual: text = fmt::format("{} != {}", condition.parameter, condition.threshold); break;
      }
      when.items.push_back(ContentValue::String(std::move(text)));
    }
    if (!when.items.empty()) entry.Set("when", std::move(when));
    // Decided by the flag and not by the value, so an exit time of 0 is written too.
    if (transition.hasExitTime) entry.Set("exitTime", ContentValue::Float(transition.exitTime));
    if (transition.duration > 0) entry.Set("duration", ContentValue::Float(transition.duration));
    transitions.items.push_back(std::move(entry));
  }
  content.Set("transitions", std::move(transitions));
}

}  // namespace engine
