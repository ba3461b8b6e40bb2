#pragma once
// A registry: a data asset, shared by everyone who references it, to which components add themselves under an
// identifier asset while they are enabled. Lookups go by identifier. It holds references only (neither the items
// nor the identifiers are its own) and is emptied when it is loaded, so nothing survives from one run to the next.
//
// At most one item per identifier: the first registration wins and later ones with the same identifier are
// ignored, and unregistering such an ignored item leaves the holder's entry alone. Items without identifier are
// ignored on both sides. Subclasses react through the two hooks, which see the item registered in both cases.
//
// TRegistrable implements IRegistrable<TRegistrableID>.

#include <algorithm>
#include <map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "game/foundation/common/registrable.h"

namespace nelva {

template <class TRegistrable, class TRegistrableID>
class AssetRegisterer : public engine::Asset, public IRegisterer<TRegistrable, TRegistrableID> {
 public:
  using ItemRef = engine::Ref<TRegistrable>;
  using IdRef = engine::Ref<TRegistrableID>;

  static void Describe(engine::TypeBuilder<AssetRegisterer>& type) { type.template Base<engine::Asset>(); }

  /// The registered items in registration order: the live list, not a copy.
  const std::vector<ItemRef>& Registered() const { return _registered; }
  int Count() const { return _count; }
  bool Exists(IdRef registeredID) const { return _registeredByID.contains(registeredID); }

  /// The item under `registeredID` as a T, or null when it is not one. Throws std::out_of_range when the
  /// identifier is not registered: ask `Exists` first.
  template <class T>
  engine::Ref<T> GetInstance(IdRef registeredID) const {
    return _registeredByID.at(registeredID).template As<T>();
  }
  /// Throws std::out_of_range when the identifier is not registered.
  template <class T>
  bool IsType(IdRef registeredID) const {
    return dynamic_cast<T*>(_registeredByID.at(registeredID).Get()) != nullptr;
  }

  void Register(ItemRef registeredItem) override {
    const IdRef id = registeredItem->referenceID();
    if (!id || _registeredByID.contains(id)) return;
    _registeredByID.emplace(id, registeredItem);
    _registered.push_back(registeredItem);
    ++_count;
    ReactToRegistration(registeredItem);
  }

  void Unregister(ItemRef registeredItem) override {
    const IdRef id = registeredItem->referenceID();
    if (!id) return;
    auto found = _registeredByID.find(id);
    // An item that was refused because another one holds its identifier must not take that entry with it.
    if (found == _registeredByID.end() || found->second != registeredItem) return;
    ReactToUnregistration(registeredItem);
    _registeredByID.erase(id);
    if (auto listed = std::find(_registered.begin(), _registered.end(), registeredItem); listed != _registered.end()) {
      _registered.erase(listed);
    }
    --_count;
  }

  /// Called after the item has been added.
  virtual void ReactToRegistration(ItemRef) {}
  /// Called before the item is removed.
  virtual void ReactToUnregistration(ItemRef) {}

  void OnEnabled() override {
    _registeredByID.clear();
    _registered.clear();
    _count = 0;
  }

  /// Identifiers are compared by object id, which stays fixed for as long as the identifier asset lives.
  struct IdOrder {
    bool operator()(const IdRef& a, const IdRef& b) const {
      return a.Id().index != b.Id().index ? a.Id().index < b.Id().index : a.Id().generation < b.Id().generation;
    }
  };

  std::map<IdRef, ItemRef, IdOrder> _registeredByID;
  std::vector<ItemRef> _registered;
  int _count = 0;
};

}  // namespace nelva
