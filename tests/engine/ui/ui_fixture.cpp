/*
 * Builds a UI scene in code and drives it with one simulated finger. The constructor only
 * registers types and writes the empty scene, so a test can add its own files before it calls
 * Start. Start must come before Widget, whose default parent is the canvas object made there. Tap
 * and Drag run a frame after each change of the input.
 */
#include "engine/ui/ui_fixture.h"

#include "engine/scene/register_engine_types.h"
#include "engine/ui/event_system.h"

namespace testing_support {

using namespace engine;
using namespace engine::ui;

UiFixture::UiFixture() {
  RegisterEngineTypes();
  game.Write("scenes/empty.json", R"({"objects": []})");
}

void UiFixture::Start() {
  game.Start();
  game.Load("empty");
  canvasObject = game.Engine().CreateObject("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvas = canvasObject->AddComponent<Canvas>();
  game.Engine().CreateObject("EventSystem")->AddComponent<EventSystem>();
}

RectTransform* UiFixture::Widget(const char* name, SceneObject* parent, Vector2 size, Vector2 position, Vector2 anchorMin,
                                 Vector2 anchorMax, Vector2 pivot) {
  SceneObject* object = game.Engine().CreateObject(name, parent ? parent : canvasObject);
  auto* rect = object->AddComponent<RectTransform>();
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = pivot;
  return rect;
}

void UiFixture::Tap(Vector2 at) {
  game.Engine().input.PressFinger(0, at);
  game.Frame();
  game.Engine().input.ReleaseFinger(0, at);
  game.Frame();
}

void UiFixture::Drag(Vector2 from, Vector2 to, int frames) {
  Input& input = game.Engine().input;
  input.PressFinger(0, from);
  game.Frame();
  for (int i = 1; i <= frames; ++i) {
    // Measured from the start each time, so rounding does not add up: 0 to 100 in 4 frames gives
    // 25, 50, 75 and 100.
    input.MoveFinger(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    game.Frame();
  }
  input.ReleaseFinger(0, to);
  game.Frame();
}

}  // namespace testing_support
