#pragma once
// Snaps the dress-up list so that one card rests at the centre of the screen: after every frame's updates it
// eases the list toward the card nearest the centre (or toward the card pressed last), and once that card is
// within `minDifToSnap` screen widths it tells the card, which dresses the character. A forced press jumps the list
// to its card at once. It waits while the player drags and while the list fills. Lives beside the list, for the
// popup's life; the list must be set.
//
// Distances are in screen widths; the list's position is moved by their equivalent in the list's own normalised
// units, so that a jump lands on the card whatever the number of cards.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/dressup/nv_dress_up_scroll.h"
#include "game/items/dressup/nv_preset_scroll_item.h"
#include "game/items/dressup/preset_scroll_item_game_event.h"

namespace nelva {

class ScrollSnapToScreen : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ScrollSnapToScreen>& type);

  /// Listener of the preset-press event.
  void HandlePressedBtn(engine::Ref<PresetScrollItem> card, bool force);

  PresetScrollItemGameEventHandle _pressetEvt;
  engine::Ref<NVDressUpScroll> _presetsScroll;
  float minVelToSnap = 0.1f;  ///< not used by the snapping
  float minDifToSnap = 0.05f;
  float lastVel = 0;  ///< the list's speed when enabled; not used further
  float targetViewportPos = 0.5f;
  float snapVel = 0.01f;
  engine::Ref<NVPresetScrollItem> lastTriggered;
  bool doSearchIdx = true;
  engine::Ref<NVPresetScrollItem> itm;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  /// The card's distance from the target, in screen widths; positive right of it.
  float Offset(const PresetScrollItem& card) const;
  /// Moves the list by `d` screen widths.
  void Move(float d);
};

}  // namespace nelva
