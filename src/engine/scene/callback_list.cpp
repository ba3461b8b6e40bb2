/*
 * Reads a list of authored calls into callback entries in two stages. ReadCallbackList checks the
 * form of each call at once and queues a reference and a binding; Bind later takes the object
 * found, picks a method that the callback's signature or the authored constant fits, and fills in
 * the entry. The two stages share one Authored record for each call, and the reference has to be
 * resolved before its binding runs.
 */
#include "engine/scene/callback_list.h"

#include "engine/content/asset.h"
#include "engine/content/content_value.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Written for error messages: int and std::string give "(int, std::string)", and no types give
// "()". A string is named by hand because its demangled name is a long template.
std::string Signature(const std::vector<const std::type_info*>& types) {
  std::string text = "(";
  for (const std::type_info* type : types) {
    text += (text.size() > 1 ? ", " : "") + (*type == typeid(std::string) ? std::string("std::string") : Demangle(*type));
  }
  return text + ")";
}

/// How a method can be called by a list of `signature`, or false when it cannot.
bool Fits(const MethodInfo& method, const std::vector<const std::type_info*>& signature, bool hasConstant,
          CallbackEntry::Arguments& arguments) {
  // With a constant the callback's own arguments play no part: the method must take exactly one
  // parameter, of a type that can be both made and read from content.
  if (hasConstant) {
    arguments = CallbackEntry::Arguments::Constant;
    return method.parameters.size() == 1 && method.parameterCodecs[0] && method.parameterMakers[0];
  }
  // A method without parameters fits any signature; the callback's arguments are dropped.
  if (method.parameters.empty()) {
    arguments = CallbackEntry::Arguments::None;
    return true;
  }
  // Arguments are passed all or not at all, with no conversion: a callback of (int, float) cannot
  // call a method that takes only an int.
  if (method.parameters.size() != signature.size()) return false;
  for (std::size_t i = 0; i < signature.size(); ++i) {
    if (*method.parameters[i] != *signature[i]) return false;
  }
  arguments = CallbackEntry::Arguments::Given;
  return true;
}

// What one call says in content, held until its target is known. The resolved reference writes
// found, which Bind reads.
struct Authored {
  std::string method;
  std::string component;
  bool hasConstant = false;
  ContentValue constant;
  ContentValue at;  ///< the "method" value, where binding errors point
  ObjectId found;
};

void Bind(CallbackEntry& entry, const Authored& authored, ReadContext& context,
          const std::vector<const std::type_info*>& signature) {
  Object* target = ObjectTable::FindCurrent(authored.found);
  std::vector<Object*> candidates;
  // A scene object stands for its components, narrowed by "component" when that is given, as a
  // full or a short type name. Any other target, such as an asset, is itself the one candidate.
  if (auto* object = dynamic_cast<SceneObject*>(target)) {
    for (const Ref<Component>& component : object->Components()) {
      if (!component || !component->Type()) continue;
      if (authored.component.empty() || component->Type()->name == authored.component ||
          component->Type()->ShortName() == authored.component) {
        candidates.push_back(component.Get());
      }
    }
  } else if (target) {
    candidates.push_back(target);
  }
  std::string seen;
  // The first candidate with a fitting method wins, so the order of the components decides between
  // two that both have one.
  for (Object* candidate : candidates) {
    // Of overloads, one that takes the callback's arguments (or the constant) comes before one that takes none.
    const MethodInfo* method = nullptr;
    CallbackEntry::Arguments arguments = CallbackEntry::Arguments::None;
    for (const MethodInfo* overload : candidate->Type()->FindMethods(authored.method)) {
      CallbackEntry::Arguments fitting;
      if (!Fits(*overload, signature, authored.hasConstant, fitting)) {
        // Only the first overload that does not fit is kept, to be quoted if nothing fits in the
        // end.
        if (seen.empty()) seen = candidate->Type()->name + "." + overload->name + Signature(overload->parameters);
        continue;
      }
      // For a callback of (int), an overload without parameters is taken at first and then gives
      // way to one that takes an int; in the other order the int one stays.
      if (!method || (arguments == CallbackEntry::Arguments::None && fitting != CallbackEntry::Arguments::None)) {
        method = overload;
        arguments = fitting;
      }
    }
    if (!method) continue;
    // The entry is touched only once a method is chosen, and its target is the component that has
    // the method, not the scene object named in content.
    entry.target = candidate->Id();
    entry.method = method;
    entry.arguments = arguments;
    if (arguments == CallbackEntry::Arguments::Constant) {
      // The codec reads into an existing value, so one of the parameter's type is made first.
      entry.constant = method->parameterMakers[0]();
      method->parameterCodecs[0]->read(entry.constant.get(), authored.constant, context);
    }
    return;
  }
  // A method of the right name with the wrong parameters gets its own message, apart from a name
  // that was not found.
  if (!seen.empty()) {
    context.Fail(authored.at, "the method " + seen + " cannot be called by a callback of " + Signature(signature) +
                                  (authored.hasConstant ? " with one constant" : " (give its argument as \"arg\"?)"));
  }
  std::string types;
  for (Object* candidate : candidates) types += (types.empty() ? "" : ", ") + candidate->Type()->name;
  context.Fail(authored.at, "no method \"" + authored.method + "\" on " + (target ? target->DebugName() : "?") +
                                (types.empty() ? " (it has no matching component)" : " (it has " + types + ")"));
}

}  // namespace

