#pragma once
// Brings the start-up items of a scene up in waves: every item whose dependences have all finished starts, and
// the next wave starts only once every item of the current one has reported. When all items have reported, the
// end action runs once. The handler never reports a start-up that cannot finish (an empty list, a cycle, a
// dependence outside the list, an item listed twice, an item that never reports): the end action just never runs.
// Items that are destroyed while listed are null references and fail the wave that reaches them.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/multi_event.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class InitializationHandler : public engine::Component, public IInitWrapper {
 public:
  using Item = engine::Ref<InitWrapperItemBase>;

  static void Describe(engine::TypeBuilder<InitializationHandler>& type);

  /// Starts everything over with fresh sets; `count` is kept, and items still running are not stopped.
  void Init() override;
  /// Executes the end action.
  void FinishInit() override;
  bool Finished() const;

  std::vector<Item> _initializationItems;  ///< all items, in authored order
  bool autorun = false;                    ///< initialise on the first frame
  std::vector<Item> _toInitialize;         ///< not yet started, in authored order
  std::vector<Item> _initializingItems;    ///< a set: started, not yet reported
  std::vector<Item> _initializedItems;     ///< a set: reported
  MultiEvent _endEvt;                      ///< the end action
  int count = 0;                           ///< items of the current wave that have not reported

 protected:
  void OnFirstFrame() override;

 private:
  void RunWave();
  void OnItemFinished(InitWrapperItemBase* item);
};

}  // namespace nelva
