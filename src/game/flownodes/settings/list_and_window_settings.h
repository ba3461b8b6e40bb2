#pragma once
// Raise settings that build their argument: a list of tags from every value after the event, and a window
// identifier, logged before it is raised.

#include "game/flownodes/settings/raise_event_setting.h"
#include "game/items/tags/tags_game_event.h"
#include "game/windows/window_id_asset_game_event.h"

namespace nelva {

/// Raises a new list of the tags in values[1] to the last value, in order. Empty values are skipped; a value
/// that holds something other than a tag adds an empty entry.
class TagsSetting : public StateSettingAsset {
 public:
  static void Describe(engine::TypeBuilder<TagsSetting>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  void EnterExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                           float nTime) override;

  ContentParameters _params{AssetParameter("TagsGameEvent", "TagsGameEvent"), AssetParameter("TagAsset", "TagAsset")};
};

/// Logs "WindowIDAssetSetting <event> <identifier>" (an absent identifier as an empty name), then raises.
class WindowIDAssetSetting
    : public RaiseEventSetting<GameEvents::WindowIDAssetGameEvent, engine::Ref<trelvix::window_manager::WindowIDAsset>> {
 public:
  static void Describe(engine::TypeBuilder<WindowIDAssetSetting>& type);
  WindowIDAssetSetting();
  void EnterExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                           float nTime) override;
};

}  // namespace nelva
