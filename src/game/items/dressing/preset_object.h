#pragma once
// The root component of a preset's template: it knows the preset's skinned mesh, the mesh's own bones in the
// template, and which of the mesh's materials take the base colour, the stamp texture and the mask. A loading
// handler instantiates the template and sets the preset and itself on it; the dressable entity binds it to the
// character's skeleton and destroys it when the preset is taken off.
//
// It owns what it made: the renderer's material instances (made through the renderer on first use of a material,
// named "<material> (Instance)"), the stamp texture read from a file, and one load of the mask texture. All of
// them go when it is destroyed. The mesh, the root bone, the preset and the handler may be null.

#include <map>
#include <string>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/items/catalogue/color_game_item.h"
#include "game/items/dressing/preset_game_item.h"

namespace nelva {

class PresetDressHandler;

/// Skeleton bones by object name.
using BoneMap = std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>>;

class PresetObject : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PresetObject>& type);

  bool Active() const { return _active; }
  /// The preset's mesh.
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh() const { return _skinnedMesh; }
  void skinnedMesh(engine::Ref<engine::SkinnedMeshRenderer> value) { _skinnedMesh = value; }
  const std::vector<engine::Ref<engine::SceneObject>>& bones() const { return _bones; }
  engine::Ref<nelva::PresetGameItem> PresetGameItem() const { return _presetGameItem; }
  void SetGameItem(engine::Ref<nelva::PresetGameItem> item) { _presetGameItem = item; }

  /// Binds the mesh to a skeleton by bone name. Mapping stops at the first bone whose name the skeleton lacks
  /// (logged); the positions after it stay empty and the mesh is still shown.
  void Dress(const BoneMap& boneMap);
  /// Gives the mesh back its own root bone and bones.
  void Undress();
  /// Sets "_Color" on the renderer's instance of every base-colour material; materials not on the renderer are
  /// passed over. A null colour changes nothing.
  void SetColor(engine::Ref<ColorGameItem> c);
  /// Enables or disables the mesh renderer.
  void Visible(bool visible);
  /// Loads the mask (when the object has mask materials and the reference names something) and sets it on them.
  /// The load is kept until the object is destroyed; a second mask releases the first.
  engine::Routine LoadMask(engine::AssetReference mask);
  /// The renderer's own instance of the material named like `sourceMat`, made and put in place of the shared one
  /// on first use; null when the renderer has no material of that name.
  engine::Material* GetMaterialFromSkinnedMesh(engine::Ref<engine::Material> sourceMat);
  /// Sets "_Stamptextures" on the instance of every stamp material.
  void SetTextureInMaterials();
  /// Reads the picture at `path` in a later frame into `stencilsTexture`; a failure is logged and changes nothing.
  engine::Routine GetTextureCachedData(std::string path);
  static bool IsPresetCached(const std::string& path);

  void AddInstancedMaterial(engine::Ref<engine::Material> material);
  const std::vector<engine::Ref<engine::Material>>& GetMaterialsWithStamps() const { return _materialsWithStamps; }
  engine::Material* GetMaterialByName(const std::string& name) const;
  bool HasMaterial(const std::string& name) const;
  void AddMaterial(const std::string& name, engine::Ref<engine::Material> material);

  bool _active = true;                                                 ///< no operation changes it
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMesh;               ///< authored
  engine::Ref<engine::SceneObject> _rootBone;                          ///< authored: the mesh's own root bone
  std::vector<engine::Ref<engine::SceneObject>> _bones;                ///< authored: the mesh's own bones, in its bone order
  engine::Ref<nelva::PresetGameItem> _presetGameItem;                  ///< set by the loading handler
  std::vector<engine::Ref<engine::Material>> _materialsWithBaseColor;  ///< shared materials, authored
  std::vector<engine::Ref<engine::Material>> _materialsWithStamps;     ///< shared materials, authored
  std::vector<engine::Ref<engine::Material>> _materialsWithMask;       ///< shared materials, authored
  engine::Ref<engine::Texture> stencilsTexture;                        ///< read from a file, owned
  std::string _maskPropertyName = "_BodyMask";
  std::map<std::string, engine::Ref<engine::Material>, std::less<>> _materialByName;  ///< instances by material name
  engine::Ref<engine::Material> _blitMat;                                             ///< authored; no operation reads it
  std::vector<engine::Ref<engine::Material>> _instancedMaterials;                     ///< owned, destroyed with the object
  int _sourceSize = 1024;                                                             ///< authored; no operation reads it
  engine::Ref<PresetDressHandler> handler;                                            ///< the handler that loaded this object
  engine::Ref<engine::Texture> _mask;                                                 ///< the loaded mask texture

 protected:
  /// Takes what is not authored from the first skinned renderer under the object: the mesh, and the mesh's own
  /// bones and root bone. A template made from a model file, whose nodes are built when its model instance wakes
  /// (list it before this component), needs no paths into them.
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void ReleaseMask();

  friend class PresetDressHandler;

  engine::AssetReference _maskLoad;  ///< the reference whose load is held; empty when none is
  engine::Ref<engine::Texture> _maskArrived;
  bool _maskAnswered = false;
  bool _maskLoading = false;  ///< a `LoadMask` routine is running
};

}  // namespace nelva
