#pragma once
// The data-bound list of game items of any kind, with its entry, filler and focus handler. An entry shows its
// item's asset name; its button hands the item to the list. Lives on its scroll view's object.

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/unlock/game_item_scroll_base.h"
#include "game/windows/scroll/generic_scroll_filler.h"
#include "game/windows/scroll/generic_scroll_focus_handler_base.h"

namespace nelva {

class GameItemScroll;

class GameItemScrollItem : public GameItemScrollItemBase<engine::Ref<GameItem>, GameItemScroll> {
 public:
  static void Describe(engine::TypeBuilder<GameItemScrollItem>& type);

  void Init(engine::Ref<GameItem> item, engine::Ref<GameItemScroll> list) override;
  using GameItemScrollItemBase::Pressed;
  void Pressed(engine::Ref<GameItem> item);

  engine::Ref<engine::Text> _textName;  ///< may be unset
};

class GameItemScroll : public GameItemScrollBase<engine::Ref<GameItem>, GameItemScrollItem, GameItemScroll> {
 public:
  static void Describe(engine::TypeBuilder<GameItemScroll>& type) { type.Base<GameItemScrollBase>(); }
};

class GameItemScrollFiller : public GenericScrollFiller<engine::Ref<GameItem>, GameItemScrollItem, GameItemScroll> {
 public:
  static void Describe(engine::TypeBuilder<GameItemScrollFiller>& type) { type.Base<GenericScrollFiller>(); }
};

class GameItemScrollFocusHandle
    : public GenericScrollFocusHandlerBase<engine::Ref<GameItem>, GameItemScrollItem, GameItemScroll> {
 public:
  static void Describe(engine::TypeBuilder<GameItemScrollFocusHandle>& type) { type.Base<GenericScrollFocusHandlerBase>(); }
};

}  // namespace nelva
