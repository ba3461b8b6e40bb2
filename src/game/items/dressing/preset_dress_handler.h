#pragma once
// Loads one preset for a dressing request: a step sequence whose authored steps are `LoadTemplate`, `LoadMask`
// and `FinishLoad`, each waiting for its completion. It loads the preset's template, instantiates it hidden at
// the scene root, loads its mask, stores the result in the request's results at its index and calls back.
//
// The dressable entity keeps handlers in a pool under itself and starts them again for later presets. A handler
// holds the one template load it made until it is started again or destroyed, so a worn preset keeps its template
// loaded. A template that fails to load is logged and leaves a null result; the callback still comes.

#include <memory>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/flow/sequence.h"
#include "game/items/dressing/preset_game_item.h"

namespace nelva {

class PresetObject;

/// The loaded objects of one request, one entry per preset in request order; shared by its handlers.
using PresetResults = std::shared_ptr<std::vector<engine::Ref<PresetObject>>>;

class PresetDressHandler : public Sequence {
 public:
  static void Describe(engine::TypeBuilder<PresetDressHandler>& type);

  bool AutoRun() const override { return _autoRun; }

  /// Clears, keeps the preset, the results, the index and the callback, and runs the steps.
  virtual void Init(engine::Ref<PresetGameItem> item, PresetResults results, int i, engine::Callback<> callback);
  /// Releases the template load held from an earlier run and forgets the request.
  void Clear();

  void LoadTemplate();
  void LoadMask();
  void FinishLoad();

  engine::Ref<PresetObject> Result() const { return _result; }

  engine::Ref<PresetGameItem> _targetItem;
  engine::Callback<> _callback;
  PresetResults _results;
  int _resultIdx = -1;
  engine::Ref<PresetObject> _result;
  engine::Ref<engine::Object> loadedContent;  ///< the loaded template

 protected:
  void OnEnabled() override {}
  void OnDestroyed() override;

 private:
  engine::Routine WaitForTemplate();
  engine::Routine WaitForMask();
  void TemplateLoaded();
  /// Completes the current step: through the authored steps, or, when none are authored, by running `next`.
  void StepComplete(void (PresetDressHandler::*next)());

  engine::AssetReference _heldTemplate;  ///< the reference whose load is counted; empty when none is
  bool _templateAnswered = false;
};

}  // namespace nelva
