/*
 * Describes the profile's fields and answers whether a class is named in either of its two type
 * lists. Both queries go through `Names`; which list counts is decided by
 * `Debugger::TypeMustBeLogged`.
 */
#include "game/foundation/debug/debugger_profile.h"

#include "engine/content/describe.h"

namespace nelva {
namespace {

// The whole name has to match: an asset called "WindowManager" does not name
// "Trelvix.WindowManager.WindowManager". A null type or an empty list gives false.
bool Names(const std::vector<engine::Ref<engine::Asset>>& list, const engine::TypeInfo* type) {
  if (!type) return false;
  for (const engine::Ref<engine::Asset>& entry : list) {
    if (const engine::Asset* named = entry.Get(); named && named->Name() == type->name) return true;
  }
  return false;
}

}  // namespace

void DebuggerProfile::Describe(engine::TypeBuilder<DebuggerProfile>& type) {
  type.Base<engine::Asset>()
      .Field("LogLevel", &DebuggerProfile::LogLevel)
      .Field("OverrideNonColorizedLogWithLevelColor", &DebuggerProfile::OverrideNonColorizedLogWithLevelColor)
      .Field("Prefixes", &DebuggerProfile::Prefixes)
      .Field("TypesAllowed", &DebuggerProfile::TypesAllowed)
      .Field("TypesExcluded", &DebuggerProfile::TypesExcluded);
}

bool DebuggerProfile::TypesAllowedContains(const engine::TypeInfo* type) const { return Names(TypesAllowed, type); }
bool DebuggerProfile::TypesExcludedContains(const engine::TypeInfo* type) const { return Names(TypesExcluded, type); }

}  // namespace nelva
