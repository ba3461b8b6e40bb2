#pragma once
// The base of graph actions: four per-step hooks, before and after the node's conditions are tested, inside and
// outside the use's window, plus the window and node hooks of SMContentAsset. All empty here.

#include "game/flow/graph/sm_content_asset.h"

namespace nelva {

class StateSettingAsset : public SMContentAsset {
 public:
  static void Describe(engine::TypeBuilder<StateSettingAsset>& type);

  bool HasCustomIcon() const override { return true; }
  std::string IconFileName() const override { return "StateSettingAsset Icon"; }

  void ExecuteUpdateAfterFixedUpdate(SMNodeBase& node, ISMPlayer& data, const UseValues& values, float time, float nTime) {
    OnExecuteUpdateAfterFixedUpdate(node, data, values, time, nTime);
  }
  void ExecuteUpdateBeforeFixedUpdate(SMNodeBase& node, ISMPlayer& data, const UseValues& values, float time, float nTime) {
    OnExecuteUpdateBeforeFixedUpdate(node, data, values, time, nTime);
  }
  void ExecuteUpdateAfterFixedUpdateOutside(SMNodeBase& node, ISMPlayer& data, const UseValues& values, float time, float nTime) {
    OnExecuteUpdateAfterFixedUpdateOutside(node, data, values, time, nTime);
  }
  void ExecuteUpdateBeforeFixedUpdateOutside(SMNodeBase& node, ISMPlayer& data, const UseValues& values, float time,
                                             float nTime) {
    OnExecuteUpdateBeforeFixedUpdateOutside(node, data, values, time, nTime);
  }

 protected:
  virtual void OnExecuteUpdateAfterFixedUpdate(SMNodeBase&, ISMPlayer&, const UseValues&, float, float) {}
  virtual void OnExecuteUpdateBeforeFixedUpdate(SMNodeBase&, ISMPlayer&, const UseValues&, float, float) {}
  virtual void OnExecuteUpdateAfterFixedUpdateOutside(SMNodeBase&, ISMPlayer&, const UseValues&, float, float) {}
  virtual void OnExecuteUpdateBeforeFixedUpdateOutside(SMNodeBase&, ISMPlayer&, const UseValues&, float, float) {}
};

}  // namespace nelva
