#pragma once
// A component that is in its registry exactly while it is enabled (given an identifier of its own): it
// registers itself, as a TRegistrable, when enabled and unregisters when disabled or destroyed.
// TRegistrable is the concrete subclass; `_registerList` is required, `_referenceID` may be missing (the
// component is then never registered).

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/registrable.h"

namespace nelva {

template <class TRegisterer, class TRegistrable, class TRegistrableId>
class RegisteredComponent : public engine::Component, public IRegistrable<TRegistrableId> {
 public:
  static void Describe(engine::TypeBuilder<RegisteredComponent>& type) {
    type.template Base<engine::Component>()
        .Field("_registerList", &RegisteredComponent::_registerList)
        .Field("_referenceID", &RegisteredComponent::_referenceID);
  }

  engine::Ref<TRegistrableId> referenceID() const override { return _referenceID; }

  engine::Ref<TRegisterer> _registerList;    ///< the registry asset, authored
  engine::Ref<TRegistrableId> _referenceID;  ///< the identifier asset, authored

 protected:
  void OnEnabled() override { _registerList->Register(Self()); }
  void OnDisabled() override { _registerList->Unregister(Self()); }

 private:
  engine::Ref<TRegistrable> Self() { return engine::Ref<TRegistrable>(dynamic_cast<TRegistrable*>(this)); }
};

}  // namespace nelva
