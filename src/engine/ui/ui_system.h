#pragma once
// The user interface of one running engine: its canvases, their layout, their drawing onto the phone's canvas
// through the renderer's quad batch, and what a touch at a point reaches. Class-wide state of the engine
// (`UiSystem::Of(engine)`), made when the first canvas is enabled. It registers itself as a provider of pointer
// targets, above the world, and as a canvas drawer once the engine has a renderer.
//
// Layout runs when a canvas's tree changed since its last layout: the system keeps a digest of everything that
// layout reads (rectangles' anchors, pivots and sizes, layout components and sources, which children are
// active) and compares it each time it is asked. Positions alone (a scrolled content) are placed, not laid out.
// The check walks a flat list of the tree's widgets and their layout inputs, with the digest of the tree's shape
// (which children are active, which components are layout inputs), made again only once the hierarchy's
// revision has moved (`HierarchyRevision`): a frame's check reads fields, not the hierarchy.

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_targets.h"
#include "engine/ui/layout_source.h"

namespace engine {
class Component;
class Engine;
class QuadBatch;
class Renderer;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

class UiSystem final : public PointerTargets {
 public:
  UiSystem();
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem& Of(Engine& engine);

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);

  /// Places every widget of the root canvases and lays out those whose trees changed (all when `force`).
  void UpdateLayout(bool force = false);
  /// The same for one root canvas.
  void UpdateCanvas(Canvas& canvas, bool force = false);
  /// Asked by a layout source, while layout reads it, whose sizes depend on the width it was last given (wrapped
  /// text) when that width has changed since it was measured: the tree is measured and arranged once more, so
  /// that heights follow the widths that arrangement gave.
  void MeasureAgain() { measureAgain_ = true; }
  /// Draws the canvases in sorting order; the renderer calls it.
  void Draw(QuadBatch& batch);

  /// The language texts are shaped and broken into lines by (an ISO code: "en", "ar", "zh-Hant"). The game sets
  /// it when the player's language changes; texts lay out again in the next frame.
  void SetLanguage(std::string_view iso) { language_ = iso.empty() ? "en" : std::string(iso); }
  const std::string& Language() const { return language_; }

  /// The graphics that take a touch at `point` (screen pixels), topmost first.
  std::vector<Graphic*> RaycastAll(Vector2 point);

  // PointerTargets.
  int Order() const override { return 100; }
  std::optional<Rect> ScreenRect(const SceneObject& object) const override;
  SceneObject* Hit(Vector2 point) const override;

  /// Work counted since the start, so that tests and the frame readout can see what layout costs.
  struct Stats {
    int layoutPasses = 0;     ///< trees laid out
    int widgetsMeasured = 0;  ///< widgets visited by those passes
    int graphicsDrawn = 0;    ///< in the last Draw
  };
  const Stats& GetStats() const { return stats_; }

 private:
  struct Item {
    Graphic* graphic;
    glm::mat4 matrix;
    Rect rect;
    float alpha;
    std::optional<Rect> clip;
    bool blocksRaycasts;
    bool drawn;
  };
  struct Layer {
    int order;
    std::vector<Item> items;
  };
  struct WalkState {
    glm::mat4 matrix{1};  ///< of the parent
    Rect parentRect;
    float alpha = 1;
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
  };
  struct Pending {
    Canvas* canvas;
    WalkState state;
  };
  /// A widget of a tree as the check visits it: parents before their children.
  struct TreeWidget {
    RectTransform* rect;
    SceneObject* object;
    int parent;     ///< its index in the list, -1 for the root
    int inputsEnd;  ///< its layout inputs end here in the list of inputs (they start where the widget before ends)
  };
  struct TreeInput {
    Component* component;
    LayoutInput* input;
  };
  /// The flat tree of one root canvas, made at a revision of the hierarchy.
  struct Tree {
    std::uint64_t revision = 0;
    RectTransform* root = nullptr;
    std::vector<TreeWidget> widgets;
    std::vector<TreeInput> inputs;
    std::uint64_t shapeHash = 0;
  };
  struct Held {
    Ref<Canvas> canvas;
    Tree tree;
  };

  void EnsureDrawer();
  std::vector<Layer> Collect();
  void Walk(SceneObject& object, WalkState state, Layer& layer, std::vector<Pending>& pending, bool entering);
  /// Places every widget of the tree and returns the digest of what layout reads in it, making the flat tree
  /// again first when the hierarchy has changed since it was made.
  std::uint64_t PlaceAndHash(RectTransform& root, Tree& tree);
  void AddToTree(RectTransform& rect, int parent, Tree& tree, LayoutHash& shape);
  /// The component as a layout input; whether its type is one is worked out once a type.
  LayoutInput* AsLayoutInput(Component& component);
  LayoutSizes Measure(RectTransform& rect);
  void Arrange(RectTransform& rect, const Rect& parent);

  std::vector<Held> canvases_;
  std::vector<Rect> treeRects_;  ///< the check's rectangles of the widgets, by their index in the tree
  Renderer* renderer_ = nullptr;
  int drawerId_ = 0;
  Stats stats_;
  std::string language_ = "en";
  bool measureAgain_ = false;
  std::vector<std::pair<const std::type_info*, bool>> layoutInputTypes_;
};

}  // namespace engine::ui
