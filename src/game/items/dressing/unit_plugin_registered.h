#pragma once
// A plug-in that is in its registry exactly while it is enabled, under its own identifier: it registers itself,
// as a TRegistrable, when enabled and unregisters when disabled (and so before it is destroyed). TRegistrable is
// the concrete subclass; the registry is required, the identifier may be null (then it is never registered).

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "game/foundation/common/registrable.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

template <class TRegisterer, class TRegistrable, class TRegistrableId>
class UnitPluginRegistered : public UnitPlugin, public IRegistrable<TRegistrableId> {
 public:
  static void Describe(engine::TypeBuilder<UnitPluginRegistered>& type) {
    type.template Base<UnitPlugin>()
        .Field("_actionReferenceList", &UnitPluginRegistered::_actionReferenceList)
        .Field("_referenceID", &UnitPluginRegistered::_referenceID);
  }

  engine::Ref<TRegistrableId> referenceID() const override { return _referenceID; }

  engine::Ref<TRegisterer> _actionReferenceList;  ///< the registry, authored
  engine::Ref<TRegistrableId> _referenceID;       ///< authored

 protected:
  void OnEnabled() override { _actionReferenceList->Register(Self()); }
  void OnDisabled() override { _actionReferenceList->Unregister(Self()); }

 private:
  engine::Ref<TRegistrable> Self() { return engine::Ref<TRegistrable>(dynamic_cast<TRegistrable*>(this)); }
};

}  // namespace nelva
