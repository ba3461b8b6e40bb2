#pragma once
// The debug logger's settings: the asset named "DebuggerSettings", or one made in memory with these defaults when
// the content has none. `Profile` may be null; the logger then makes a default one.

#include "engine/content/asset.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/foundation/debug/debugger_profile.h"

namespace nelva {

class DebuggerSettings : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<DebuggerSettings>& type);

  bool Enabled = true;            ///< the master switch
  bool LogInMasterBuild = false;  ///< also write in builds that are not development builds
  engine::Color VerboseColor{1, 1, 1, 1};
  engine::Color DebugColor{0, 1, 1, 1};
  engine::Color InfoColor{0, 1, 0, 1};
  engine::Color WarningColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  engine::Color ErrorColor{1, 0, 0, 1};
  engine::Color ExceptionColor{1, 0, 0, 1};
  engine::Ref<DebuggerProfile> Profile;
};

}  // namespace nelva
