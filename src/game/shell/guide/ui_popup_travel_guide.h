#pragma once
// The travel guide: a popup of five tabs (careers, destinations, items, album, settings) on a paging scroll, one
// controller a tab, and a badge a tab that counts what is new behind it. It lives from its window's view creation
// to its destruction: created, it shows its first tab and resets that tab's counter; a tab button calls
// `GoToTab`; a game state that finishes closes it as the close button does.
//
// A tab change initialises the next controller only once the current one has unloaded (which may take frames), so
// a tab is never initialised over another that is still putting itself away. Tabs, triggers, counters and
// controllers are authored with the guide's view; a tab without a controller pages the scroll only.

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/paging_scroll.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/common/generic_variable_asset.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/shell/guide/ui_popup_travel_guide_tab_controller.h"

namespace nelva {

class UI_Popup_TravelGuide : public engine::Component {
 public:
  enum class TGTabsType { Careers = 0, Environments = 1, Items = 2, Album = 3, Settings = 4 };

  class TGTab {
   public:
    static void Describe(engine::TypeBuilder<TGTab>& type);

    TGTabsType type = TGTabsType::Careers;
    int idx = 0;              ///< the tab's number and its page
    std::string triggerAnim;  ///< of the tab bar's animator
    engine::Ref<UI_Popup_TravelGuide_TabController> m_Controller;
    engine::Ref<IntAsset> notification;
  };

  static void Describe(engine::TypeBuilder<UI_Popup_TravelGuide>& type);

  void GoToTab(int tabIdx);
  void ChangeTab(const std::string& trigger);
  /// The close button's own part: the advert trigger.
  void CloseButtonPressed();
  /// The controller of the first tab of that type; null when there is none.
  engine::Ref<UI_Popup_TravelGuide_TabController> GetControllerByType(TGTabsType tabType) const;
  /// Sets the counter to 0 and asks for it to be stored.
  void SetNotification(engine::Ref<IntAsset> counter);
  engine::Ref<UI_Popup_TravelGuide_TabController> CurrentController() const { return currentController; }

  engine::Ref<GameEvent> playVideoAd;
  engine::Ref<GameEvent> onTravelGuideClosed;
  GameStateGameEventHandle OnGameStateFinished;
  engine::Ref<IntAssetGameEvent> OnSetNotificationRequest;
  engine::Ref<engine::ui::PagingScroll> hSnap;
  engine::Ref<engine::Animator> tabsAnim;
  std::vector<TGTab> tabs;
  int initialTabIdx = 0;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<UI_Popup_TravelGuide_TabController> currentController;  ///< run time

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  const TGTab* FindTab(int tabIdx) const;
  void CloseOnGameStateFinished(engine::Ref<GameState> state);
  /// The current controller has unloaded: the waiting one starts.
  void InitPendingController();

  engine::Ref<UI_Popup_TravelGuide_TabController> pendingController_;
};

constexpr std::array<engine::EnumName, 5> EnumNames(UI_Popup_TravelGuide::TGTabsType) {
  return {{{"Careers", 0}, {"Environments", 1}, {"Items", 2}, {"Album", 3}, {"Settings", 4}}};
}

}  // namespace nelva
