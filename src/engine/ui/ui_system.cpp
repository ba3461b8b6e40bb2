/*
 * Lays out, draws and hit-tests the widget trees under the root canvases. UpdateCanvas places a
 * tree and digests it; when the digest differs or a layout was asked for, it measures from the
 * leaves up, arranges from the root down and digests again. Collect turns the placed trees into
 * layers of items in drawing order. Draw goes through them forwards and RaycastAll backwards, so
 * what is drawn last is hit first. Both bring layout up to date before they collect, since items
 * take their rectangles from the placed widgets.
 */
#include "engine/ui/ui_system.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <typeinfo>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy_revision.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine::ui {
namespace {

// No `a` means no clip so far. Rectangles that miss each other give an empty one, not a negative
// one: x spans 0 to 10 and 15 to 20 give low 15, high 10 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const Vector2 low = glm::max(a->Min(), b.Min()), high = glm::min(a->Max(), b.Max());
  return Rect{low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

bool Inside(const Rect& rect, Vector2 point) {
  return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.width && point.y <= rect.y + rect.height;
}

/// A screen point in the space of a widget whose world matrix is `matrix`. Upright widgets, nearly all of them,
/// need no matrix inverse.
Vector2 ToLocal(const glm::mat4& matrix, Vector2 point) {
  // With no rotation or skew each axis is undone by itself: at scale 2 and translation 100, a
  // point at 140 is at 20 in the widget. The scales are checked because they are divided by.
  if (matrix[0][1] == 0 && matrix[1][0] == 0 && matrix[0][0] != 0 && matrix[1][1] != 0) {
    return {(point.x - matrix[3][0]) / matrix[0][0], (point.y - matrix[3][1]) / matrix[1][1]};
  }
  return Vector2{glm::inverse(matrix) * glm::vec4(point, 0, 1)};
}

/// The active children with a rectangle, and among them those that a layout group arranges.
void LayoutChildren(const SceneObject& object, std::vector<RectTransform*>& all, std::vector<RectTransform*>* laidOut) {
  for (const Ref<SceneObject>& child : object.Children()) {
    SceneObject* live = child.Get();
    if (!live || !live->ActiveSelf()) continue;
    RectTransform* rect = live->GetComponent<RectTransform>();
    if (!rect) continue;
    all.push_back(rect);
    if (!laidOut) continue;
    LayoutElement* element = live->GetComponent<LayoutElement>();
    // A child that ignores layout stays in `all`, so it is still measured and arranged by its own
    // anchors. A disabled LayoutElement does not take its child out of the group.
    if (!element || !element->Enabled() || !element->ignoreLayout) laidOut->push_back(rect);
  }
}

// The first enabled component that is a T or derives from it, so asking for LayoutGroup finds any
// concrete group. Disabled ones before it are passed over.
template <class T>
T* EnabledComponent(const SceneObject& object) {
  for (const Ref<Component>& component : object.Components()) {
    if (auto* found = dynamic_cast<T*>(component.Get()); found && found->Enabled()) return found;
  }
  return nullptr;
}

/// The laid-out children with their measured sizes, as a layout group takes them.
std::vector<LayoutChild> Measured(const std::vector<RectTransform*>& laidOut) {
  std::vector<LayoutChild> children;
  children.reserve(laidOut.size());
  // Reads the sizes that Measure stored on each child, so the children must have been measured
  // earlier in the same pass.
  for (RectTransform* child : laidOut) children.push_back({child, child->MeasuredSizes()});
  return children;
}

}  // namespace

UiSystem::UiSystem() {
  Engine::Current().State<PointerTargetList>().Add(this);
  EnsureDrawer();
}

UiSystem::~UiSystem() {
  // The engine is going: its objects are gone already, and so nothing here is dereferenced. The renderer
  // outlives every engine, so the drawer must go with this.
  if (renderer_ && drawerId_) renderer_->RemoveDrawer(drawerId_);
}

UiSystem& UiSystem::Of(Engine& engine) { return engine.State<UiSystem>(); }

void UiSystem::EnsureDrawer() {
  // An id of 0 means not registered yet. Without a renderer it stays 0 and the next call tries
  // again, which is why several entry points call this.
  if (drawerId_) return;
  renderer_ = Engine::Current().Service<Renderer>();
  if (renderer_) drawerId_ = renderer_->AddCanvasDrawer([this](QuadBatch& batch) { Draw(batch); });
}

void UiSystem::Add(Canvas* canvas) {
  EnsureDrawer();
  // Enabling a canvas twice keeps its first place in the list and its flat tree.
  if (std::none_of(canvases_.begin(), canvases_.end(), [canvas](const Held& each) { return each.canvas.Get() == canvas; })) {
    canvases_.push_back({Ref<Canvas>(canvas), {}});
  }
}

void UiSystem::Remove(Canvas* canvas) {
  // Entries whose canvas is gone are swept out along with the one asked for.
  std::erase_if(canvases_, [canvas](const Held& each) { return !each.canvas || each.canvas.Get() == canvas; });
}

void UiSystem::UpdateLayout(bool force) {
  EnsureDrawer();
  // Goes over a copy of the references, because UpdateCanvas may insert into canvases_ and that
  // would invalidate the iterators of a loop over it.
  std::vector<Ref<Canvas>> canvases;
  canvases.reserve(canvases_.size());
  for (const Held& held : canvases_) canvases.push_back(held.canvas);
  for (const Ref<Canvas>& held : canvases) {
    if (Canvas* canvas = held.Get()) UpdateCanvas(*canvas, force);
  }
}

void UiSystem::UpdateCanvas(Canvas& canvas, bool force) {
  // The platform may hand the engine its renderer after the first canvas appeared.
  EnsureDrawer();
  // A nested canvas needs no layout of its own: its widgets are part of the root's tree.
  if (!canvas.IsActiveAndEnabled() || !canvas.IsRoot()) return;
  RectTransform* root = canvas.Owner().GetComponent<RectTransform>();
  if (!root) return;
  // The root canvas is the screen: its rectangle starts at the origin, whatever its pivot.
  const Screen& screen = Screen::Of(Engine::Current());
  const Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  root->anchorMin = root->anchorMax = Vector2{0};
  root->sizeDelta = size;
  // With both anchors at 0 the pivot's position decides where the rectangle lies: at width 1080
  // and pivot 0.5 it is placed at 540, and the left edge falls on 540 - 0.5 * 1080 = 0.
  root->anchoredPosition = root->pivot * size;
  auto held =
      std::find_if(canvases_.begin(), canvases_.end(), [&canvas](const Held& each) { return each.canvas.Id() == canvas.Id(); });
  if (held == canvases_.end()) held = canvases_.insert(held, {Ref<Canvas>(&canvas), {}});
  // Refers into canvases_, so it holds only while no canvas is added or removed before the last
  // PlaceAndHash below.
  Tree& tree = held->tree;
  // Cleared before the check and not after it, since a layout input read there may ask for another
  // measure.
  measureAgain_ = false;
  const std::uint64_t before = PlaceAndHash(*root, tree);
  // Leaving here still shows moved widgets in their new places, as PlaceAndHash has already placed
  // the whole tree.
  if (!force && !canvas.layoutDirty_ && !measureAgain_ && before == canvas.layoutHash_) return;
  std::uint64_t after = 0;
  // A second pass at most: sizes that follow the width arrangement gave settle in it.
  for (int pass = 0; pass < 2 && (pass == 0 || measureAgain_); ++pass) {
    // Cleared at the start of each pass, so that a second one follows from a request made during
    // the first.
    measureAgain_ = false;
    Measure(*root);
    Arrange(*root, Rect{});
    ++stats_.layoutPasses;
    // The digest is taken after arranging because Arrange writes sizes that are part of it.
    // Keeping `before` instead would make the next check differ and lay the tree out again.
    // Reading the inputs here can also ask for the second pass.
    after = PlaceAndHash(*root, tree);
  }
  measureAgain_ = false;
  canvas.layoutHash_ = after;
  canvas.layoutDirty_ = false;
}

LayoutInput* UiSystem::AsLayoutInput(Component& component) {
  // Kept in the order of the types' addresses: a widget's check looks each of its components up.
  const std::type_info* type = &typeid(component);
  const auto at =
      std::lower_bound(layoutInputTypes_.begin(), layoutInputTypes_.end(), type,
                       [](const auto& entry, const std::type_info* wanted) { return std::less<>{}(entry.first, wanted); });
  // A type known not to be an input costs no cast. One that is still needs the cast, as the
  // LayoutInput pointer belongs to this component and not to its type.
  if (at != layoutInputTypes_.end() && at->first == type) return at->second ? dynamic_cast<LayoutInput*>(&component) : nullptr;
  auto* input = dynamic_cast<LayoutInput*>(&component);
  layoutInputTypes_.insert(at, {type, input != nullptr});
  return input;
}

std::uint64_t UiSystem::PlaceAndHash(RectTransform& root, Tree& tree) {
  const std::uint64_t revision = HierarchyRevision();
  // The empty list marks a tree not made yet, whatever revision it holds.
  if (tree.revision != revision || tree.root != &root || tree.widgets.empty()) {
    tree.widgets.clear();
    tree.inputs.clear();
    LayoutHash shape;
    AddToTree(root, -1, tree, shape);
    tree.shapeHash = shape.Value();
    tree.revision = revision;
    tree.root = &root;
  }
  LayoutHash hash;
  hash.Add(&tree.shapeHash, sizeof tree.shapeHash);
  // Scratch space shared by all the trees and filled anew in each call. Parents come before their
  // children in the list, so a parent's rectangle is ready when a child reads it.
  treeRects_.resize(tree.widgets.size());
  // Runs on across the widgets and is not reset for each: with ends 2, 2 and 5 the first widget
  // has inputs 0 and 1, the second none, the third 2 to 4.
  std::size_t input = 0;
  for (std::size_t index = 0; index < tree.widgets.size(); ++index) {
    const TreeWidget& widget = tree.widgets[index];
    RectTransform& rect = *widget.rect;
    const Rect parent = widget.parent < 0 ? Rect{} : treeRects_[static_cast<std::size_t>(widget.parent)];
    rect.Place(parent, *widget.object);
    // The rectangle's own fields go in a word at a time and join the digest as one number: this runs for every
    // widget in every frame.
    const float fields[] = {rect.anchorMin.x, rect.anchorMin.y, rect.anchorMax.x, rect.anchorMax.y,
                            rect.pivot.x,     rect.pivot.y,     rect.sizeDelta.x, rect.sizeDelta.y};
    // Starting from the index makes the digest differ when two widgets swap their values. The
    // anchored position is not among the fields, so moving a widget does not cause a layout.
    std::uint64_t fieldsHash = index;
    for (const float field : fields) fieldsHash = (fieldsHash ^ std::bit_cast<std::uint32_t>(field)) * 1099511628211ull;
    hash.Add(&fieldsHash, sizeof fieldsHash);
    for (; input < static_cast<std::size_t>(widget.inputsEnd); ++input) {
      // Disabled inputs are in the list too, so the flag is hashed here for switching one on or
      // off to change the digest.
      hash.Add(tree.inputs[input].component->Enabled());
      tree.inputs[input].input->HashLayout(hash);
    }
    treeRects_[index] = rect.RectIn(parent);
  }
  return hash.Value();
}

void UiSystem::AddToTree(RectTransform& rect, int parent, Tree& tree, LayoutHash& shape) {
  SceneObject& object = rect.Owner();
  // Taken before the widget is pushed, as its children will name it as their parent.
  const int index = static_cast<int>(tree.widgets.size());
  shape.Add(object.Id());
  shape.Add(parent);
  for (const Ref<Component>& component : object.Components()) {
    Component* live = component.Get();
    if (!live) continue;
    if (LayoutInput* input = AsLayoutInput(*live)) {
      tree.inputs.push_back({live, input});
      shape.Add(live->Id());
    }
  }
  // Comes after the widget's own inputs and before its children: inputsEnd is right only at this
  // point.
  tree.widgets.push_back({&rect, &object, parent, static_cast<int>(tree.inputs.size())});
  shape.Add(static_cast<int>(object.Children().size()));
  for (const Ref<SceneObject>& child : object.Children()) {
    SceneObject* live = child.Get();
    if (!live) continue;
    shape.Add(live->ActiveSelf());
    // The flag is hashed before the branch is left out. A child without a rectangle also ends its
    // branch, so widgets below it are not laid out.
    if (!live->ActiveSelf()) continue;
    if (RectTransform* childRect = live->GetComponent<RectTransform>()) AddToTree(*childRect, index, tree, shape);
  }
}

LayoutSizes UiSystem::Measure(RectTransform& rect) {
  ++stats_.widgetsMeasured;
  SceneObject& object = rect.Owner();
  std::vector<RectTransform*> all, laidOut;
  LayoutChildren(object, all, &laidOut);
  // Children first, for a layout group below reads their stored sizes. Those outside the group are
  // measured as well, since their own fitters use the result.
  for (RectTransform* child : all) Measure(*child);
  LayoutSizes sizes;
  // Takes the larger value on each axis: preferred sizes of 80 by 20 and 50 by 40 give 80 by 40.
  auto raise = [&sizes](const LayoutSizes& more) {
    sizes.min = glm::max(sizes.min, more.min);
    sizes.preferred = glm::max(sizes.preferred, more.preferred);
    sizes.flexible = glm::max(sizes.flexible, more.flexible);
  };
  const LayoutElement* element = nullptr;
  for (const Ref<Component>& component : object.Components()) {
    Component* live = component.Get();
    if (!live || !live->Enabled()) continue;
    if (auto* override = dynamic_cast<LayoutElement*>(live)) {
      // Held back until the other components have been combined, so its place among them does not
      // matter. Of several enabled ones the last counts.
      element = override;
    } else if (auto* source = dynamic_cast<LayoutSource*>(live)) {
      LayoutSizes own;
      source->AddLayoutSizes(own);
      raise(own);
    } else if (auto* group = dynamic_cast<LayoutGroup*>(live)) {
      raise(group->Measure(Measured(laidOut), rect.LocalRect()));
    }
  }
  if (element) element->AddLayoutSizes(sizes);
  // Done last, as the element may have changed either size: a minimum of 100 with a preferred 60
  // gives a preferred 100.
  sizes.preferred = glm::max(sizes.preferred, sizes.min);
  rect.SetMeasuredSizes(sizes);
  return sizes;
}

void UiSystem::Arrange(RectTransform& rect, const Rect& parent) {
  SceneObject& object = rect.Owner();
  if (ContentSizeFitter* fitter = EnabledComponent<ContentSizeFitter>(object)) {
    for (int axis = 0; axis < 2; ++axis) {
      const float size = fitter->FittedSize(axis, rect.MeasuredSizes());
      const float parentSize = axis == 0 ? parent.width : parent.height;
      // A negative size leaves the axis alone. Otherwise the part that the anchors already span is
      // taken off: for a fitted 300 in a parent of 1000 with anchors 0.25 and 0.75, sizeDelta is
      // 300 - 500 = -200.
      if (size >= 0) rect.sizeDelta[axis] = size - parentSize * (rect.anchorMax[axis] - rect.anchorMin[axis]);
    }
  }
  // Runs after the content fitter, so it starts from the fitted sizes, and before Place, so the
  // rectangle handed to the children includes its change.
  if (AspectRatioFitter* fitter = EnabledComponent<AspectRatioFitter>(object)) fitter->Fit(rect, parent);
  rect.Place(parent);
  const Rect own = rect.RectIn(parent);
  std::vector<RectTransform*> all, laidOut;
  LayoutChildren(object, all, &laidOut);
  if (LayoutGroup* group = EnabledComponent<LayoutGroup>(object)) {
    // The group sets its children's rectangles before the loop below goes into them, because each
    // child arranges its own children inside its final rectangle.
    group->Arrange(Measured(laidOut), own);
  }
  for (RectTransform* child : all) Arrange(*child, own);
}

std::vector<UiSystem::Layer> UiSystem::Collect() {
  std::vector<Layer> layers;
  std::vector<Pending> pending;
  for (const Held& held : canvases_) {
    Canvas* canvas = held.canvas.Get();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    WalkState state;
    if (SceneObject* parent = canvas->Owner().Parent()) state.matrix = WorldMatrixOf(*parent);
    layers.push_back({canvas->sortingOrder, {}});
    // Walk puts separately sorted canvases in `pending` and not in `layers`, where a push could
    // move the layer it is filling.
    Walk(canvas->Owner(), state, layers.back(), pending, true);
    // Canvases found under this one that sort by themselves are walked as layers of their own.
    while (!pending.empty()) {
      // Copied out before the walk, which may push further canvases onto the same list.
      const Pending next = pending.back();
      pending.pop_back();
      layers.push_back({next.canvas->sortingOrder, {}});
      Walk(next.canvas->Owner(), next.state, layers.back(), pending, true);
    }
  }
  // Stable: canvases of one order draw in the order that they were enabled.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return layers;
}

// `state` is passed by value: what an object changes in it reaches its descendants and not its
// siblings. `entering` is true for the canvas that a layer starts from, which would otherwise put
// itself in `pending` again without end.
void UiSystem::Walk(SceneObject& object, WalkState state, Layer& layer, std::vector<Pending>& pending, bool entering) {
  if (!object.ActiveSelf()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) return;
  if (!entering) {
    if (Canvas* nested = object.GetComponent<Canvas>(); nested && nested->Enabled() && nested->overrideSorting) {
      // Takes the parent's state along, so the canvas keeps the alpha and clip of the widgets
      // above it though it sorts apart from them.
      pending.push_back({nested, state});
      return;
    }
  }
  const glm::mat4 matrix = state.matrix * LocalMatrix(object);
  const Rect own = rect->RectIn(state.parentRect);
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  // All components are read before the item is made, so a group listed after the graphic still
  // fades it. Nested alphas multiply, 0.5 in 0.5 giving 0.25, unless the group ignores its
  // parents.
  for (const Ref<Component>& component : object.Components()) {
    Component* live = component.Get();
    if (!live || !live->Enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(live)) {
      if (group->ignoreParentGroups) {
        state.alpha = group->alpha;
        state.blocksRaycasts = group->blocksRaycasts;
      } else {
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      }
    } else if (auto* drawn = dynamic_cast<Graphic*>(live); drawn && !graphic) {
      graphic = drawn;
    } else if (auto* clip = dynamic_cast<Mask*>(live)) {
      mask = clip;
    }
  }
  if (graphic)
    layer.items.push_back({graphic, matrix, own, state.alpha, state.clip, state.blocksRaycasts, !mask || mask->showMaskGraphic});
  // Comes after the item is pushed: a mask cuts its descendants and not its own graphic.
  if (mask) state.clip = Intersect(state.clip, TransformedBounds(matrix, own));
  state.matrix = matrix;
  state.parentRect = own;
  for (const Ref<SceneObject>& child : object.Children()) {
    if (SceneObject* live = child.Get()) Walk(*live, state, layer, pending, false);
  }
}

void UiSystem::Draw(QuadBatch& batch) {
  UpdateLayout();
  stats_.graphicsDrawn = 0;
  for (const Layer& layer : Collect()) {
    for (const Item& item : layer.items) {
      // A hidden mask graphic or a faded one is skipped here but stays in the layer, where
      // RaycastAll can still hit it.
      if (!item.drawn || item.alpha <= 0) continue;
      UiPainter painter(batch, item.matrix, item.alpha, item.clip);
      item.graphic->Populate(painter, item.rect);
      ++stats_.graphicsDrawn;
    }
  }
}

std::vector<Graphic*> UiSystem::RaycastAll(Vector2 point) {
  UpdateLayout();
  std::vector<Graphic*> hits;
  const std::vector<Layer> layers = Collect();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
      if (!item->graphic->raycastTarget || !item->blocksRaycasts) continue;
      // The clip is in screen space and takes the point as it is, while the item's rectangle is in
      // the widget's own space and needs ToLocal.
      if (item->clip && !Inside(*item->clip, point)) continue;
      if (Inside(item->rect, ToLocal(item->matrix, point))) hits.push_back(item->graphic);
    }
  }
  return hits;
}

