/*
 * Handles two raises that the plain base cannot do alone: one gathers a variable number of tags
 * into a single argument, the other logs before raising. Both look up the event in values[0] first
 * and stop silently without it.
 */
#include "game/flownodes/settings/list_and_window_settings.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"

namespace nelva {

using trelvix::window_manager::WindowIDAsset;

void TagsSetting::Describe(engine::TypeBuilder<TagsSetting>& type) { type.Base<StateSettingAsset>(); }

void TagsSetting::EnterExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float, float) {
  engine::Ref<TagsGameEvent> event = ObjectAt<TagsGameEvent>(values, 0);
  if (!event) return;
  TagAssetList tags;
  // Starts at 1 to step over the event. Event, tag A, an empty value, tag B gives the list A, B;
  // with no tags at all an empty list is still raised.
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (!EmptyAt(values, i)) tags.push_back(ObjectAt<TagAsset>(values, i));
  }
  event->Raise(TagList(std::move(tags)));
}

void WindowIDAssetSetting::Describe(engine::TypeBuilder<WindowIDAssetSetting>& type) {
  type.Base<RaiseEventSetting<GameEvents::WindowIDAssetGameEvent, engine::Ref<WindowIDAsset>>>();
}

WindowIDAssetSetting::WindowIDAssetSetting()
    : RaiseEventSetting({AssetParameter("WindowIDAssetGameEvent"), AssetParameter("WindowIDAsset")}) {}

void WindowIDAssetSetting::EnterExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values,
                                               const TimeRangeData& window, float time, float nTime) {
  engine::Ref<GameEvents::WindowIDAssetGameEvent> event = ObjectAt<GameEvents::WindowIDAssetGameEvent>(values, 0);
  // This check guards `event->Name()` below; the base looks the event up again for itself.
  if (!event) return;
  engine::Ref<WindowIDAsset> id = ObjectAt<WindowIDAsset>(values, 1);
  engine::Log::Info("WindowIDAssetSetting {} {}", event->Name(), id ? id->Name() : std::string());
  // Raising comes last, so the log line precedes whatever the listeners do.
  RaiseEventSetting::EnterExecutionRange(node, data, values, window, time, nTime);
}

}  // namespace nelva
