/*
 * Checks and loads animation clips. Reading content turns each curve item into one or more curves
 * and resolves their names at once against the registered types, so that a wrong name is reported
 * where it stands in the content and playback needs no name lookup for fields. Enabling a clip may
 * then add curves from a model file. Events are kept in time order, by sorting after reading and
 * by sorted insertion later. Writing produces the same content form again, leaving out what
 * resolving can rebuild.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// The element named by a suffix: x y z w, or r g b a; -1 when it names none.
int ElementOf(std::string_view suffix) {
  // Both spellings lead to the same index: "z" and "b" give 2, "w" and "a" give 3. An empty suffix
  // or a longer one such as "xy" gives -1.
  if (suffix.size() != 1) return -1;
  const std::string_view xyzw = "xyzw", rgba = "rgba";
  std::size_t at = xyzw.find(suffix[0]);
  if (at == std::string_view::npos) at = rgba.find(suffix[0]);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

/// How many float elements a vector type has; 0 for anything else.
int VectorSize(const std::type_info& type) {
  // Also decides whether a field needs a suffix at all: 0 sends `Resolve` on to the scalar types.
  if (type == typeid(Vector2)) return 2;
  if (type == typeid(Vector3)) return 3;
  if (type == typeid(Vector4)) return 4;
  return 0;
}

}  // namespace

// Splits the field at its first dot: "offset.y" is the base "offset" with the suffix "y", and
// "alpha" has an empty suffix. The path is not checked here, since it can only be followed from an
// actual object, when an animator binds the clip.
std::string ClipCurve::Resolve() {
  const std::size_t dot = field.find('.');
  const std::string base = field.substr(0, dot);
  const std::string suffix = dot == std::string::npos ? std::string() : field.substr(dot + 1);
  // Reset first, so that resolving again after a change of names leaves nothing of the earlier
  // result.
  type = nullptr;
  info = nullptr;
  value = CurveValue::Float;
  element = 0;

  if (component.empty()) {
    // "active" takes no element; "active.x" falls through to the unknown-field message.
    if (base == "active" && suffix.empty()) {
      target = CurveTarget::Active;
      value = CurveValue::Bool;
      return {};
    }
    if (base == "position" || base == "localPosition")
      target = CurveTarget::Position;
    else if (base == "rotation" || base == "localEulerAngles")
      target = CurveTarget::Rotation;
    else if (base == "localRotation")
      target = CurveTarget::Orientation;
    else if (base == "scale" || base == "localScale")
      target = CurveTarget::Scale;
    else {
      return "unknown field \"" + field +
             "\" of an object (expected position.x/y/z, rotation.x/y/z, scale.x/y/z, localRotation.x/y/z/w or active; "
             "name a \"component\" for the fields of a component)";
    }
    element = ElementOf(suffix);
    // The quaternion alone has a fourth element: "localRotation.w" passes, while "position.w" is
    // index 3 and is refused below. A bare "position" has the element -1 and is refused too.
    if (target == CurveTarget::Orientation) {
      if (element < 0 || element > 3) return "\"" + field + "\" needs an element of the quaternion: " + base + ".x, .y, .z or .w";
      return {};
    }
    if (element < 0 || element > 2) return "\"" + field + "\" needs an element: " + base + ".x, .y or .z";
    return {};
  }

  bool ambiguous = false;
  // The flag tells two failures apart: no type of that name, or several that it could mean.
  type = TypeRegistry::Find(component, &ambiguous);
  if (!type) {
    return ambiguous ? "the type name \"" + component + "\" is ambiguous: write its full name"
                     : "unknown type \"" + component + "\"";
  }
  // Binding searches an object's components for this type, so any other type could never be found
  // there.
  if (!type->IsA(TypeOf<Component>())) return type->name + " is not a component type";
  info = type->FindField(base);
  if (!info) {
    // Lists the fields that do exist, so that a misspelt name can be corrected from the message
    // alone.
    std::string known;
    for (const FieldInfo* candidate : type->AllFields()) known += (known.empty() ? "" : ", ") + candidate->name;
    return "unknown field \"" + base + "\" in " + type->name +
           (known.empty() ? " (it has no fields)" : " (expected one of: " + known + ")");
  }
  target = CurveTarget::Field;
  // A field without type information counts as void, which matches nothing below and ends in the
  // final error.
  const std::type_info& cpp = info->type ? *info->type : typeid(void);
  const std::string what = type->name + "." + info->name;
  if (const int size = VectorSize(cpp)) {
    // The index must lie inside the vector, as the write goes to that float in memory: for a
    // Vector2, "offset.y" is 1 and passes, "offset.z" is 2 and is refused. The value kind stays
    // Float.
    element = ElementOf(suffix);
    if (element < 0 || element >= size) {
      return "\"" + field + "\" needs an element of the vector " + what + ": " + base +
             (size == 4 ? ".x/y/z/w or .r/g/b/a" : ".x/y") + (size == 3 ? "/z" : "");
    }
    return {};
  }
  if (!suffix.empty()) return what + " has no elements (it is not a vector or colour)";
  // The types must match exactly, because the field is later accessed through a raw pointer cast
  // to the kind chosen here. An enum or an unsigned int is therefore refused, even though it holds
  // a number.
  if (cpp == typeid(float))
    value = CurveValue::Float;
  else if (cpp == typeid(double))
    value = CurveValue::Double;
  else if (cpp == typeid(int))
    value = CurveValue::Int;
  else if (cpp == typeid(bool))
    value = CurveValue::Bool;
  else {
    return what + " is " + Demangle(cpp) + ": only float, int, bool, vector and colour fields can be animated";
  }
  return {};
}

// `curves` and `events` go through the two Serializer specialisations at the end, which check more
// than a plain list would.
void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Base<Asset>()
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events)
      .Field("model", &AnimationClip::model)
      .Field("animation", &AnimationClip::animation);
}

void AnimationClip::OnEnabled() {
  // A clip with neither is complete as written. One with only half of the pair is logged and keeps
  // just the curves from its content.
  if (!model && animation.empty()) return;
  Model* source = model.Get();
  if (!source || animation.empty()) {
    Log::Error("clip {}: a clip from a model names both its \"model\" and its \"animation\"", Name());
    return;
  }
  float read = 0;
  // The length goes into a local first, so a failed read leaves the clip's own length alone.
  if (!source->ReadAnimation(animation, curves, read)) {
    Log::Error("clip {}: the model {} has no animation \"{}\"{}", Name(), source->Name(), animation,
               source->Error().empty() ? "" : " (" + source->Error() + ")");
    return;
  }
  // A written length wins: with 2 in the content and 1.5 in the model it stays 2, while 0 or less
  // becomes 1.5.
  if (length <= 0) length = read;
}

// Takes the last key of each curve as its latest, which relies on keys being in time order. With
// keys ending at 0.25 and an event at 0.4 the result is 0.4; with neither keys nor events it is 0.
// Without a set length, every call walks all curves and events.
float AnimationClip::Length() const {
  if (length > 0) return length;
  float last = 0;
  for (const ClipCurve& curve : curves) {
    if (!curve.curve.Keys().empty()) last = std::max(last, curve.curve.Keys().back().time);
  }
  for (const AnimationEvent& event : events) last = std::max(last, event.time);
  return last;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // The search needs the list sorted already. For events at 0, 0.5, 0.5 and 1, a new one at 0.5
  // goes to index 3, behind its equals.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float time, const AnimationEvent& other) { return time < other.time; });
  events.insert(at, std::move(event));
}

std::string Serializer<std::vector<ClipCurve>>::Expected() {
  return "a list of curves, each {\"path\", \"component\", \"field\" or \"fields\", \"keys\"}";
}

// An item that names several fields becomes one curve per name, each with its own copy of the
// path, component and keys: "fields" with "scale.x" and "scale.y" gives two curves. Existing
// contents of `value` are replaced.
void Serializer<std::vector<ClipCurve>>::Read(std::vector<ClipCurve>& value, const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::Array) FailExpected(context, content, Expected());
  value.clear();
  for (const ContentValue& item : content.items) {
    if (item.kind != ContentValue::Kind::Object)
      FailExpected(context, item, "a curve {\"path\", \"component\", \"field\", \"keys\"}");
    ClipCurve read;
    // Names are only collected at first, since the members may come in any order and resolving
    // needs the component. "field" and "fields" may both occur; their names add up.
    std::vector<const ContentValue*> fields;
    const ContentValue* keys = nullptr;
    for (const auto& [key, member] : item.members) {
      if (key == "path") {
        Serializer<std::string>::Read(read.path, member, context);
      } else if (key == "component") {
        Serializer<std::string>::Read(read.component, member, context);
      } else if (key == "field") {
        if (member.kind != ContentValue::Kind::String) FailExpected(context, member, "a field name");
        fields.push_back(&member);
      } else if (key == "fields") {
        if (member.kind != ContentValue::Kind::Array) FailExpected(context, member, "a list of field names");
        for (const ContentValue& name : member.items) {
          if (name.kind != ContentValue::Kind::String) FailExpected(context, name, "a field name");
          fields.push_back(&name);
        }
      } else if (key == "keys") {
        Serializer<AnimationCurve>::Read(read.curve, member, context);
        // Serves only as a mark that keys were given; their values are already in `read`.
        keys = &member;
      } else {
        context.Fail(member, "unknown key \"" + key + "\" of a curve (expected path, component, field or fields, keys)");
      }
    }
    if (fields.empty()) context.Fail(item, "a curve needs a \"field\" (or \"fields\")");
    if (!keys) context.Fail(item, "a curve needs \"keys\"");
    for (const ContentValue* name : fields) {
      ClipCurve curve = read;
      curve.field = name->text;
      // Resolved on reading because binding uses the type and field found here without looking
      // them up itself. The component types therefore have to be registered before a clip is read.
      if (std::string error = curve.Resolve(); !error.empty()) context.Fail(*name, error);
      value.push_back(std::move(curve));
    }
  }
}

// Writes one item per curve with a single "field", so an item read with "fields" comes back as
// several items with equal keys. An empty path or component is left out, which reads back as
// empty.
void Serializer<std::vector<ClipCurve>>::Write(const std::vector<ClipCurve>& value, ContentValue& content,
                                               WriteContext& context) {
  content = ContentValue::Array();
  for (const ClipCurve& curve : value) {
    ContentValue item = ContentValue::Object();
    if (!curve.path.empty()) item.Set("path", ContentValue::String(curve.path));
    if (!curve.component.empty()) item.Set("component", ContentValue::String(curve.component));
    item.Set("field", ContentValue::String(curve.field));
    ContentValue keys;
    Serializer<AnimationCurve>::Write(curve.curve, keys, context);
    item.Set("keys", std::move(keys));
    content.items.push_back(std::move(item));
  }
}

std::string Serializer<std::vector<AnimationEvent>>::Expected() {
  return "a list of events, each {\"time\", \"method\", optional \"arg\" (a string or a number)}";
}

// Replaces the contents of `value`. Only the method is required: without "time" an event happens
// at 0, and without "arg" it carries no argument.
void Serializer<std::vector<AnimationEvent>>::Read(std::vector<AnimationEvent>& value, const ContentValue& content,
                                                   ReadContext& context) {
  if (content.kind != ContentValue::Kind::Array) FailExpected(context, content, Expected());
  value.clear();
  for (const ContentValue& item : content.items) {
    if (item.kind != ContentValue::Kind::Object) FailExpected(context, item, "an event {\"time\", \"method\", \"arg\"}");
    AnimationEvent event;
    bool hasMethod = false;
    for (const auto& [key, member] : item.members) {
      if (key == "time") {
        Serializer<float>::Read(event.time, member, context);
        if (event.time < 0) FailExpected(context, member, "a time of 0 or more");
      } else if (key == "method") {
        Serializer<std::string>::Read(event.method, member, context);
        // An empty name counts as missing, so "method": "" is refused below as well.
        hasMethod = !event.method.empty();
      } else if (key == "arg") {
        switch (member.kind) {
          case ContentValue::Kind::String:
            event.argument = AnimationEvent::Argument::String;
            event.stringParameter = member.text;
            break;
          case ContentValue::Kind::Int:
            event.argument = AnimationEvent::Argument::Int;
            Serializer<int>::Read(event.intParameter, member, context);
            // A whole number fills both parameters: 3 gives the int 3 and the float 3.0, while the
            // kind stays Int. A number such as 2.5 fills only the float and leaves the int at 0.
            event.floatParameter = static_cast<float>(member.number);
            break;
          case ContentValue::Kind::Float:
            event.argument = AnimationEvent::Argument::Float;
            event.floatParameter = static_cast<float>(member.number);
            break;
          default: FailExpected(context, member, "a string or a number");
        }
      } else {
        context.Fail(member, "unknown key \"" + key + "\" of an event (expected time, method, arg)");
      }
    }
    if (!hasMethod) context.Fail(item, "an event needs a \"method\"");
    value.push_back(std::move(event));
  }
  // `AddEvent` searches on the strength of this order. A stable sort keeps events of the same time
  // in the order in which the content lists them, so two calls at 0.25 are not swapped.
  std::stable_sort(value.begin(), value.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void Serializer<std::vector<AnimationEvent>>::Write(const std::vector<AnimationEvent>& value, ContentValue& content,
                                                    WriteContext&) {
  content = ContentValue::Array();
  for (const AnimationEvent& event : value) {
    ContentValue item = ContentValue::Object();
    item.Set("time", ContentValue::Float(event.time));
    item.Set("method", ContentValue::String(event.method));
    // Only the parameter named by the kind is written. An Int goes out as a whole number, so it
    // reads back as Int and fills its float again; None writes no "arg".
    switch (event.argument) {
      case AnimationEvent::Argument::None: break;
      case AnimationEvent::Argument::String: item.Set("arg", ContentValue::String(event.stringParameter)); break;
      case AnimationEvent::Argument::Int: item.Set("arg", ContentValue::Int(event.intParameter)); break;
      case AnimationEvent::Argument::Float: item.Set("arg", ContentValue::Float(event.floatParameter)); break;
    }
    content.items.push_back(std::move(item));
  }
}

}  // namespace engine
