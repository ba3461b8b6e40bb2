#pragma once
// The base of an information popup over one game item (a career reached, an item unlocked, a hotspot's card):
// the item view with an entry and an exit animation. Whoever opens the popup finds this base on the window's view
// and calls `Init` with the item, so that the opener needs nothing of the concrete popup, which lives in a layer
// above. The popup plays its entry when it shows an item and has an animator.
//
// `Close` plays the exit; the exit animation's end event calls `ReceiveCallback`, which destroys the popup's
// object (at the end of the frame). A popup without an animator has no exit to wait for and is destroyed at once.

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/engine.h"
#include "game/items/unlock/ui_game_item.h"

namespace nelva {

template <class T>
class UI_Popup_GameItemInfo : public UI_GameItem<T> {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_GameItemInfo>& type) {
    type.template Base<UI_GameItem<T>>()
        .Field("m_Animator", &UI_Popup_GameItemInfo::m_Animator)
        .Field("triggerIn", &UI_Popup_GameItemInfo::triggerIn)
        .Field("triggerOut", &UI_Popup_GameItemInfo::triggerOut)
        .Method("Close", &UI_Popup_GameItemInfo::Close)
        .Method("ReceiveCallback", &UI_Popup_GameItemInfo::ReceiveCallback)
        .Method("DestroyPopUp", &UI_Popup_GameItemInfo::DestroyPopUp);
  }

  using UI_GameItem<T>::Init;

  void SetItem(engine::Ref<T> item) override { this->gameItem = item; }

  // Virtual operations added here, in slot order.
  /// Shows `item` with no parent, then plays the entry.
  virtual void Init(engine::Ref<T> item) {
    UI_GameItem<T>::Init(item, nullptr);
    if (this->CurrentItem() && m_Animator) SetTriggerIn();
  }
  virtual void SetTriggerIn() {
    SetAnimator();
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(triggerIn);
  }
  /// Enables the animator, which the popup may have left disabled.
  virtual void SetAnimator() {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(true);
  }
  virtual void SetTriggerOut() {
    SetAnimator();
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(triggerOut);
  }

  void Close() {
    if (!m_Animator) {
      DestroyPopUp();
      return;
    }
    SetTriggerOut();
  }
  /// The exit animation has ended.
  void ReceiveCallback() { DestroyPopUp(); }
  void DestroyPopUp() { engine::Engine::Current().Destroy(&this->Owner()); }

  engine::Ref<engine::Animator> m_Animator;  ///< may be unset
  std::string triggerIn = "Entry_";
  std::string triggerOut = "Exit_";
};

}  // namespace nelva
