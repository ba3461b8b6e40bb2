#pragma once
// A clip asset of the game's tracks. Its authored values are its own fields; each build asks it for a record,
// which is a copy of `template_` with its clip set, filled by `Fill` from those fields. Every concrete clip
// overrides `Fill`. T is the record type.

#include <memory>

#include "engine/content/describe.h"
#include "engine/timeline/clip_asset.h"
#include "engine/timeline/timeline_player.h"
#include "game/flow/timeline/base_timeline_behaviour.h"

namespace nelva {

template <class T>
class BaseTimelineClip : public engine::ClipAsset {
 public:
  static void Describe(engine::TypeBuilder<BaseTimelineClip>& type) { type.template Base<engine::ClipAsset>(); }

  std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::TimelinePlayer& player,
                                                            const engine::TimelineClip& clip) override {
    template_.Clip = &clip;
    auto record = std::make_unique<T>(template_);
    Fill(*record, clip, player);
    return record;
  }

  /// Copies the authored fields into a new record; `resolver` resolves scene references.
  virtual void Fill(T& record, const engine::TimelineClip& node, engine::TimelinePlayer& resolver) = 0;

  T template_;                                            ///< the record that every build copies
  const engine::TimelineClip* clipPassthrough = nullptr;  ///< its timeline clip, set by its track at each build
};

}  // namespace nelva
