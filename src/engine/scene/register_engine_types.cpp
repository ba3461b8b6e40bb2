/*
 * Ties C++ types to the names content files use for them, the text a component's "$type" is looked
 * up by when a scene or template is built. It is a straight list with no result and no branches;
 * physics and navigation add their types through functions of their own, called at the end. A
 * component type left out of the list still compiles, but content that names it is rejected as an
 * unknown type.
 */
#include "engine/scene/register_engine_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/position_constraint.h"
#include "engine/content/describe.h"
#include "engine/navigation/register_navigation_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/endless_scroll.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/paging_scroll.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void RegisterEngineTypes() {
  // The string is written by hand and need not follow the C++ namespace: Text and Font stand
  // outside ui, yet are registered under Engine.UI. Renaming a class leaves content valid as long
  // as its string stays.
  Register<Text>("Engine.UI.Text");
  Register<Font>("Engine.UI.Font");
  // Content may also use a type's short name while only one registered type answers to it;
  // otherwise the scene builder asks for the full name.
  Register<Animator>("Engine.Animation.Animator");
  Register<AnimatorController>("Engine.Animation.AnimatorController");
  Register<AnimationClip>("Engine.Animation.AnimationClip");
  Register<PositionConstraint>("Engine.Animation.PositionConstraint");
  Register<ui::Sprite>("Engine.UI.Sprite");
  Register<ui::RectTransform>("Engine.UI.RectTransform");
  Register<ui::Canvas>("Engine.UI.Canvas");
  Register<ui::CanvasGroup>("Engine.UI.CanvasGroup");
  // Bases, so that references to them read well in content errors; content cannot create them.
  Register<ui::Graphic>("Engine.UI.Graphic");
  Register<ui::LayoutGroup>("Engine.UI.LayoutGroup");
  Register<ui::LinearLayoutGroup>("Engine.UI.LinearLayoutGroup");
  Register<ui::Image>("Engine.UI.Image");
  Register<ui::RawImage>("Engine.UI.RawImage");
  Register<ui::Mask>("Engine.UI.Mask");
  Register<ui::LayoutElement>("Engine.UI.LayoutElement");
  Register<ui::HorizontalLayoutGroup>("Engine.UI.HorizontalLayoutGroup");
  Register<ui::VerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup");
  Register<ui::GridLayoutGroup>("Engine.UI.GridLayoutGroup");
  Register<ui::ContentSizeFitter>("Engine.UI.ContentSizeFitter");
  Register<ui::AspectRatioFitter>("Engine.UI.AspectRatioFitter");
  Register<ui::EventSystem>("Engine.UI.EventSystem");
  Register<ui::Button>("Engine.UI.Button");
  Register<ui::Toggle>("Engine.UI.Toggle");
  Register<ui::ToggleGroup>("Engine.UI.ToggleGroup");
  Register<ui::ScrollRect>("Engine.UI.ScrollRect");
  Register<ui::PagingScroll>("Engine.UI.PagingScroll");
  Register<ui::EndlessScroll>("Engine.UI.EndlessScroll");
  // One call of this function thus covers the physics and navigation types too.
  RegisterPhysicsTypes();
  RegisterNavigationTypes();
}

}  // namespace engine
