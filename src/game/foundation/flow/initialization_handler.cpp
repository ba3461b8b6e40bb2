/*
 * Moves items from _toInitialize through _initializingItems to _initializedItems. RunWave starts
 * the items that are ready, and each reports back through its OnFinish signal to OnItemFinished.
 * That method lowers count, and at zero it either runs the end action or starts another wave.
 * There is no polling, so progress depends entirely on those reports.
 */
#include "game/foundation/flow/initialization_handler.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace nelva {
namespace {

using Item = InitializationHandler::Item;

bool Contains(const std::vector<Item>& set, const Item& item) { return std::find(set.begin(), set.end(), item) != set.end(); }

void Insert(std::vector<Item>& set, const Item& item) {
  if (!Contains(set, item)) set.push_back(item);
}

void Erase(std::vector<Item>& list, const Item& item) {
  auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

}  // namespace

void InitializationHandler::Describe(engine::TypeBuilder<InitializationHandler>& type) {
  type.Base<engine::Component>()
      .Field("_initializationItems", &InitializationHandler::_initializationItems)
      .Field("autorun", &InitializationHandler::autorun)
      .Field("_endEvt", &InitializationHandler::_endEvt)
      .Method("Init", &InitializationHandler::Init)
      .Method("FinishInit", &InitializationHandler::FinishInit);
}

void InitializationHandler::OnFirstFrame() {
  if (autorun) Init();
}

bool InitializationHandler::Finished() const {
  // The sizes are compared with the authored list, while Insert skips duplicates: a list of A, A,
  // B ends with two finished items against three.
  return _initializingItems.empty() && _toInitialize.empty() && _initializedItems.size() == _initializationItems.size();
}

void InitializationHandler::Init() {
  _toInitialize = _initializationItems;
  _initializingItems.clear();
  _initializedItems.clear();
  for (const Item& item : _initializationItems) {
    item->initState = InitWrapperItemBase::InitState::NOT_INITIALIZED;
    item->availableState = InitWrapperItemBase::AvailableState::AVAILABLE;
  }
  RunWave();
}

void InitializationHandler::FinishInit() { _endEvt.Execute(); }

void InitializationHandler::RunWave() {
  // Collected first, because starting items erases from _toInitialize while this loop walks it.
  // Readiness is also judged before any start, so an item that depends on A waits for the next
  // wave even if A reports from inside its Init.
  std::vector<Item> wave;
  for (const Item& item : _toInitialize) {
    const auto& dependences = item->dependences();
    const bool ready = std::all_of(dependences.begin(), dependences.end(),
                                   [this](const Item& dependence) { return Contains(_initializedItems, dependence); });
    if (ready) {
      wave.push_back(item);
    } else {
      item->initState = InitWrapperItemBase::InitState::WAITING_DEPENDENCE;
    }
  }
  // Counted before any item starts, so that items reporting from inside Init cannot start the next wave early.
  count += static_cast<int>(wave.size());
  for (const Item& item : wave) {
    Erase(_toInitialize, item);
    Insert(_initializingItems, item);
    item->initState = InitWrapperItemBase::InitState::INITIALIZING;
    // Added before Init, since an item may report from inside that call.
    item->OnFinish.Add({this, &InitializationHandler::OnItemFinished});
    item->Init();
  }
}

void InitializationHandler::OnItemFinished(InitWrapperItemBase* finished) {
  const Item item(finished);
  // Dropped at the first report, so a repeated FinishInit does not lower count again.
  finished->OnFinish.Remove({this, &InitializationHandler::OnItemFinished});
  Erase(_initializingItems, item);
  Insert(_initializedItems, item);
  finished->initState = InitWrapperItemBase::InitState::INITIALIZED;
  // With A, B and C, where C depends on A, the first wave sets count to 2. A's report leaves 1 and
  // C still waits; B's report gives 0 and starts C, whose own report gives 0 again and runs the
  // end action.
  if (--count == 0) {
    if (Finished()) {
      FinishInit();
    } else {
      RunWave();
    }
  }
}

}  // namespace nelva
