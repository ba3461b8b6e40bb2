#pragma once
// Asks the language service for the font of its kind whenever it is enabled and whenever the language changes,
// so that a text element always shows a face that can write the current language. The text element may be
// missing, and then nothing is asked.

#include <array>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/foundation/language/language_change_subscription.h"

namespace nelva {

class ChangeTextFontValueGameEvent;

class NVFontByType : public engine::Component {
 public:
  enum class FontType { Regular = 0, Bold = 1, Title = 2, TitleBold = 3, SemiBold = 4 };

  static void Describe(engine::TypeBuilder<NVFontByType>& type);

  engine::Ref<ChangeTextFontValueGameEvent> onChangeTextFontValue;
  FontType type = FontType::Regular;
  engine::Ref<engine::Text> currentText;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void RequestFont();

  LanguageChangeSubscription languageChanged_;
};

constexpr std::array<engine::EnumName, 5> EnumNames(NVFontByType::FontType) {
  return {{{"Regular", 0}, {"Bold", 1}, {"Title", 2}, {"TitleBold", 3}, {"SemiBold", 4}}};
}

}  // namespace nelva
