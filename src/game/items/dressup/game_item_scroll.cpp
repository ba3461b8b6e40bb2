/*
 * An entry takes its label and its scene object's name from the item, and passes presses on to its
 * list.
 */
#include "game/items/dressup/game_item_scroll.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void GameItemScrollItem::Describe(engine::TypeBuilder<GameItemScrollItem>& type) {
  type.Base<GameItemScrollItemBase>().Field("_textName", &GameItemScrollItem::_textName);
}

void GameItemScrollItem::Init(engine::Ref<GameItem> item, engine::Ref<GameItemScroll> list) {
  GameItemScrollItemBase::Init(item, list);
  // Without an item, the label and object name stay as they were.
  const GameItem* shown = item.Get();
  if (!shown) return;
  if (engine::Text* name = _textName.Get()) name->text = shown->Name();
  Owner().SetName(shown->Name());
}

void GameItemScrollItem::Pressed(engine::Ref<GameItem> item) {
  // The cast makes the call use the interface's `Pressed`.
  if (GameItemScroll* list = _mgr.Get()) static_cast<IGenericScroll<engine::Ref<GameItem>>&>(*list).Pressed(item);
}

}  // namespace nelva
