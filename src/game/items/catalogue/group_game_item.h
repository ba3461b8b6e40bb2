#pragma once
// An item that stands for a set of other items (a pack, say). Expanding a group adds its members to a list of
// available items; members that are groups of the same kind are expanded in turn. A member's own
// `AvailableByDefault` is not consulted: a group that counts as available brings every member with it, and an
// unlockable member is added as a plain item. Members are never null (a null entry is an authoring fault).

#include <algorithm>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "game/items/catalogue/game_item.h"

namespace nelva {

template <class T>
class IGroupGameItem {
 public:
  virtual ~IGroupGameItem() = default;
  virtual void GetAvailable(std::vector<engine::Ref<T>>& list, bool forceChildren) = 0;
};

template <class T>
class GroupGameItem : public GameItem, public IGroupGameItem<T> {
 public:
  static void Describe(engine::TypeBuilder<GroupGameItem>& type) {
    type.template Base<GameItem>().Field("_gameItems", &GroupGameItem::_gameItems);
  }

  const std::vector<engine::Ref<T>>& GameItems() const { return _gameItems; }

  /// Adds the members to `list` unless it holds them already. A group that is not available by default adds
  /// nothing unless `forceChildren` says that it counts as available anyway (it was forced, or it is expanded
  /// as a member of a group that counts).
  void GetAvailable(std::vector<engine::Ref<T>>& list, bool forceChildren) override {
    if (!AvailableByDefault() && !forceChildren) return;
    for (const engine::Ref<T>& item : _gameItems) {
      if (auto* group = dynamic_cast<IGroupGameItem<T>*>(item.Get())) {
        group->GetAvailable(list, forceChildren);
      } else if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
      }
    }
  }

  std::vector<engine::Ref<T>> _gameItems;  ///< authored, in order
};

}  // namespace nelva
