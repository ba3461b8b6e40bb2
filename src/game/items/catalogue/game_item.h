#pragma once
// The base of every piece of content: destinations, hotspots, collectibles, careers, presets, colours, addons and
// characters. An item is a data asset owned by the engine for the whole run, and its asset name is its
// identifier: lookups, saved lists of identifiers and localisation keys all use that name. Items keep no run-time
// state; whether the player may use one is the availability service's answer, not the item's.

#include <string>

#include "engine/content/asset.h"
#include "game/items/catalogue/game_item_type.h"

namespace nelva {

class GameItem : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<GameItem>& type);

  bool Enabled() const { return _enabled; }
  /// Available without being unlocked.
  bool AvailableByDefault() const { return _availableByDefault; }
  const GameItemTypeEnum& TypeID() const { return _typeID; }
  const std::string& GameItemID() const { return Name(); }

  bool _enabled = true;
  bool _availableByDefault = true;
  GameItemTypeEnum _typeID;  ///< authored
};

}  // namespace nelva
