/*
 * Gathers quads in vertices_ until the texture, material or blend mode changes, then hands the run
 * to the device in one draw, so the order of adding decides the number of draws: textures A, A, B,
 * A take three.
 */
#include "engine/render/quad_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {

void QuadBatch::Begin(const glm::mat4& projection) {
  // Pending quads were placed for the old projection, so they go out before it is replaced.
  Flush();
  projection_ = projection;
}

void QuadBatch::Add(const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color tint, GpuTexture* texture,
                    const Material* material, BlendMode blend) {
  // Must come before the assignments below, as Flush draws with the stored state. The pointers are
  // kept until then, so texture and material must live that long.
  if (!vertices_.empty() && (texture != texture_ || material != material_ || blend != blend_)) Flush();
  texture_ = texture;
  material_ = material;
  blend_ = blend;
  auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
  const std::uint8_t r = byte(tint.x), g = byte(tint.y), b = byte(tint.z), a = byte(tint.w);
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i].x, corners[i].y, uv[i].x, uv[i].y, r, g, b, a});
}

void QuadBatch::AddRect(Vector2 min, Vector2 max, Color tint, GpuTexture* texture, Vector2 uvMin, Vector2 uvMax,
                        const Material* material, BlendMode blend) {
  const Vector2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const Vector2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  Add(corners, uv, tint, texture, material, blend);
}

void QuadBatch::AddRect(Vector2 min, Vector2 max, Color tint, Texture& texture, Vector2 uvMin, Vector2 uvMax) {
  AddRect(min, max, tint, &texture.Gpu(device_), uvMin, uvMax);
}

void QuadBatch::Flush() {
  if (vertices_.empty()) return;
  device_.DrawQuads(projection_, vertices_, texture_, material_, blend_);
  vertices_.clear();
}

}  // namespace engine
