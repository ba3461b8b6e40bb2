#pragma once
// An authored list of calls, invoked in list order. Each entry names a target (an object path, whose first
// component with the method is called, or an asset) and a described method, which takes either the list's
// arguments, nothing, or one constant given as "arg":
//
//   [{"target": "Managers/Flow", "method": "InitGameFlow"},
//    {"target": "./Panel", "component": "Fader", "method": "SetVisible", "arg": false},
//    {"asset": "TagManager", "method": "Init"}]
//
// Targets that are gone are skipped, and so are entries that code holds off for a while. Binding checks every name
// when the content loads.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/read_context.h"
#include "engine/content/serializer.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace engine {

struct CallbackEntry {
  enum class Arguments { Given, None, Constant };

  ObjectId target;  ///< the component or asset called
  const MethodInfo* method = nullptr;
  Arguments arguments = Arguments::None;
  std::shared_ptr<void> constant;
  /// How many run-time owners hold the entry off; it is skipped while any does. Each owner gives back its own
  /// hold, so that several of them on one list never lose the entry or switch it on for one another.
  int heldOff = 0;
};

/// Reads one list and binds it once its targets exist; `signature` is the list's argument types.
void ReadCallbackList(std::vector<CallbackEntry>& entries, const ContentValue& content, ReadContext& context,
                      const std::vector<const std::type_info*>& signature);
std::string CallbackListExpected();

template <class... Args>
class CallbackList {
 public:
  void Invoke(Args... args) const {
    for (const CallbackEntry& entry : entries) {
      Object* target = ObjectTable::FindCurrent(entry.target);
      if (!target || !entry.method || entry.heldOff > 0) continue;
      switch (entry.arguments) {
        case CallbackEntry::Arguments::Given: {
          const void* arguments[] = {static_cast<const void*>(&args)..., nullptr};
          entry.method->invoke(target, *entry.method, arguments);
          break;
        }
        case CallbackEntry::Arguments::None: entry.method->invoke(target, *entry.method, nullptr); break;
        case CallbackEntry::Arguments::Constant: {
          const void* arguments[] = {entry.constant.get()};
          entry.method->invoke(target, *entry.method, arguments);
          break;
        }
      }
    }
  }
  bool Empty() const { return entries.empty(); }

  std::vector<CallbackEntry> entries;
};

template <class... Args>
struct Serializer<CallbackList<Args...>> {
  static std::string Expected() { return CallbackListExpected(); }
  static void Read(CallbackList<Args...>& value, const ContentValue& content, ReadContext& context) {
    ReadCallbackList(value.entries, content, context, {&typeid(Args)...});
  }
  static void Write(const CallbackList<Args...>&, ContentValue& content, WriteContext&) { content = ContentValue::Array(); }
};

}  // namespace engine
