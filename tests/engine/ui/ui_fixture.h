#pragma once
// A running engine with an empty scene, a root canvas of 540x960 and an event system, and shorthands to build
// widgets in code.

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/test_game.h"

namespace testing_support {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture();

  /// Starts the engine; files written before are read.
  void Start();
  /// A widget under `parent` (the root canvas when null).
  engine::ui::RectTransform* Widget(const char* name, engine::SceneObject* parent = nullptr, engine::Vector2 size = {100, 100},
                                    engine::Vector2 position = {0, 0}, engine::Vector2 anchorMin = {0.5f, 0.5f},
                                    engine::Vector2 anchorMax = {0.5f, 0.5f}, engine::Vector2 pivot = {0.5f, 0.5f});
  template <class T>
  T* Add(engine::ui::RectTransform* widget) {
    return widget->Owner().AddComponent<T>();
  }
  engine::ui::UiSystem& Ui() { return engine::ui::UiSystem::Of(game.Engine()); }
  /// A finger pressed, moved through `path` one point a frame, and released, one frame each.
  void Tap(engine::Vector2 at);
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames);

  TestGame game;
  engine::SceneObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace testing_support
