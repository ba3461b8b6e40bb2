#pragma once
// Switches how the materials under it are drawn by the stencil: everywhere (8) or only through the door's opening
// (3), by their "_StencilComp" property. The camp is drawn through the door from outside and everywhere once the
// portal is crossed inwards. Materials without the property are left alone; shared materials are set once each,
// so that every renderer that shares one follows. The list is made when the component wakes and again when it is
// enabled, so that models built under it by their own waking are included.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"

namespace engine {
class Material;
}

namespace nelva {

class PortalEffect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PortalEffect>& type);

  /// Lists the shared materials of every renderer and particle effect under the component (inactive ones too) that
  /// have the property.
  void GetMaterials();
  virtual void SetMaterials(bool showEverything);
  virtual void ShowEverything();
  virtual void ShowThroughPortal();
  virtual void SetMaterials(int v);

  BoolGameEventHandle OnPortalCrossed;
  bool AlwaysVisible = false;  ///< authored: the drawing when enabled
  std::string _materialProp = "_StencilComp";
  std::vector<engine::Ref<engine::Material>> _sharedMaterials;
  bool currentlyVisible = false;  ///< true while everything is drawn

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void Crossed(bool inside) { SetMaterials(inside); }
};

}  // namespace nelva
