/*
 * Binds a preset's skinned mesh to a character's skeleton and changes its look through material
 * instances of its own. OnWake saves the mesh's own bones, Dress swaps in the target's by name,
 * and Undress puts the saved ones back. SetColor, LoadMask and SetTextureInMaterials reach their
 * materials through GetMaterialFromSkinnedMesh, which makes an instance once and later finds it by
 * name. GetTextureCachedData has to finish before SetTextureInMaterials can hand its texture on.
 * OnDestroyed gives up the instances, the stamp texture and the mask load.
 */
#include "game/items/dressing/preset_object.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"
#include "game/foundation/common/extension_methods.h"
#include "game/items/dressing/preset_dress_handler.h"
#include "game/items/dressing/skinned_mesh_bones.h"

namespace nelva {
namespace {

void DestroyOwned(engine::ObjectId id) { engine::Engine::Current().objects.Remove(id); }

}  // namespace

void PresetObject::Describe(engine::TypeBuilder<PresetObject>& type) {
  type.Base<engine::Component>()
      .Field("_active", &PresetObject::_active)
      .Field("_skinnedMesh", &PresetObject::_skinnedMesh)
      .Field("_rootBone", &PresetObject::_rootBone)
      .Field("_bones", &PresetObject::_bones)
      .Field("_presetGameItem", &PresetObject::_presetGameItem)
      .Field("_materialsWithBaseColor", &PresetObject::_materialsWithBaseColor)
      .Field("_materialsWithStamps", &PresetObject::_materialsWithStamps)
      .Field("_materialsWithMask", &PresetObject::_materialsWithMask)
      .Field("_maskPropertyName", &PresetObject::_maskPropertyName)
      .Field("_blitMat", &PresetObject::_blitMat)
      .Field("_sourceSize", &PresetObject::_sourceSize)
      .Method("Undress", &PresetObject::Undress)
      .Method("Visible", &PresetObject::Visible)
      .Method("SetTextureInMaterials", &PresetObject::SetTextureInMaterials);
}

// Authored values win; only empty fields are filled from the mesh. This has to happen before the
// first Dress, which overwrites the renderer's bones: what is saved here is what Undress restores.
void PresetObject::OnWake() {
  if (!_skinnedMesh) _skinnedMesh = Owner().GetComponentInChildren<engine::SkinnedMeshRenderer>();
  const engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get();
  if (!mesh) return;
  if (_bones.empty()) _bones = mesh->bones;
  if (!_rootBone) _rootBone = mesh->rootBone;
}

void PresetObject::Dress(const BoneMap& boneMap) {
  SkinnedMeshBones bound;
  bound.rootBone = _rootBone;
  // Sized up front so that each bone keeps its index in the mesh's bone order, even when mapping
  // stops early. With bones Hips, Spine, Tail, Head and a skeleton without Tail, the result is
  // Hips, Spine, null, null.
  bound.bones.resize(_bones.size());
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const engine::SceneObject* own = _bones[i].Get();
    // A dead or null bone is looked up under the empty name, so it ends the mapping like a missing
    // one unless the map has an entry for that name.
    const std::string name = own ? own->Name() : std::string();
    auto found = boneMap.find(name);
    if (found == boneMap.end()) {
      // The rest stays empty: a skeleton that lacks one bone is the wrong skeleton, and guessing helps nobody.
      engine::Log::Warning("Unable to map bone \"{}\" to target skeleton.", name);
      break;
    }
    bound.bones[i] = found->second;
  }
  // The root is looked up apart from the loop, so it is still bound when the mapping broke off. If
  // the skeleton lacks it, the mesh keeps its own root bone.
  if (const engine::SceneObject* root = _rootBone.Get()) {
    if (auto found = boneMap.find(root->Name()); found != boneMap.end()) bound.rootBone = found->second;
  }
  if (engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get()) SetSkinnedMeshBones(*mesh, std::move(bound));
}

void PresetObject::Undress() {
  // Hands over copies, so the saved bones remain for the next Dress and Undress.
  if (engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get()) SetSkinnedMeshBones(*mesh, {_rootBone, _bones});
}

void PresetObject::SetColor(engine::Ref<ColorGameItem> c) {
  const ColorGameItem* color = c.Get();
  if (!color) return;
  for (const engine::Ref<engine::Material>& material : _materialsWithBaseColor) {
    if (engine::Material* instance = GetMaterialFromSkinnedMesh(material)) instance->SetColor("_Color", color->ColorValue());
  }
}

void PresetObject::Visible(bool visible) {
  if (engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get()) mesh->SetEnabled(visible);
}

