/*
 * Supplies neutral defaults, with no next node, no holding condition and empty hooks, so that a
 * node type overrides only the parts it needs.
 */
#include "game/flow/graph/sm_node_base.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void SMNodeBase::Describe(engine::TypeBuilder<SMNodeBase>& type) {
  type.Base<engine::Node>()
      .Field("fullTime", &SMNodeBase::fullTime)
      .Field("_selectedColor", &SMNodeBase::_selectedColor)
      .Field("_timeBarColor", &SMNodeBase::_timeBarColor);
}

// The base goes first because Cache overrides read port connections. Cache is virtual, so the
// derived type's lookup is the one that runs.
void SMNodeBase::Init() {
  engine::Node::Init();
  Cache();
}

const ValueData* SMNodeBase::GetValue(const engine::NodePort&) const { return nullptr; }
engine::Ref<SMNodeBase> SMNodeBase::GetNextNode(ISMPlayer&) { return nullptr; }
int SMNodeBase::CheckConditions(ISMPlayer&, float, float) { return -1; }
void SMNodeBase::SetNode(ISMPlayer&) {}
void SMNodeBase::FixedUpdateBeforeConditions(ISMPlayer&, float) {}
void SMNodeBase::FixedUpdateAfterConditions(ISMPlayer&, float) {}
void SMNodeBase::Exit(ISMPlayer&, float) {}
void SMNodeBase::Enter(ISMPlayer&) {}

// Comparable only with a start time taken from the same clock, as SMPlayer does.
float SMNodeBase::Now() { return static_cast<float>(engine::Engine::Current().time.time); }

}  // namespace nelva
