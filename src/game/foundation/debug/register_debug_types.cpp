/*
 * Registers the debug logger's types, its prefix assets and the frame counter with the engine
 * under fixed full names.
 */
#include "engine/content/describe.h"
#include "game/foundation/debug/debugger.h"
#include "game/foundation/debug/debugger_prefix.h"
#include "game/foundation/debug/debugger_profile.h"
#include "game/foundation/debug/debugger_settings.h"
#include "game/foundation/debug/frames_counter.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

// These names are also data: a profile's type lists are matched against them, and the class prefix
// prints them, so a line without a sender starts with "[DebugTools.Debugger] ". Changing one
// changes both.
void RegisterDebugTypes() {
  // The logger itself is registered for its name: it is the sender of lines whose sender is unknown.
  engine::Register<Debugger>("DebugTools.Debugger");
  engine::Register<DebuggerSettings>("DebugTools.DebuggerSettings");
  engine::Register<DebuggerProfile>("DebugTools.DebuggerProfile");
  engine::Register<TextRich>("DebugTools.TextRich");
  // The prefix types have a longer root than the types above, so each name is spelled out in full.
  engine::Register<AbstractDebuggerPrefix>("Trelvix.DebugTools.AbstractDebuggerPrefix");
  engine::Register<DebuggerPrefixClass>("Trelvix.DebugTools.DebuggerPrefixClass");
  engine::Register<DebuggerPrefixFrameCount>("Trelvix.DebugTools.DebuggerPrefixFrameCount");
  engine::Register<DebuggerPrefixText>("Trelvix.DebugTools.DebuggerPrefixText");
  engine::Register<FramesCounter>("FramesCounter");
}

}  // namespace nelva
