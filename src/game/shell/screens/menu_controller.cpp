/*
 * Links a paging scroll view, an animator and two shared signals into a menu of sections. Choosing
 * a screen moves the scroll view and raises one signal; setting a section fires the animator
 * trigger and raises the other. The two paths do not call each other here. Pages are found through
 * the scroll view's content, so their order there is their section number.
 */
#include "game/shell/screens/menu_controller.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace nelva {

void MenuControllerItem::Describe(engine::TypeBuilder<MenuControllerItem>& type) {
  type.Base<engine::Component>()
      .Field("OnBecomeActive", &MenuControllerItem::OnBecomeActive)
      .Field("OnBecomeInactive", &MenuControllerItem::OnBecomeInactive)
      .Field("initialized", &MenuControllerItem::initialized);
}

void MenuControllerItem::EnableContent(bool enable) {
  if (enable) {
    OnBecomeActive.Invoke();
  } else {
    OnBecomeInactive.Invoke();
  }
}

void MenuController::Describe(engine::TypeBuilder<MenuController>& type) {
  type.Base<engine::Component>()
      .Field("anim", &MenuController::anim)
      .Field("triggerName", &MenuController::triggerName)
      .Field("hsnap", &MenuController::hsnap)
      .Field("initialized", &MenuController::initialized)
      .Field("menuItems", &MenuController::menuItems)
      .Method("GoToScreen", &MenuController::GoToScreen)
      .Method("SetSection", &MenuController::SetSection)
      .Method("EnableAllSection", &MenuController::EnableAllSection)
      .Method("DisableSections", &MenuController::DisableSections)
      .Method("DebugLog", &MenuController::DebugLog)
      .Method("Init", &MenuController::Init);
}

// Held in the engine's state rather than in a menu, so listeners need no particular menu to
// subscribe.
MenuController::Notifications& MenuController::Shared() { return engine::Engine::Current().State<Notifications>(); }

// Sets the starting section before the first frame runs Init, so unless `initialized` was already
// set, listeners receive false with it and can tell it from a later change.
void MenuController::OnWake() {
  if (!hsnap) return;
  const int start = hsnap->CurrentPage();
  SetSection(start);
  hsnap->GoToPage(start, false);
}

void MenuController::SetSection(int section) {
  // With a `triggerName` of "Go", section 2 fires "Go2"; the animator needs a trigger for each
  // section number.
  if (anim) anim->SetTrigger(triggerName + std::to_string(section));
  Shared().OnMenuControllerChangeSectioByScroll(section, initialized);
}

// Runs once unless forced; a forced call initialises the items again as well.
void MenuController::Init(bool forceInit) {
  if (initialized && !forceInit) return;
  if (hsnap) {
    for (MenuControllerItem* item : hsnap->Owner().GetComponentsInChildren<MenuControllerItem>(true)) item->Init(false);
  }
  initialized = true;
}

// The signal is raised even without a scroll view to move.
void MenuController::GoToScreen(int screen) {
  if (hsnap) hsnap->GoToPage(screen);
  Shared().OnMenuControllerChangeSection(screen);
}

// Children that no longer exist are left out, so an index counts the living pages only.
std::vector<engine::SceneObject*> MenuController::Pages() const {
  std::vector<engine::SceneObject*> pages;
  const engine::ui::ScrollRect* scroll = hsnap ? hsnap->Owner().GetComponent<engine::ui::ScrollRect>() : nullptr;
  if (!scroll || !scroll->content) return pages;
  for (const engine::Ref<engine::SceneObject>& child : scroll->content->Owner().Children()) {
    if (engine::SceneObject* page = child.Get()) pages.push_back(page);
  }
  return pages;
}

void MenuController::EnableAllSection(bool enable) {
  for (engine::SceneObject* page : Pages()) page->SetActive(enable);
}

// The excluded page is told that it became active but is not switched on here, and the others are
// switched off without a SectionChanged call. An index that matches no page, such as -1, switches
// them all off.
void MenuController::DisableSections(int exclude) {
  const std::vector<engine::SceneObject*> pages = Pages();
  for (std::size_t index = 0; index < pages.size(); ++index) {
    if (static_cast<int>(index) != exclude) {
      pages[index]->SetActive(false);
    } else if (MenuControllerItem* item = pages[index]->GetComponent<MenuControllerItem>()) {
      item->SectionChanged(true);
    }
  }
}

void MenuController::DebugLog(std::string text) { engine::Log::Info("{}", text); }

}  // namespace nelva