engine::Routine PresetObject::LoadMask(engine::AssetReference mask) {
  if (_materialsWithMask.empty() || !ExtensionMethods::HasContent(mask)) co_return;
  ReleaseMask();
  // The flags are reset before the load starts, so that an answer given during the call itself
  // would not be wiped. The reference is kept in a member because the load must outlast this
  // routine.
  _maskLoading = true;
  _maskAnswered = false;
  _maskArrived = nullptr;
  _maskLoad = mask;
  // The answer may come after this object is gone; it then finds nothing to write to.
  const engine::Ref<PresetObject> self(this);
  _maskLoad.LoadAssetAsync([self](engine::AsyncOperationStatus, engine::Object* asset) {
    if (PresetObject* live = self.Get()) {
      live->_maskAnswered = true;
      // An asset that is not a texture becomes null here and is then handled like a failed load.
      live->_maskArrived = dynamic_cast<engine::Texture*>(asset);
    }
  });
  while (!_maskAnswered) co_await engine::NextFrame{};
  _maskLoading = false;
  engine::Texture* texture = _maskArrived.Get();
  if (!texture) {
    // A failed load is released at once and the materials are left as they are.
    ReleaseMask();
    co_return;
  }
  _mask = texture;
  for (const engine::Ref<engine::Material>& material : _materialsWithMask) {
    if (engine::Material* instance = GetMaterialFromSkinnedMesh(material)) instance->SetTexture(_maskPropertyName, texture);
  }
}

engine::Material* PresetObject::GetMaterialFromSkinnedMesh(engine::Ref<engine::Material> sourceMat) {
  const engine::Material* source = sourceMat.Get();
  if (!source) return nullptr;
  // The cache has to be asked first. Once "Cloth" has been replaced by "Cloth (Instance)" in its
  // slot, the name search below would no longer find it. Two source materials with the same name
  // share one instance.
  if (engine::Material* cached = GetMaterialByName(source->Name())) return cached;
  engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get();
  if (!mesh) return nullptr;
  for (std::size_t i = 0; i < mesh->materials.size(); ++i) {
    const engine::Material* shared = mesh->materials[i].Get();
    if (!shared || shared->Name() != source->Name()) continue;
    // The renderer draws the instance from now on; the shared material, used by every copy of the preset, stays.
    engine::Material* instance = mesh->GetMaterialInstance(static_cast<int>(i));
    // Stored under the source's name, not the instance's, since that is the name later calls ask
    // for. The second list is the one OnDestroyed works through.
    AddMaterial(source->Name(), instance);
    AddInstancedMaterial(instance);
    return instance;
  }
  return nullptr;
}

void PresetObject::SetTextureInMaterials() {
  for (const engine::Ref<engine::Material>& material : _materialsWithStamps) {
    if (engine::Material* instance = GetMaterialFromSkinnedMesh(material)) {
      // Without a loaded picture this sets a null texture.
      instance->SetTexture("_Stamptextures", stencilsTexture.Get());
    }
  }
}

// The path is taken by value because the routine goes on after the caller's argument may be gone.
// The materials are not touched: SetTextureInMaterials has to be called afterwards to show the new
// picture.
engine::Routine PresetObject::GetTextureCachedData(std::string path) {
  // A file read answers in a later frame, as every load does.
  co_await engine::NextFrame{};
  engine::DecodedImage decoded = engine::DecodeImageFile(path);
  if (!decoded) {
    engine::Log::Error("{}", decoded.error);
    co_return;
  }
  engine::Engine& running = engine::Engine::Current();
  engine::Texture* texture = running.objects.Add(std::make_unique<engine::Texture>(), &engine::TypeOf<engine::Texture>());
  texture->SetName(path);
  texture->SetPixels(std::move(decoded.image));
  // The old texture goes only after the new one is decoded, so a failed read leaves it in place.
  // It must be destroyed before the reference is overwritten, or its id would be lost.
  if (stencilsTexture) DestroyOwned(stencilsTexture.Id());
  stencilsTexture = texture;
}

bool PresetObject::IsPresetCached(const std::string& path) {
  std::error_code error;
  // The overload with an error code does not throw for a file system error; a path that cannot be
  // checked counts as not cached. A directory at the path counts as existing.
  return std::filesystem::exists(path, error);
}

void PresetObject::AddInstancedMaterial(engine::Ref<engine::Material> material) { _instancedMaterials.push_back(material); }

engine::Material* PresetObject::GetMaterialByName(const std::string& name) const {
  // An entry whose material has been destroyed also answers null, so GetMaterialFromSkinnedMesh
  // searches the renderer again.
  auto found = _materialByName.find(name);
  return found == _materialByName.end() ? nullptr : found->second.Get();
}

bool PresetObject::HasMaterial(const std::string& name) const { return GetMaterialByName(name) != nullptr; }

void PresetObject::AddMaterial(const std::string& name, engine::Ref<engine::Material> material) {
  _materialByName[name] = material;
}

// Emptying the reference after the release keeps a second call from releasing the same load twice.
// The mask property of the materials is not reset here.
void PresetObject::ReleaseMask() {
  if (_maskLoad.RuntimeKeyIsValid()) _maskLoad.ReleaseAsset();
  _maskLoad = {};
  _mask = nullptr;
}

void PresetObject::OnDestroyed() {
  // DestroyOwned works through the current engine, so nothing can be removed once none is running.
  if (!engine::Engine::Running()) return;
  if (stencilsTexture) DestroyOwned(stencilsTexture.Id());
  stencilsTexture = nullptr;
  // The renderer removes its instances too when it goes; removing one twice is harmless, and this way none is
  // left when the renderer outlives the preset object.
  for (auto material = _instancedMaterials.rbegin(); material != _instancedMaterials.rend(); ++material) {
    DestroyOwned(material->Id());
  }
  _instancedMaterials.clear();
  _materialByName.clear();
  ReleaseMask();
}

}  // namespace nelva
