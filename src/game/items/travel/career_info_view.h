#pragma once
// What the world's collectibles ask of a career badge: show one career. The badge component of the cards
// (`UI_Career_Info`, not written yet) implements it beside its component base. A collectible looks for it among the
// components of the badge's object, so a scene can name that object whatever its components.

#include "engine/core/ref.h"

namespace nelva {

class GameItem;

class ICareerInfoView {
 public:
  virtual ~ICareerInfoView() = default;
  /// Shows `career` (an outfit item; may be null).
  virtual void Init(engine::Ref<GameItem> career) = 0;
};

}  // namespace nelva
