#pragma once
// A clip asset: the authored values of one clip, made by the timeline's loader and owned by the engine for the
// run. Each build of its timeline asks it once for the clip's run-time record.

#include <memory>

#include "engine/core/object.h"
#include "engine/timeline/playable_behaviour.h"

namespace engine {

struct ContentValue;
class ReadContext;
class TimelinePlayer;
struct TimelineClip;
template <class T>
class TypeBuilder;

class ClipAsset : public Object {
 public:
  static void Describe(TypeBuilder<ClipAsset>& type);

  /// Makes the record for `clip` in a build made by `player`; `player` also resolves scene references.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelinePlayer& player, const TimelineClip& clip);
  /// A check that spans several fields, right after they are read; fails through `context`.
  virtual void OnRead(ReadContext& /*context*/, const ContentValue& /*at*/) {}
};

}  // namespace engine
