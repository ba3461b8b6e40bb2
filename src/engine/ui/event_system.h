#pragma once
// Turns the frame's touches (engine::Input) into pointer events on widgets: a finger going down is raycast over
// the canvases, topmost graphic first, and the press goes to the nearest handler above what it hit; lifting it
// on the same handler is a click; moving it further than `dragThreshold` starts a drag, which takes the press
// from a handler that does not drag itself (a button inside a scrolling list). One event system serves a run;
// put it in the first scene and keep it across loads.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
template <class T>
class TypeBuilder;
struct Touch;
}  // namespace engine

namespace engine::ui {

class EventSystem : public Component {
 public:
  static void Describe(TypeBuilder<EventSystem>& type);

  float dragThreshold = 10;  ///< pixels

  /// The enabled event system of the running engine, or null.
  static EventSystem* Current();
  /// Whether the finger went down on a widget that takes touches (the world should then leave it alone).
  bool IsPointerOverUi(int fingerId) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  struct Finger {
    int id;
    PointerEvent event;
    Ref<SceneObject> press;  ///< takes down and up
    Ref<SceneObject> click;  ///< takes the click
    Ref<SceneObject> drag;   ///< takes the drag
    bool overUi = false;
  };
  void Began(const Touch& touch);
  void Moved(Finger& finger, const Touch& touch);
  void Ended(Finger& finger, const Touch& touch, bool canceled);

  std::vector<Finger> fingers_;
};

}  // namespace engine::ui
