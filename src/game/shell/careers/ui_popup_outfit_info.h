#pragma once
// The information popup of a career, opened from its card in the guide's careers tab and placed inside the guide:
// the career's description and its outfit. It announces itself when enabled (the guide's back key then closes it
// first) and plays its exit when the careers tab unloads. An empty career handed over keeps the one shown.

#include "engine/core/ref.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/shell/careers/ui_popup_new_career.h"

namespace nelva {

class UI_Popup_Outfit_Info : public UI_Popup_New_Career {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_Outfit_Info>& type);

  void SetItem(engine::Ref<OutfitGameItem> career) override;
  void SetText() override;
  void HandleOnClosePopUpOutfitInfo() { Close(); }

  GameEventHandle closePopUpOutfitInfo;
  engine::Ref<GameEvent> openPopUpOutfitInfoEvt;
  engine::Ref<NVLocalizedText> m_CareerInfoText;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;
};

}  // namespace nelva
