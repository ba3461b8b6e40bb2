#pragma once
// The base of every node content (graph actions and tests). One asset serves many uses; each use is told apart
// by its use key, made from the identity of the asset and of the use's values, so that no two uses of any
// assets share a key. The asset keeps, per key, whether the use's window is open now (`activeInNode`) and
// whether it has opened since its node became current (`activeInNodeAny`). Those marks live in the shared asset:
// two players running the same use at once share them.
//
// The hooks take the node that holds the use (never null), the player's data, the use's values and window,
// and the time in seconds since the node became current and that time normalised by the node's `_maxTime`.

#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "game/flow/graph/content_data.h"
#include "game/flow/variables/parameter_provider.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class SMNodeBase;
class ISMPlayer;

/// Names one use: its asset and its values array.
struct UseKey {
  engine::ObjectId asset;
  const void* values = nullptr;
  friend bool operator==(const UseKey&, const UseKey&) = default;
};

using UseValues = std::vector<ValueData>;

class SMContentAsset : public DescribedAsset, public IParameterProvider {
 public:
  static void Describe(engine::TypeBuilder<SMContentAsset>& type);

  /// The key of the use whose values these are.
  UseKey GetGUID(const UseValues& values) const { return {Id(), &values}; }
  bool IsInExecutionRange(UseKey key) const;
  bool HasEnteredExecutionRange(UseKey key) const;
  /// Appends the key to both lists.
  void SetOnExecutionRange(UseKey key);
  /// Removes the first occurrence of the key from `activeInNode`.
  void SetOutsideExecutionRange(UseKey key);

  virtual engine::Color BackColor() const { return _backColor; }
  virtual bool TimedRange() const { return false; }
  /// Empties `activeInNode`; `activeInNodeAny` stays as it is.
  void OnEnabled() override;

  virtual void ExitExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window,
                                  float time, float nTime);
  virtual void EnterExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window,
                                   float time, float nTime);
  virtual void EnterNode(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                         float nTime);
  /// Removes the use's key from `activeInNodeAny`.
  virtual void ExitNode(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                        float nTime);

  std::vector<UseKey> activeInNode;     ///< uses whose window is open now; not authored
  std::vector<UseKey> activeInNodeAny;  ///< uses whose window has opened since their node became current; not authored
  bool _timed = false;                  ///< editor only
  engine::Color _backColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};  ///< editor only
};

}  // namespace nelva
