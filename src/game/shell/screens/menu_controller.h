#pragma once
// A paging menu: the pages of a horizontal paging scroll view are its sections. Its animator gets the trigger
// `triggerName` followed by the section's number whenever a section is set, and two notifications shared by
// every menu of the run say which section was chosen (by a button) or set (by scrolling).
// `MenuControllerItem` is the component on a page: it hears when its page becomes the active one.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/signal.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/paging_scroll.h"

namespace nelva {

class MenuControllerItem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MenuControllerItem>& type);

  virtual void Init(bool) { initialized = true; }
  virtual void SectionChanged(bool becomeActive) { EnableContent(becomeActive); }
  virtual void EnableContent(bool enable);

  engine::CallbackList<> OnBecomeActive, OnBecomeInactive;
  bool initialized = false;
};

class MenuController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MenuController>& type);

  /// The notifications of the run, shared by every menu.
  struct Notifications {
    engine::Signal<int> OnMenuControllerChangeSection;
    engine::Signal<int, bool> OnMenuControllerChangeSectioByScroll;
  };
  static Notifications& Shared();

  void GoToScreen(int screen);
  void SetSection(int section);
  void EnableAllSection(bool enable);
  void DisableSections(int exclude);
  void DebugLog(std::string text);
  void Init(bool forceInit);

  engine::Ref<engine::Animator> anim;
  std::string triggerName;
  engine::Ref<engine::ui::PagingScroll> hsnap;
  bool initialized = false;
  std::vector<engine::Ref<MenuControllerItem>> menuItems;

 protected:
  void OnWake() override;
  void OnFirstFrame() override { Init(false); }

 private:
  /// The page objects of `hsnap`, in order; empty without it.
  std::vector<engine::SceneObject*> Pages() const;
};

}  // namespace nelva
