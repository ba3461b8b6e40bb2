#pragma once
// The catalogue: every game item, in groups by kind, in authored order. It is read-only at run time and lives as
// long as the engine. Nothing forbids two groups of one kind or one item in several groups: every lookup takes the
// first match in list order, and identifiers (asset names) compare as exact strings. Lookups answer null (or an
// empty optional for lists) when nothing matches; callers log and skip.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/callback.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/catalogue/game_item_type.h"

namespace nelva {

/// Converting a catalogue item to the kind a group claims failed: an authoring fault that no caller catches.
class GameItemCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameItemsAsset : public engine::Asset {
 public:
  /// One group of the catalogue: a plain record stored inside the asset.
  class GameItemsGroup {
   public:
    static void Describe(engine::TypeBuilder<GameItemsGroup>& type);

    const GameItemTypeEnum& TypeEnum() const { return _typeEnum; }
    void TypeEnum(const GameItemTypeEnum& value) { _typeEnum = value; }
    const std::vector<engine::Ref<GameItem>>& GameItems() const { return _gameItems; }
    void GameItems(std::vector<engine::Ref<GameItem>> value) { _gameItems = std::move(value); }

    /// One of the group's items has the asset name `id`.
    bool HasGameItem(std::string_view id) const;

    GameItemTypeEnum _typeEnum;
    std::vector<engine::Ref<GameItem>> _gameItems;
  };

  static void Describe(engine::TypeBuilder<GameItemsAsset>& type);

  const std::vector<GameItemsGroup>& GameItems() const { return _gameItems; }

  /// The catalogue needs no preparation: `handleFinishInit` is called at once.
  void Init(engine::Callback<> handleFinishInit);

  /// The item named `id` as a T; null when no group has it or when the first item of that name is not a T (a later
  /// item of the same name is not looked at).
  template <class T>
  T* GetGameItem(std::string_view id) const {
    for (const GameItemsGroup& group : _gameItems) {
      if (group.HasGameItem(id)) return FirstNamed<T>(group, id);
    }
    return nullptr;
  }

  /// The same, searching only groups of kind `itemType`.
  template <class T>
  T* GetGameItem(std::string_view id, engine::Ref<GameItemType> itemType) const {
    for (const GameItemsGroup& group : _gameItems) {
      if (group.TypeEnum().Equals(engine::Ref<AssetValue>(itemType)) && group.HasGameItem(id)) {
        return FirstNamed<T>(group, id);
      }
    }
    return nullptr;
  }

  /// A new list with the items of the first group of that kind, each as a T; empty optional when no group has the
  /// kind. An item that is not a T throws `GameItemCastError`.
  template <class T>
  std::optional<std::vector<engine::Ref<T>>> GetListByType(engine::Ref<GameItemType> gameItemType) const {
    for (const GameItemsGroup& group : _gameItems) {
      if (!group.TypeEnum().Equals(engine::Ref<AssetValue>(gameItemType))) continue;
      std::vector<engine::Ref<T>> list;
      list.reserve(group.GameItems().size());
      for (const engine::Ref<GameItem>& item : group.GameItems()) {
        T* typed = dynamic_cast<T*>(item.Get());
        if (!typed && item) ThrowCast(*item);
        list.emplace_back(typed);
      }
      return list;
    }
    return std::nullopt;
  }

  std::vector<GameItemsGroup> _gameItems;  ///< authored, in order

 private:
  template <class T>
  static T* FirstNamed(const GameItemsGroup& group, std::string_view id) {
    for (const engine::Ref<GameItem>& item : group.GameItems()) {
      GameItem* found = item.Get();
      if (found && found->GameItemID() == id) return dynamic_cast<T*>(found);
    }
    return nullptr;
  }
  [[noreturn]] static void ThrowCast(const GameItem& item);
};

}  // namespace nelva
