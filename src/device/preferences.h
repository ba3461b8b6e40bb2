#pragma once
// The phone's key-value store of small settings and progress: ints, floats and strings.
// Lives as long as the game. Every change is saved at once; Save() tries again after a failed write.
// A key holds one kind of value: reading it as another kind gives the fallback, except that an int reads as a float.

#include <string>
#include <string_view>

namespace device {

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  /// A value that is not finite is refused with a warning: it could not be written back.
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  /// Writes the whole store; false (after logging why) when it could not.
  virtual bool Save() = 0;
};

}  // namespace device
