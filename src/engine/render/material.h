#pragma once
// How something is drawn: a shader by name and the values of its named properties (floats, colours,
// textures), which reach the shader as uniforms of the same names. An asset; `Instantiate` gives a private copy
// for one user, named after the material plus " (Instance)", owned by the engine but not found by name.
//
// Shader names are the built-in ones ("Sprite", "Blit") or a fragment shader in content/resources/shaders/NAME.glsl.
// Global shader properties (`ShaderGlobals`, "_switchNight") reach every shader that declares them, unless
// its material sets the same name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace engine {

template <class T>
class TypeBuilder;

struct MaterialFloat {
  static void Describe(TypeBuilder<MaterialFloat>& type);
  std::string name;
  float value = 0;
};
struct MaterialColor {
  static void Describe(TypeBuilder<MaterialColor>& type);
  std::string name;
  Color value{1};
};
struct MaterialTexture {
  static void Describe(TypeBuilder<MaterialTexture>& type);
  std::string name;
  Ref<Texture> value;  ///< null: plain white
};

class Material : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);

  std::string shader = "Sprite";
  std::vector<MaterialFloat> floats;
  std::vector<MaterialColor> colors;
  std::vector<MaterialTexture> textures;

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name, Color fallback = Color{1}) const;
  void SetColor(std::string_view name, Color value);
  Texture* GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Texture* texture);

  /// A copy with the same shader and values, for one user to change. Needs a running engine. It lives until the
  /// engine stops unless its user removes it from the object table; refs to it then read as null.
  Material* Instantiate() const;
  /// Prepares its textures. Its shader waits for its first draw: a material alone does not say what it draws (a
  /// sky's shader builds only for the background).
  void Prepare() override;
  /// Prepares its textures and, when a renderer runs, its shader for meshes (drawn with bones when `skinned`) in
  /// the draw state that its properties ask for now.
  void PrepareForMeshes(bool skinned);
};

/// Shader properties that every material sees, class-wide state of the running engine.
class ShaderGlobals {
 public:
  /// The running engine's; without one, a process-wide set (tests of the device alone).
  static ShaderGlobals& Current();

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  const std::map<std::string, float>& Floats() const { return floats_; }
  const std::map<std::string, Color>& Colors() const { return colors_; }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

}  // namespace engine
