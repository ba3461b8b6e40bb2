/*
 * Lists the settings' members under their field names, on top of the `engine::Asset` base,
 * covering both switches, the six level colours and the profile reference. A member added to the
 * class needs its own entry here to be part of this description.
 */
#include "game/foundation/debug/debugger_settings.h"

#include "engine/content/describe.h"

namespace nelva {

void DebuggerSettings::Describe(engine::TypeBuilder<DebuggerSettings>& type) {
  type.Base<engine::Asset>()
      .Field("Enabled", &DebuggerSettings::Enabled)
      .Field("LogInMasterBuild", &DebuggerSettings::LogInMasterBuild)
      .Field("VerboseColor", &DebuggerSettings::VerboseColor)
      .Field("DebugColor", &DebuggerSettings::DebugColor)
      .Field("InfoColor", &DebuggerSettings::InfoColor)
      .Field("WarningColor", &DebuggerSettings::WarningColor)
      .Field("ErrorColor", &DebuggerSettings::ErrorColor)
      .Field("ExceptionColor", &DebuggerSettings::ExceptionColor)
      .Field("Profile", &DebuggerSettings::Profile);
}

}  // namespace nelva
