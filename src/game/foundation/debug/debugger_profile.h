#pragma once
// Which lines the debug logger writes and how they start: the lowest level, the prefixes, and the classes allowed
// or excluded. A class is named by an asset whose name is the class's registered full name
// ("Trelvix.WindowManager.WindowManager"); missing entries are skipped. An authored asset, or one made in memory
// with these defaults when the settings have none.

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/foundation/debug/debugger_prefix.h"
#include "game/foundation/debug/log_level.h"

namespace nelva {

class DebuggerProfile : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<DebuggerProfile>& type);

  bool TypesAllowedContains(const engine::TypeInfo* type) const;
  bool TypesExcludedContains(const engine::TypeInfo* type) const;

  nelva::LogLevel LogLevel = nelva::LogLevel::Verbose;  ///< the lowest level written
  /// Pieces without a colour of their own get the level colour.
  bool OverrideNonColorizedLogWithLevelColor = true;
  std::vector<engine::Ref<AbstractDebuggerPrefix>> Prefixes;  ///< in order
  /// When not empty, only the senders named here are written.
  std::vector<engine::Ref<engine::Asset>> TypesAllowed;
  /// When TypesAllowed is empty, the senders named here are not written.
  std::vector<engine::Ref<engine::Asset>> TypesExcluded;
};

}  // namespace nelva
