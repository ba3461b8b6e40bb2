#pragma once
// One debug line before it is written: its prefixes, then its message, with no separator (prefixes carry their
// own trailing blanks). With the override on, a piece without a colour of its own takes the level colour.

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/foundation/debug/debugger_prefix.h"
#include "game/foundation/debug/log_message_parameters.h"
#include "game/foundation/debug/text_rich.h"

namespace nelva {

class LogMessage {
 public:
  LogMessage(LogMessageParameters parameters, TextRich message, std::vector<engine::Ref<AbstractDebuggerPrefix>> prefixes,
             engine::Color levelColor, bool overrideNonColorizedLogWithLevelColor);

  /// The whole line; missing prefix assets are skipped.
  std::string ToString() const;

  LogMessageParameters Parameters;
  TextRich Message;
  std::vector<engine::Ref<AbstractDebuggerPrefix>> prefixes;
  engine::Color logLevelColor;
  bool overrideNonColorizedLogWithLevelColor;

 private:
  void Colour(TextRich& piece) const;
};

}  // namespace nelva
