/*
 * Turns the level or sender of a line, or the engine's current frame count, into the text that
 * goes in front of it. `LogMessage::ToString` calls `GeneratePrefix` on each listed asset in turn
 * and may then colour the result, so the pieces are returned without a colour. Nothing is put
 * between pieces, which is why the class and frame texts end in a blank; an authored text has to
 * bring its own.
 */
#include "game/foundation/debug/debugger_prefix.h"

#include <stdexcept>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void AbstractDebuggerPrefix::Describe(engine::TypeBuilder<AbstractDebuggerPrefix>& type) { type.Base<engine::Asset>(); }

void DebuggerPrefixClass::Describe(engine::TypeBuilder<DebuggerPrefixClass>& type) { type.Base<AbstractDebuggerPrefix>(); }

TextRich DebuggerPrefixClass::GeneratePrefix(const LogMessageParameters& parameters) const {
  if (!parameters.Sender) return TextRich("");
  return TextRich("[" + parameters.Sender->name + "] ");
}

void DebuggerPrefixFrameCount::Describe(engine::TypeBuilder<DebuggerPrefixFrameCount>& type) {
  type.Base<AbstractDebuggerPrefix>();
}

TextRich DebuggerPrefixFrameCount::GeneratePrefix(const LogMessageParameters&) const {
  // Read when the line is put together, not when the asset is loaded: at frame 120 this gives
  // "Frame = 120 ".
  return TextRich("Frame = " + std::to_string(engine::Engine::Current().time.frameCount) + " ");
}

void DebuggerPrefixText::Describe(engine::TypeBuilder<DebuggerPrefixText>& type) {
  type.Base<AbstractDebuggerPrefix>()
      .Field("verbosePrefix", &DebuggerPrefixText::verbosePrefix)
      .Field("debugPrefix", &DebuggerPrefixText::debugPrefix)
      .Field("infoPrefix", &DebuggerPrefixText::infoPrefix)
      .Field("warningPrefix", &DebuggerPrefixText::warningPrefix)
      .Field("errorPrefix", &DebuggerPrefixText::errorPrefix);
}

TextRich DebuggerPrefixText::GeneratePrefix(const LogMessageParameters& parameters) const {
  switch (parameters.Level) {
    case LogLevel::Verbose: return TextRich(verbosePrefix);
    case LogLevel::Debug: return TextRich(debugPrefix);
    case LogLevel::Info: return TextRich(infoPrefix);
    case LogLevel::Warning: return TextRich(warningPrefix);
    case LogLevel::Error: return TextRich(errorPrefix);
    case LogLevel::Exception: return TextRich("");
  }
  // Reached only by a number outside the enum: 6 gives "DebuggerPrefixText: level 6 is not a log
  // level".
  throw std::out_of_range("DebuggerPrefixText: level " + std::to_string(static_cast<int>(parameters.Level)) +
                          " is not a log level");
}

}  // namespace nelva
