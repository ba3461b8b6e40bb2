#pragma once
// A start-up item: knows which items must have finished before it starts, starts its work when the
// initialisation handler calls `Init`, and reports with `FinishInit` (at once, or later).

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace nelva {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Init() = 0;
};

class IInitWrapper : public IInitializable {
 public:
  virtual void FinishInit() = 0;
};

class InitWrapperItemBase : public engine::Component, public IInitWrapper {
 public:
  enum class InitState { NOT_INITIALIZED = 0, WAITING_DEPENDENCE = 1, INITIALIZING = 2, INITIALIZED = 3 };
  enum class AvailableState { NOT_SET = 0, AVAILABLE = 1, NOT_AVAILABLE = 2 };

  static void Describe(engine::TypeBuilder<InitWrapperItemBase>& type);

  /// Logs the item's name followed by " started init"; subclasses call it first.
  void Init() override;
  /// Logs the item's name followed by " finished init", then calls `OnFinish` with the item.
  void FinishInit() override;

  const std::vector<engine::Ref<InitWrapperItemBase>>& dependences() const { return _dependences; }

  std::vector<engine::Ref<InitWrapperItemBase>> _dependences;  ///< authored
  engine::Signal<InitWrapperItemBase*> OnFinish;               ///< the handler adds itself while the item runs
  InitState initState = InitState::NOT_INITIALIZED;
  AvailableState availableState = AvailableState::NOT_SET;
};

}  // namespace nelva
