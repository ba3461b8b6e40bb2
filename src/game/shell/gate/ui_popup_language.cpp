/*
 * Lines up the language toggles with the language in use and passes the player's choice on to the
 * language manager. OnWake finds the current language's toggle, marks it and gives its index among
 * its siblings to TurnRing, which moves the items by trading their positions while the child order
 * stays as it is. TogglePressed later handles a toggle's change and keeps the one that is on from
 * being pressed again.
 */
#include "game/shell/gate/ui_popup_language.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/foundation/language/nv_language_manager.h"

namespace nelva {

void UI_Popup_Language::ToggleByLanguage::Describe(engine::TypeBuilder<ToggleByLanguage>& type) {
  type.Field("m_toggle", &ToggleByLanguage::m_toggle).Field("m_Language", &ToggleByLanguage::m_Language);
}

void UI_Popup_Language::Describe(engine::TypeBuilder<UI_Popup_Language>& type) {
  type.Base<engine::Component>()
      .Field("manager", &UI_Popup_Language::manager)
      .Field("toggleGroup", &UI_Popup_Language::toggleGroup)
      .Field("toggles", &UI_Popup_Language::toggles)
      .Field("scroll", &UI_Popup_Language::scroll)
      .Method("TogglePressed", &UI_Popup_Language::TogglePressed);
}

void UI_Popup_Language::OnWake() {
  if (!scroll) scroll = Owner().GetComponent<engine::ui::EndlessScroll>();
  const NVLanguageManager* languages = manager.Get();
  engine::ui::Toggle* current = nullptr;
  for (const ToggleByLanguage& entry : toggles) {
    if (languages && entry.m_Language == languages->CurrentLanguage()) {
      current = entry.m_toggle.Get();
      break;
    }
  }
  // With no toggle for the current language the popup still opens, as authored.
  if (!current) return;
  // Set without a notification, so that opening the popup does not count as a choice of language.
  // The toggle is therefore locked by hand on the next line, as TogglePressed would do.
  current->SetIsOnWithoutNotify(true);
  current->interactable = false;
  const engine::SceneObject* parent = current->Owner().Parent();
  if (!parent) return;
  const auto& siblings = parent->Children();
  const auto at = std::find(siblings.begin(), siblings.end(), current->OwnerRef());
  TurnRing(static_cast<int>(at - siblings.begin()));
}

void UI_Popup_Language::TurnRing(int first) {
  engine::ui::EndlessScroll* ring = scroll.Get();
  auto* view = ring ? ring->Owner().GetComponent<engine::ui::ScrollRect>() : nullptr;
  engine::ui::RectTransform* content = view ? view->content.Get() : nullptr;
  if (!content) return;
  std::vector<engine::ui::RectTransform*> items;
  for (const engine::Ref<engine::SceneObject>& child : content->Owner().Children()) {
    if (auto* rect = child ? child->GetComponent<engine::ui::RectTransform>() : nullptr) items.push_back(rect);
  }
  const int count = static_cast<int>(items.size());
  // Index 0 is already in first place, and an index at or past count has no item: positions stay
  // and the ring is only measured again.
  if (first <= 0 || first >= count) {
    ring->Remeasure();
    return;
  }
  // The places stay where they are; each child moves `first` places back in the ring, as if the first child had
  // been moved to the end that many times.
  std::vector<engine::Vector2> places;
  // All places are copied before the first move, because the loop below overwrites the positions
  // it would still have to read.
  places.reserve(items.size());
  for (const engine::ui::RectTransform* item : items) places.push_back(item->anchoredPosition);
  // Adding count keeps the left side of % from going negative. With 5 items and first = 2, item 2
  // takes place 0, item 4 place 2, item 0 place 3 and item 1 place 4.
  for (int i = 0; i < count; ++i) items[i]->SetAnchoredPosition(places[(i - first + count) % count]);
  ring->Remeasure();
}

void UI_Popup_Language::TogglePressed(engine::Ref<engine::ui::Toggle> t) {
  engine::ui::Toggle* toggle = t.Get();
  if (!toggle) return;
  if (toggle->isOn) {
    for (const ToggleByLanguage& entry : toggles) {
      if (entry.m_toggle == t) {
        if (NVLanguageManager* languages = manager.Get()) languages->ChangeLanguage(entry.m_Language);
        break;
      }
    }
  }
  // Also runs for a toggle that went off, which makes the language just left available again.
  toggle->interactable = !toggle->isOn;
}

}  // namespace nelva
