#pragma once
// Answers a tap on one link of a rich text ("<link=ID>...</link>"): a tap that lands on the link named `linkId`
// reaches ReactToLinkTouched, which the base only logs. The callback variant runs its callback list instead.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

namespace nelva {

class TextLinkListener : public engine::Component, public engine::ui::PointerClickHandler {
 public:
  static void Describe(engine::TypeBuilder<TextLinkListener>& type);

  void OnPointerClick(engine::ui::PointerEvent& event) override;
  virtual void ReactToLinkTouched(const std::string& linkId);

  engine::Ref<engine::Text> text;
  std::string linkId;
};

class TextLinkListener_Callback : public TextLinkListener {
 public:
  static void Describe(engine::TypeBuilder<TextLinkListener_Callback>& type);

  void ReactToLinkTouched(const std::string& linkId) override;

  engine::CallbackList<> OnLinkPressed;
};

}  // namespace nelva