std::string CallbackListExpected() {
  return "a list of calls, each {\"target\": path or \"asset\": name, \"method\": name, optional \"component\" and \"arg\"}";
}

void ReadCallbackList(std::vector<CallbackEntry>& entries, const ContentValue& content, ReadContext& context,
                      const std::vector<const std::type_info*>& signature) {
  if (content.kind != ContentValue::Kind::Array) FailExpected(context, content, CallbackListExpected());
  entries.clear();
  // Sized once before the loop, because the bindings keep pointers to the entries; the list must
  // not grow or move until they have run.
  entries.resize(content.items.size());
  for (std::size_t i = 0; i < content.items.size(); ++i) {
    const ContentValue& item = content.items[i];
    if (item.kind != ContentValue::Kind::Object) FailExpected(context, item, "a call");
    auto authored = std::make_shared<Authored>();
    const ContentValue* target = item.Find("target");
    const ContentValue* asset = item.Find("asset");
    const ContentValue* method = item.Find("method");
    // A misspelt optional key would otherwise pass unnoticed.
    for (const auto& [key, value] : item.members) {
      if (key != "target" && key != "asset" && key != "method" && key != "component" && key != "arg") {
        context.Fail(value, "unknown key \"" + key + "\" of a call (expected target or asset, method, component, arg)");
      }
    }
    // Equal results mean both keys or neither. Fail must not return here, since the next line
    // dereferences whichever pointer is set.
    if ((target != nullptr) == (asset != nullptr)) context.Fail(item, "a call needs either \"target\" or \"asset\"");
    const ContentValue& named = target ? *target : *asset;
    if (named.kind != ContentValue::Kind::String || named.text.empty()) FailExpected(context, named, "a name");
    if (!method || method->kind != ContentValue::Kind::String) context.Fail(item, "a call needs a \"method\"");
    authored->method = method->text;
    authored->at = *method;
    if (const ContentValue* component = item.Find("component")) {
      if (component->kind != ContentValue::Kind::String) FailExpected(context, *component, "a type name");
      authored->component = component->text;
    }
    if (const ContentValue* constant = item.Find("arg")) {
      authored->hasConstant = true;
      authored->constant = *constant;
    }
    // The unary plus turns each lambda into a plain function pointer, giving both branches one
    // type.
    context.DeferReference({&authored->found, named.text, named.source, named.line,
                            target ? +[](Object* found) { return dynamic_cast<SceneObject*>(found) != nullptr; }
                                   : +[](Object* found) { return dynamic_cast<Asset*>(found) != nullptr; },
                            target ? "a scene object" : "an asset", asset != nullptr, context.Scope()});
    CallbackEntry* entry = &entries[i];
    // Holding authored by shared pointer keeps the address of found valid for the reference above.
    // The context is captured by reference and must outlive the binding, while the signature is
    // copied.
    context.DeferBinding([entry, authored, &context, signature] { Bind(*entry, *authored, context, signature); });
  }
}

}  // namespace engine