SceneObject* UiSystem::Hit(Vector2 point) const {
  // The query is const for its callers, yet layout has to be current first, which changes the
  // system's stored state.
  const std::vector<Graphic*> hits = const_cast<UiSystem*>(this)->RaycastAll(point);
  return hits.empty() ? nullptr : &hits.front()->Owner();
}

std::optional<Rect> UiSystem::ScreenRect(const SceneObject& object) const {
  const_cast<UiSystem*>(this)->UpdateLayout();
  if (!object.ActiveInHierarchy()) return std::nullopt;
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  // Shown only under a canvas that draws, not faded out, and not cut away by a mask.
  bool underCanvas = false;
  float alpha = 1;
  std::optional<Rect> screen = rect->ScreenRect();
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) underCanvas = true;
    // The object's own mask does not cut the object itself, only what lies below it.
    if (at != &object) {
      RectTransform* clip = at->GetComponent<RectTransform>();
      if (clip && EnabledComponent<Mask>(*at)) screen = Intersect(screen, clip->ScreenRect());
    }
    if (CanvasGroup* group = EnabledComponent<CanvasGroup>(*at)) alpha *= group->alpha;
  }
  // A widget wholly outside a mask has come out of Intersect with a width or height of 0, and so
  // counts as not shown.
  if (!underCanvas || alpha <= 0 || screen->width <= 0 || screen->height <= 0) return std::nullopt;
  return screen;
}

}  // namespace engine::ui
