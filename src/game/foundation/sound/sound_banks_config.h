#pragma once
// A group of sound banks loaded together, by bank name in load order. The sound manager loads one configuration
// at a time and skips banks that are loaded already. Owned by the engine like every asset.

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class SoundBanksConfig : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<SoundBanksConfig>& type);

  const std::string& Id() const { return id; }
  const std::vector<std::string>& Soundbanks() const { return soundbanks; }

  std::string id;
  std::vector<std::string> soundbanks;  ///< bank names, in load order
};

}  // namespace nelva
