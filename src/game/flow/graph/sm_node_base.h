#pragma once
// The base of state-machine graph nodes. A player makes a node current (`SetNode`, then `Enter`), steps it
// (`FixedUpdateBeforeConditions`, `GetNextNode`, `FixedUpdateAfterConditions`) and leaves it (`Exit`). `time` is
// the player's stepped time since the node became current. Everything is empty here.

#include "engine/core/maths.h"
#include "engine/graph/node.h"
#include "game/flow/graph/i_sm_player.h"

namespace nelva {

class SMNodeBase : public engine::Node {
 public:
  static void Describe(engine::TypeBuilder<SMNodeBase>& type);

  /// The library's initialisation, then `Cache`.
  void Init() override;
  /// A port's value: none.
  virtual const ValueData* GetValue(const engine::NodePort& port) const;
  virtual engine::Color SelectedColor() const { return _selectedColor; }
  virtual engine::Color TimeBarColor() const { return _timeBarColor; }
  /// Resolves port targets once the graph is linked.
  virtual void Cache() {}
  /// The node to move to now, or null to stay.
  virtual engine::Ref<SMNodeBase> GetNextNode(ISMPlayer& data);
  /// The index of the first condition that holds, or -1.
  virtual int CheckConditions(ISMPlayer& data, float time, float nTime);
  virtual void SetNode(ISMPlayer& data);
  virtual void FixedUpdateBeforeConditions(ISMPlayer& data, float time);
  virtual void FixedUpdateAfterConditions(ISMPlayer& data, float time);
  virtual void Exit(ISMPlayer& data, float time);
  virtual void Enter(ISMPlayer& data);
  /// What a connection leading here resolves to: this node.
  virtual engine::Ref<SMNodeBase> GetNode() { return this; }

  engine::Vector2 fullTime{0, 1};  ///< editor only
  engine::Color _selectedColor{0.3f, 0.35f, 0.65f, 1};
  engine::Color _timeBarColor{0.01f, 0.01f, 0.65f, 1};

 protected:
  /// Real game time now, in seconds: inside a physics step, the physics clock.
  static float Now();
};

}  // namespace nelva
