#pragma once
// The base of every localized text: asks the language service for the text of its key whenever it is enabled and
// whenever the language changes, so that a change of language rewrites every visible text without more code.
// Subclasses say which key (a fixed one, or one made from an item). The text element may be missing, and then
// nothing is asked.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/foundation/language/language_change_subscription.h"

namespace nelva {

class ChangeTextValueGameEvent;

class NVLocalizedTextBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NVLocalizedTextBase>& type);

  /// The key to look up; empty asks nothing.
  virtual std::string GetKey() const { return {}; }

  engine::Ref<ChangeTextValueGameEvent> _changeTextValueEvt;
  engine::Ref<engine::Text> currentText;
  bool applySpacedText = true;  ///< spaced letters in Japanese
  bool applyUpperCase = false;

 protected:
  void OnWake() override {}
  void OnEnabled() override;
  void OnDisabled() override;

  /// Raises the text request with the current key.
  void RequestText();

  LanguageChangeSubscription manager;  ///< the string tables' notification, held while enabled
};

}  // namespace nelva
