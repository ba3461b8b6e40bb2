#pragma once
// The kinds of value that a variable store keeps, stored as an int.

#include <array>

#include "engine/content/describe.h"

namespace nelva {

enum class VarType { NOT_SET = 0, BOOL = 1, INT = 2, FLOAT = 3, STRING = 4, OBJECT = 5, ASSET = 6, VECTOR3 = 7 };

constexpr std::array<engine::EnumName, 8> EnumNames(VarType) {
  return {{{"NOT_SET", 0}, {"BOOL", 1}, {"INT", 2}, {"FLOAT", 3}, {"STRING", 4}, {"OBJECT", 5}, {"ASSET", 6}, {"VECTOR3", 7}}};
}

/// The enumeration name, for messages.
const char* VarTypeName(VarType type);

}  // namespace nelva
