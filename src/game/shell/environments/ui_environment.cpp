/*
 * Fills the destination popup from its item and turns the travel press into a state request.
 * `SetItem` stores the destination that `SetText` and `OnInitializationFinished` read, so it has
 * to run before them. Finishing raises the tag's deactivation and disabling raises its removal,
 * both with the same one-tag list.
 */
#include "game/shell/environments/ui_environment.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/shell/hotspots/hot_spots_manager.h"

namespace nelva {

void UI_Environment::Describe(engine::TypeBuilder<UI_Environment>& type) {
  type.Base<UI_GameItem<EnvironmentGameItem>>()
      .Field("OnTagsDeactivationRequest", &UI_Environment::OnTagsDeactivationRequest)
      .Field("OnRemoveTagsFromDeactivatedRequest", &UI_Environment::OnRemoveTagsFromDeactivatedRequest)
      .Field("OnEnqueuedGameStateChangeRequest", &UI_Environment::OnEnqueuedGameStateChangeRequest)
      .Field("hotspotsManager", &UI_Environment::hotspotsManager)
      .Field("partialText", &UI_Environment::partialText)
      .Field("fill", &UI_Environment::fill)
      .Field("ARTagUI_Menu_Bottom", &UI_Environment::ARTagUI_Menu_Bottom)
      .Field("HUD", &UI_Environment::HUD)
      .Method("ChangeToHUD", &UI_Environment::ChangeToHUD);
}

// An empty key leaves the name text as it was. `gameItem` and `m_name` are used unchecked, so both
// must be set by then.
void UI_Environment::SetText() {
  if (const std::string& key = gameItem->GetNameKey(); !key.empty()) m_name->SetKey(key);
}

void UI_Environment::OnInitializationFinished() {
  // Both counts stay 0 without a manager, which gives "0 / 0" and an empty bar. With 8 hotspots
  // listed and 3 of them available, the text is "3 / 8" and the fill is 0.375.
  int all = 0;
  int available = 0;
  if (HotSpotsManager* manager = hotspotsManager.Get()) {
    const auto& list = manager->HotspotsOf(gameItem);
    all = static_cast<int>(list.size());
    const GameItemAvailabilityAsset* availability = _gameItemAvailabilityAsset.Get();
    // Without an availability asset the total still shows, with 0 found.
    available = availability ? static_cast<int>(std::count_if(list.begin(), list.end(),
                                                              [&](const engine::Ref<HotSpotGameItem>& h) {
                                                                return availability->IsAvailable(engine::Ref<GameItem>(h));
                                                              }))
                             : 0;
  }
  if (engine::Text* text = partialText.Get()) text->text = std::to_string(available) + " / " + std::to_string(all);
  if (engine::ui::Image* bar = fill.Get())
    bar->fillAmount = all > 0 ? static_cast<float>(available) / static_cast<float>(all) : 0.0f;
  if (TagsGameEvent* off = OnTagsDeactivationRequest.Get()) off->Raise(TagList(TagAssetList{ARTagUI_Menu_Bottom}));
}

void UI_Environment::OnDisabled() {
  if (TagsGameEvent* back = OnRemoveTagsFromDeactivatedRequest.Get()) back->Raise(TagList(TagAssetList{ARTagUI_Menu_Bottom}));
}

void UI_Environment::ChangeToHUD() {
  if (twice) return;
  // Set before the request is raised, so a press that arrives during the raise is ignored too.
  // Nothing in this class clears it, so refilling the popup for another destination does not allow
  // a second request.
  twice = true;
  if (GameStateBooleanGameEvent* request = OnEnqueuedGameStateChangeRequest.Get()) request->Raise(HUD, true);
}

}  // namespace nelva
