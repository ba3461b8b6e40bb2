/*
 * Keeps a material's named properties in three lists, by type, and prepares what they refer to for
 * drawing. Getters and setters share one linear search by name; a getter falls back when the name
 * is missing, and a setter overwrites or appends. Global properties live apart, in the running
 * engine's state or in a process-wide set when none runs.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <memory>

#include "engine/content/describe.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace engine {

void MaterialFloat::Describe(TypeBuilder<MaterialFloat>& type) {
  type.Field("name", &MaterialFloat::name).Field("value", &MaterialFloat::value);
}
void MaterialColor::Describe(TypeBuilder<MaterialColor>& type) {
  type.Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
}
void MaterialTexture::Describe(TypeBuilder<MaterialTexture>& type) {
  type.Field("name", &MaterialTexture::name).Field("value", &MaterialTexture::value);
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>()
      .Field("shader", &Material::shader)
      .Field("floats", &Material::floats)
      .Field("colors", &Material::colors)
      .Field("textures", &Material::textures);
}

namespace {

template <class List>
auto FindNamed(List& list, std::string_view name) {
  // Returns the first match, so of two entries with one name the later is never read. The setters
  // add no duplicates, but the lists are public and can be filled directly.
  return std::find_if(list.begin(), list.end(), [name](const auto& property) { return property.name == name; });
}

}  // namespace

bool Material::HasProperty(std::string_view name) const {
  // The three lists are separate namespaces: a name set as a float counts here, yet GetColor still
  // returns its fallback for it.
  return FindNamed(floats, name) != floats.end() || FindNamed(colors, name) != colors.end() ||
         FindNamed(textures, name) != textures.end();
}

float Material::GetFloat(std::string_view name, float fallback) const {
  auto found = FindNamed(floats, name);
  return found == floats.end() ? fallback : found->value;
}

void Material::SetFloat(std::string_view name, float value) {
  auto found = FindNamed(floats, name);
  if (found == floats.end()) {
    // The name is copied into a string, since the caller's view may not outlive this call.
    floats.push_back({std::string(name), value});
  } else {
    found->value = value;
  }
}

Color Material::GetColor(std::string_view name, Color fallback) const {
  auto found = FindNamed(colors, name);
  return found == colors.end() ? fallback : found->value;
}

void Material::SetColor(std::string_view name, Color value) {
  auto found = FindNamed(colors, name);
  if (found == colors.end()) {
    colors.push_back({std::string(name), value});
  } else {
    found->value = value;
  }
}

Texture* Material::GetTexture(std::string_view name) const {
  auto found = FindNamed(textures, name);
  // Null means either that the name is absent or that its reference is empty; HasProperty tells
  // the two apart.
  return found == textures.end() ? nullptr : found->value.Get();
}

void Material::SetTexture(std::string_view name, Texture* texture) {
  auto found = FindNamed(textures, name);
  if (found == textures.end()) {
    textures.push_back({std::string(name), texture});
  } else {
    // Setting null empties the reference but keeps the entry, so HasProperty stays true.
    found->value = texture;
  }
}

Material* Material::Instantiate() const {
  // Added to the object table only: several instances share one name, which the asset names may not.
  auto copy = std::make_unique<Material>();
  copy->shader = shader;
  copy->floats = floats;
  copy->colors = colors;
  // Copies the references, not the pictures: the instance shares its textures with the original.
  copy->textures = textures;
  Material* made = Engine::Current().objects.Add(std::move(copy), Type() ? Type() : &TypeOf<Material>());
  made->SetName(Name() + " (Instance)");
  made->OnEnabled();
  return made;
}

ShaderGlobals& ShaderGlobals::Current() {
  // The two sets are never merged. Values set before the engine runs stay in the process-wide set
  // and are not seen through the engine's.
  if (Engine::Running()) return Engine::Current().State<ShaderGlobals>();
  static ShaderGlobals alone;
  return alone;
}

float ShaderGlobals::GetFloat(const std::string& name, float fallback) const {
  // Uses find rather than operator[], which would insert the missing name and cannot be called on
  // a const map.
  auto found = floats_.find(name);
  return found == floats_.end() ? fallback : found->second;
}

void Material::Prepare() {
  for (const MaterialTexture& texture : textures) {
    if (Texture* picture = texture.value.Get()) picture->Prepare();
  }
}

void Material::PrepareForMeshes(bool skinned) {
  Prepare();
  // Without a renderer only the textures are prepared. The draw state is read from the properties
  // at this moment, so set those that affect it first.
  if (Renderer* renderer = Engine::Current().Service<Renderer>()) {
    renderer->Device().PrepareMeshDraw(this, DrawStateOf(this), skinned);
  }
}

}  // namespace engine
