#pragma once
// Dresses a character of the preset test screen in a definition on the first frame, so that the screen has a
// character to adopt. Both fields must be set.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/dressable_entity.h"

namespace nelva {

class DressUpTestHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DressUpTestHandler>& type);

  engine::Ref<DressableEntity> dressable;
  engine::Ref<CharacterDefinitionAsset> definition;

 protected:
  void OnFirstFrame() override;
};

}  // namespace nelva
