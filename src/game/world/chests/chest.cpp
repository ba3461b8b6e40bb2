#include "game/world/chests/chest.h"

#include <optional>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/items/availability/game_item_activation.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_manager.h"
#include "game/world/sound/sound_evt_caller.h"

namespace nelva {
namespace {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

}  // namespace

void Chest::Describe(engine::TypeBuilder<Chest>& type) {
  type.Base<engine::Component>()
      .Field("OnClothUnlocked", &Chest::OnClothUnlocked)
      .Field("OnTagsActivationRequest", &Chest::OnTagsActivationRequest)
      .Field("OnTagsDeactivationRequest", &Chest::OnTagsDeactivationRequest)
      .Field("_gameItem", &Chest::_gameItem)
      .Field("_availabilityAsset", &Chest::_availabilityAsset)
      .Field("animator", &Chest::animator)
      .Field("openChestTrigger", &Chest::openChestTrigger)
      .Field("windowToNavigate", &Chest::windowToNavigate)
      .Field("delay", &Chest::delay)
      .Field("activation", &Chest::activation)
      .Field("ARTag_UI", &Chest::ARTag_UI)
      .Field("_soundEvtCaller", &Chest::_soundEvtCaller)
      .Field("openChestState", &Chest::openChestState)
      .Field("closedChestState", &Chest::closedChestState)
      .Method("OpenChest", &Chest::OpenChest);
}

bool Chest::ItemAvailable() const {
  const GameItemAvailabilityAsset* service = _availabilityAsset.Get();
  return _gameItem && service && service->IsAvailable(_gameItem);
}

void Chest::OnWake() {
  if (GameItemActivation* shown = activation.Get()) shown->Init(_gameItem);
}

void Chest::OnEnabled() { ShowLook(ItemAvailable()); }

void Chest::OnDisabled() {
  if (!opening_) return;
  // A deactivation ends the routine by itself, a disabled component does not.
  StopRoutine(routine_);
  Cancel();
}

void Chest::OnDestroyed() {
  // The popup will not find this chest any more: nobody else would give the controls back.
  if (!waitingForPopup_) return;
  StopWaitingForPopup();
  RequestControls(OnTagsActivationRequest);
}

void Chest::OpenChest() {
  if (opening_ || ItemAvailable() || !IsActiveAndEnabled()) return;
  opening_ = true;
  RequestControls(OnTagsDeactivationRequest);
  if (engine::Animator* lid = animator.Get()) lid->SetTrigger(openChestTrigger);
  routine_ = StartRoutine(OpenChestRoutine());
}

engine::Routine Chest::OpenChestRoutine() {
  const engine::NextFrame frame;
  for (float timer = 0; timer < delay; timer += engine::Engine::Current().time.deltaTime) {
    if (engine::Engine::Current().input.GetKeyDown(engine::Key::Back)) {
      Cancel();
      if (SoundEvtCaller* sound = _soundEvtCaller.Get()) sound->SendSoundEvent();
      co_return;
    }
    co_await frame;
  }
  opening_ = false;
  Give();
}

void Chest::Cancel() {
  opening_ = false;
  ShowLook(false);
  RequestControls(OnTagsActivationRequest);
}

void Chest::Give() {
  if (GameItemEvtGameEvent* unlocked = OnClothUnlocked.Get()) unlocked->Raise(_gameItem);
  // The item's object may have been hidden before it woke, and then did not hear the unlock: it asks again. One
  // with no item (a tutorial chest's, which keeps its authored look) has nothing to ask about.
  GameItemActivation* shown = activation.Get();
  if (shown && shown->gameItem) shown->SetActive();
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows || !windowToNavigate) {
    // No popup will show to give the controls back.
    RequestControls(OnTagsActivationRequest);
    return;
  }
  const engine::Callback<Window*, bool> init{this, &Chest::InitPopup};
  if (!windows->OnWindowPreShow.Contains(init)) windows->OnWindowPreShow.Add(init);
  waitingForPopup_ = true;
  windows->NavigateTo(windowToNavigate, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

void Chest::InitPopup(Window* window, bool boolean) {
  (void)boolean;
  if (!window || !windowToNavigate || window->WindowId != windowToNavigate) return;
  StopWaitingForPopup();
  engine::SceneObject* view = window->ViewObject.Get();
  if (auto* popup = view ? view->GetComponent<UI_Popup_GameItemInfo<ItemGameItem>>() : nullptr) {
    popup->Init(_gameItem.As<ItemGameItem>());
  }
  RequestControls(OnTagsActivationRequest);
}

void Chest::StopWaitingForPopup() {
  waitingForPopup_ = false;
  if (WindowManager* windows = WindowManager::Instance().Get()) windows->OnWindowPreShow.Remove({this, &Chest::InitPopup});
}

void Chest::ShowLook(bool open) {
  engine::Animator* lid = animator.Get();
  if (!lid) return;
  // A trigger that no transition took yet (set while the animator was held) would open the lid by itself later.
  lid->ResetTrigger(openChestTrigger);
  if (open) {
    lid->Play(openChestState, -1, 1);
  } else {
    lid->Play(closedChestState);
  }
}

void Chest::RequestControls(const engine::Ref<TagsGameEvent>& request) {
  // A new list each time: the tag service may keep the one it is given.
  if (TagsGameEvent* event = request.Get()) event->Raise(TagList(TagAssetList{ARTag_UI}));
}

}  // namespace nelva
