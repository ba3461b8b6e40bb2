#pragma once
// A setting that raises the event in values[0] once, when its use's window opens, with the arguments read from
// values[1] on as the types `Read...` (an argument missing or of another type is passed as none). Without an
// event of that type in values[0] it does nothing. The listeners run at once, inside the player's step.

#include <span>
#include <utility>

#include "engine/core/ref.h"
#include "game/flow/graph/state_setting_asset.h"
#include "game/flownodes/content_parameter.h"
#include "game/flownodes/use_values.h"

namespace nelva {

template <class Event, class... Read>
class RaiseEventSetting : public StateSettingAsset {
 public:
  static void Describe(engine::TypeBuilder<RaiseEventSetting>& type) { type.template Base<StateSettingAsset>(); }

  explicit RaiseEventSetting(const ContentParameters& params) : _params(params) {}

  std::span<IContentParameter* const> Parameters() override { return _params.View(); }

  void EnterExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float, float) override {
    if (engine::Ref<Event> event = ObjectAt<Event>(values, 0)) RaiseWith(*event, values, std::index_sequence_for<Read...>{});
  }

  ContentParameters _params;

 private:
  template <std::size_t... I>
  void RaiseWith(Event& event, const UseValues& values, std::index_sequence<I...>) {
    if constexpr (sizeof...(Read) == 0) {
      event.Raise();
    } else {
      event.Raise(ArgumentAt<Read>(values, I + 1)...);
    }
  }
};

}  // namespace nelva
