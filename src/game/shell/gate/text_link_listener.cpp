/*
 * Turns a click into a link id through the text's own hit test and compares it with the configured
 * one. On a match the virtual ReactToLinkTouched decides the effect: a log line in the base, the
 * invoked OnLinkPressed in the derived class.
 */
#include "game/shell/gate/text_link_listener.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"

namespace nelva {

void TextLinkListener::Describe(engine::TypeBuilder<TextLinkListener>& type) {
  type.Base<engine::Component>().Field("text", &TextLinkListener::text).Field("linkId", &TextLinkListener::linkId);
}

void TextLinkListener::OnPointerClick(engine::ui::PointerEvent& event) {
  engine::Text* rich = text.Get();
  // Without an id to match or a text to ask, the hit test is skipped.
  if (linkId.empty() || !rich) return;
  const std::string touched = rich->LinkAt(event.position);
  if (!touched.empty() && touched == linkId) ReactToLinkTouched(touched);
}

void TextLinkListener::ReactToLinkTouched(const std::string& touched) {
  engine::Log::Info("{} touched the link {}", DebugName(), touched);
}

void TextLinkListener_Callback::Describe(engine::TypeBuilder<TextLinkListener_Callback>& type) {
  type.Base<TextLinkListener>().Field("OnLinkPressed", &TextLinkListener_Callback::OnLinkPressed);
}

void TextLinkListener_Callback::ReactToLinkTouched(const std::string&) { OnLinkPressed.Invoke(); }

}  // namespace nelva
