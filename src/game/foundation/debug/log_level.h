#pragma once
// The levels of the debug logger, lowest first. A profile writes its own level and those above it.

#include <array>

#include "engine/content/serializer.h"

namespace nelva {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Exception = 5 };

constexpr std::array<engine::EnumName, 6> EnumNames(LogLevel) {
  return {{{"Verbose", 0}, {"Debug", 1}, {"Info", 2}, {"Warning", 3}, {"Error", 4}, {"Exception", 5}}};
}

}  // namespace nelva
