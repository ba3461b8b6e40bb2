#pragma once
// Something that keeps the identifier of the player's chosen character and saves it when it changes.

#include <string>

namespace nelva {

class IGameItemCharacterSaveable {
 public:
  virtual ~IGameItemCharacterSaveable() = default;
  virtual std::string CurrentCharacter() const = 0;
  virtual void CurrentCharacter(const std::string& value) = 0;
};

}  // namespace nelva
