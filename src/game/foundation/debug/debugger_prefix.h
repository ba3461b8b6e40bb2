#pragma once
// The pieces that start a debug line, each an authored asset listed by the active profile: the sending class,
// the frame number, or a text per level. Each returns plain text; the line gives it the level colour.

#include <string>

#include "engine/content/asset.h"
#include "game/foundation/debug/log_message_parameters.h"
#include "game/foundation/debug/text_rich.h"

namespace nelva {

class AbstractDebuggerPrefix : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<AbstractDebuggerPrefix>& type);
  virtual TextRich GeneratePrefix(const LogMessageParameters& parameters) const = 0;
};

/// "[" + the sender's full class name + "] ", or nothing without a sender.
class DebuggerPrefixClass : public AbstractDebuggerPrefix {
 public:
  static void Describe(engine::TypeBuilder<DebuggerPrefixClass>& type);
  TextRich GeneratePrefix(const LogMessageParameters& parameters) const override;
};

/// "Frame = " + the engine's frame count + " ".
class DebuggerPrefixFrameCount : public AbstractDebuggerPrefix {
 public:
  static void Describe(engine::TypeBuilder<DebuggerPrefixFrameCount>& type);
  TextRich GeneratePrefix(const LogMessageParameters& parameters) const override;
};

/// The authored text of the line's level; none for Exception. Throws std::out_of_range for a level that is not one.
class DebuggerPrefixText : public AbstractDebuggerPrefix {
 public:
  static void Describe(engine::TypeBuilder<DebuggerPrefixText>& type);
  TextRich GeneratePrefix(const LogMessageParameters& parameters) const override;

  std::string verbosePrefix;
  std::string debugPrefix;
  std::string infoPrefix;
  std::string warningPrefix;
  std::string errorPrefix;
};

}  // namespace nelva
