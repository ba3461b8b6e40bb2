#pragma once
// The two sides of a registry: what registers under an identifier, and what it registers with.

#include "engine/core/ref.h"

namespace nelva {

template <class TRegistrableID>
class IRegistrable {
 public:
  virtual ~IRegistrable() = default;
  /// The identifier under which the object registers; null when it has none (it is then never registered).
  virtual engine::Ref<TRegistrableID> referenceID() const = 0;
};

template <class TRegistrable, class TRegistrableID>
class IRegisterer {
 public:
  virtual ~IRegisterer() = default;
  virtual void Register(engine::Ref<TRegistrable> registeredItem) = 0;
  virtual void Unregister(engine::Ref<TRegistrable> registeredItem) = 0;
};

}  // namespace nelva
