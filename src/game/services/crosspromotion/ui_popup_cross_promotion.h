#pragma once
// The cross-promotion popup: one page per promoted app, each with a button that opens the parental gate and,
// once it is passed, the app's store page. When the player comes back with the app of the page last tapped
// installed, its page shows as obtained; for the sibling app `_zuvo` the app-installed popup opens once, in
// place of this one.
//
// The popup listens to the gate from a tap until the gate's answer, a cancel, or the gate closing without an
// answer; a second tap while it listens does not listen twice. A wrong answer ends the attempt.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/paging_scroll.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tags_game_event.h"
#include "game/services/crosspromotion/cross_promotion_config.h"

namespace nelva {

namespace trelvix::window_manager {
class Window;
}

class UI_Popup_CrossPromotion;

class CrossPromotionElement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CrossPromotionElement>& type);

  virtual void Init(engine::Ref<CrossPromotionApp> cpa) { m_CrossPromoApp = cpa; }

  engine::Ref<CrossPromotionApp> m_CrossPromoApp;
};

/// One page: the app's texts and its store button.
class NVCrossPromotionElement : public CrossPromotionElement {
 public:
  static void Describe(engine::TypeBuilder<NVCrossPromotionElement>& type);

  engine::Ref<CrossPromotionApp> M_CrossPromoApp() const { return m_CrossPromoApp; }
  void InitWithManager(engine::Ref<UI_Popup_CrossPromotion> m) { manager = m; }
  /// Bound to the page's button.
  void ButtonPressed();
  /// Shows the page's texts for an app the phone has.
  void CrossPromoObtained();

  engine::Ref<NVLocalizedText> _elementText;
  std::string unlockedKey;
  engine::Ref<NVLocalizedText> _buttonText;
  std::string unlockedButtonKey;
  engine::Ref<UI_Popup_CrossPromotion> manager;
};

class UI_Popup_CrossPromotion : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_CrossPromotion>& type);

  void ShowChildLock(engine::Ref<CrossPromotionApp> app);
  /// The left arrow shows on every page but the first, the right one on every page but the last.
  void CheckArrows(int currentPage);

  BoolGameEventHandle OnChildLockTried;
  CrossPromotionAppInstaledGameEventHandle OnCrossPromotionAppInstaled;
  engine::Ref<GameEvent> OpenCrossPromotionUrl;
  GameEventHandle OnChildLockCancelled;
  engine::Ref<CrossPromotionConfig> _crossPromotionConfig;
  engine::Ref<trelvix::window_manager::WindowIDAsset> crossPromoAppInstalledPopUp;
  engine::Ref<trelvix::window_manager::WindowIDAsset> childLockPopUp;
  engine::Ref<trelvix::window_manager::WindowIDAsset> m_WindowID;
  std::vector<engine::Ref<NVCrossPromotionElement>> m_CrossElements;
  engine::Ref<engine::ui::PagingScroll> _pagingScroll;
  engine::Ref<engine::SceneObject> _leftArrow, _rightArrow;
  engine::Ref<CrossPromotionApp> _zuvo;
  engine::Ref<NVCrossPromotionUtilities> _crossPromotionUtilities;
  engine::Ref<CrossPromotionApp> currentApp;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void ListenToGate(bool listen);
  void GateTried(bool passed);
  void GateCancelled() { ListenToGate(false); }
  void GateHidden(trelvix::window_manager::Window* window);
  engine::Routine StopListeningAfterTheGate();
  void AppInstalled(engine::Ref<CrossPromotionApp> app);
  void InstalledPopupShown(trelvix::window_manager::Window* window);

  bool listeningToGate_ = false;
};

/// Opens the app-installed popup once on a phone that has `_zuvo`, however it got there.
class NVCrossPromotionMenuManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NVCrossPromotionMenuManager>& type);

  GameEventHandle _checkCrossPromotions;
  engine::Ref<CrossPromotionConfig> _crossPromotionConfig;
  engine::Ref<CrossPromotionApp> _zuvo;
  engine::Ref<NVCrossPromotionUtilities> _crossPromotionUtilities;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void Check();
  void PopupShown(trelvix::window_manager::Window* window);
};

/// Hides the cross-promotion button, through its tag, when there is nothing left to promote.
class CrossPromoButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CrossPromoButton>& type);

  engine::Ref<TagsGameEvent> OnTagsDeactivationRequest;
  engine::Ref<CrossPromotionConfig> _crossPromotionConfig;
  engine::Ref<TagAsset> crossPromoButtonTag;

 protected:
  void OnWake() override;
};

/// Stores 1 under the app-installed popup's preference key.
void MarkInstalledPopupShown(const NVCrossPromotionUtilities& utilities);

}  // namespace nelva
