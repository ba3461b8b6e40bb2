#pragma once
// Hands a graphic's geometry, given in its own rectangle's space, to the quad batch: it takes the points through
// the widget's world matrix, multiplies the tint by the alpha of the canvas groups above it, and cuts what falls
// outside the masks above it. Made by the canvas drawer for one graphic and one frame; the batch outlives it.

#include <glm/mat4x4.hpp>

#include <optional>

#include "engine/core/maths.h"
#include "engine/render/quad_batch.h"

namespace engine::ui {

class UiPainter {
 public:
  UiPainter(QuadBatch& batch, const glm::mat4& matrix, float alpha, std::optional<Rect> clip)
      : batch_(batch), matrix_(matrix), alpha_(alpha), clip_(clip) {}

  /// Corners bottom left, bottom right, top right, top left, as QuadBatch takes them.
  void Quad(const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color, GpuTexture* texture,
            const Material* material = nullptr);
  void Triangle(const Vector2 (&corners)[3], const Vector2 (&uv)[3], Color color, GpuTexture* texture,
                const Material* material = nullptr);
  void RectQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color, GpuTexture* texture,
                const Material* material = nullptr);

  RenderDevice& Device() { return batch_.Device(); }
  /// Quads and triangles drawn, after cutting.
  int Pieces() const { return pieces_; }

 private:
  struct Vertex {
    Vector2 position;
    Vector2 uv;
  };
  void Emit(const Vertex* vertices, int count, Color color, GpuTexture* texture, const Material* material);

  QuadBatch& batch_;
  glm::mat4 matrix_;
  float alpha_;
  std::optional<Rect> clip_;
  int pieces_ = 0;
};

}  // namespace engine::ui
