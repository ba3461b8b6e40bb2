#pragma once
// What a prefix may know of the line it starts: the level and the class that sent it (null when unknown).

#include "engine/core/type.h"
#include "game/foundation/debug/log_level.h"

namespace nelva {

struct LogMessageParameters {
  LogLevel Level = LogLevel::Verbose;
  const engine::TypeInfo* Sender = nullptr;  ///< its `name` is the class's registered full name
};

}  // namespace nelva
