/*
 * Keeps the marks as two lists of use keys that are searched linearly. Opening a window appends to
 * both, closing it removes from the first only, and leaving the node removes from the second. The
 * other hooks do nothing, so a derived asset overrides just what it needs.
 */
#include "game/flow/graph/sm_content_asset.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace nelva {
namespace {

// Erases one occurrence and ignores an absent key: {a, b, a} without a becomes {b, a}.
void RemoveFirst(std::vector<UseKey>& keys, UseKey key) {
  auto found = std::find(keys.begin(), keys.end(), key);
  if (found != keys.end()) keys.erase(found);
}

// Room for the uses that are open at once, so that stepping a graph does not allocate.
constexpr std::size_t kReservedUses = 16;

}  // namespace

void SMContentAsset::Describe(engine::TypeBuilder<SMContentAsset>& type) {
  type.Base<DescribedAsset>().Field("_timed", &SMContentAsset::_timed).Field("_backColor", &SMContentAsset::_backColor);
}

bool SMContentAsset::IsInExecutionRange(UseKey key) const {
  return std::find(activeInNode.begin(), activeInNode.end(), key) != activeInNode.end();
}

bool SMContentAsset::HasEnteredExecutionRange(UseKey key) const {
  return std::find(activeInNodeAny.begin(), activeInNodeAny.end(), key) != activeInNodeAny.end();
}

// Existing entries are not looked for, so a key added twice needs two removals.
void SMContentAsset::SetOnExecutionRange(UseKey key) {
  activeInNode.push_back(key);
  activeInNodeAny.push_back(key);
}

void SMContentAsset::SetOutsideExecutionRange(UseKey key) { RemoveFirst(activeInNode, key); }

void SMContentAsset::OnEnabled() {
  activeInNode.clear();
  activeInNode.reserve(kReservedUses);
  activeInNodeAny.reserve(kReservedUses);
}

void SMContentAsset::ExitExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues&, const TimeRangeData&, float, float) {}
void SMContentAsset::EnterExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues&, const TimeRangeData&, float, float) {}
void SMContentAsset::EnterNode(SMNodeBase&, ISMPlayer&, const UseValues&, const TimeRangeData&, float, float) {}

// An override that does not call this keeps the key, and the next visit then counts the window as
// already opened.
void SMContentAsset::ExitNode(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float, float) {
  RemoveFirst(activeInNodeAny, GetGUID(values));
}

}  // namespace nelva
