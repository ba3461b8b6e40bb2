/*
 * Joins the prefixes and the message of one debug line into a single marked-up string. The message
 * gets its level colour once, in the constructor, while prefixes are generated and coloured anew
 * on each `ToString`.
 */
#include "game/foundation/debug/log_message.h"

namespace nelva {

LogMessage::LogMessage(LogMessageParameters parameters, TextRich message,
                       std::vector<engine::Ref<AbstractDebuggerPrefix>> prefixList, engine::Color levelColor,
                       bool overrideColours)
    : Parameters(parameters),
      Message(std::move(message)),
      prefixes(std::move(prefixList)),
      logLevelColor(levelColor),
      overrideNonColorizedLogWithLevelColor(overrideColours) {
  Colour(Message);
}

void LogMessage::Colour(TextRich& piece) const {
  if (overrideNonColorizedLogWithLevelColor && !piece.ColorSetted()) piece.Color(logLevelColor);
}

std::string LogMessage::ToString() const {
  std::string line;
  for (const engine::Ref<AbstractDebuggerPrefix>& prefix : prefixes) {
    const AbstractDebuggerPrefix* generator = prefix.Get();
    if (!generator) continue;
    // A local piece, so colouring it leaves the prefix asset as it was and `ToString` can stay
    // const.
    TextRich piece = generator->GeneratePrefix(Parameters);
    Colour(piece);
    line += piece.ToString();
  }
  return line + Message.ToString();
}

}  // namespace nelva
