#pragma once
// Collects textured, tinted quads and draws runs that share a texture, material and blend mode in one draw
// call each. The user interface draws through it. Owned by the renderer; used between Begin and End, within
// one bound target. Quads are drawn in the order added (later ones over earlier ones).

#include <glm/mat4x4.hpp>

#include <vector>

#include "engine/core/maths.h"
#include "engine/render/render_device.h"

namespace engine {

class Material;
class Texture;

class QuadBatch {
 public:
  explicit QuadBatch(RenderDevice& device) : device_(device) {}

  /// Starts a batch whose positions `projection` takes to the bound rectangle (for the canvas: logical pixels
  /// from the bottom left).
  void Begin(const glm::mat4& projection);
  /// A quad of any shape: corners bottom-left, bottom-right, top-right, top-left, with their texture
  /// coordinates ((0, 0) is the texture's bottom left). Null texture: plain white; null material: the sprite shader.
  void Add(const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color tint, GpuTexture* texture = nullptr,
           const Material* material = nullptr, BlendMode blend = BlendMode::Alpha);
  /// An upright rectangle from `min` to `max` showing the part of the texture from `uvMin` to `uvMax`.
  void AddRect(Vector2 min, Vector2 max, Color tint, GpuTexture* texture = nullptr, Vector2 uvMin = {0, 0},
               Vector2 uvMax = {1, 1}, const Material* material = nullptr, BlendMode blend = BlendMode::Alpha);
  void AddRect(Vector2 min, Vector2 max, Color tint, Texture& texture, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
  /// Draws what is pending; End does the same. Changing the target in between needs a Flush first.
  void Flush();
  void End() { Flush(); }

  const glm::mat4& Projection() const { return projection_; }
  RenderDevice& Device() { return device_; }

 private:
  RenderDevice& device_;
  glm::mat4 projection_{1};
  std::vector<QuadVertex> vertices_;
  GpuTexture* texture_ = nullptr;
  const Material* material_ = nullptr;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
