#pragma once
// A localized text with an authored key, which code may change.

#include <string>

#include "game/foundation/language/nv_localized_text_base.h"

namespace nelva {

class NVLocalizedText : public NVLocalizedTextBase {
 public:
  static void Describe(engine::TypeBuilder<NVLocalizedText>& type);

  std::string GetKey() const override { return key; }
  /// Takes the new key and asks for its text at once.
  void SetKey(std::string newKey);

  std::string key;
};

}  // namespace nelva
