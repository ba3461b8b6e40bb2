/*
 * Turns a sprite, or a plain rectangle when there is none, into textured quads and triangles for
 * the painter. Populate settles the texture, its coordinates and the material, then either hands
 * over to Sliced or Filled or emits one quad itself. Grey drawing goes through UiTexture, which
 * keeps its converted copies in the running engine's state, so widgets showing the same texture
 * share one. For layout, only the sprite's size counts.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/render_device.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_painter.h"

namespace engine::ui {
namespace {

/// The grey copies of textures of one run, by the texture's object slot.
struct GreyTextures {
  // Index and generation form the key together, so textures that differ only in generation never
  // share a copy.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::shared_ptr<GpuTexture>> copies;
};

Rect FitInside(const Rect& rect, Vector2 size) {
  // An empty sprite or rectangle is returned as it came, which also avoids dividing by zero below.
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The smaller scale wins so that both sides fit: a 50 by 50 sprite in 200 by 100 takes scale 2
  // and becomes 100 by 100, with 50 pixels free on its left and right.
  const float scale = std::min(rect.width / size.x, rect.height / size.y);
  const Vector2 fitted = size * scale;
  return {rect.x + (rect.width - fitted.x) / 2, rect.y + (rect.height - fitted.y) / 2, fitted.x, fitted.y};
}

}  // namespace

GpuTexture& UiTexture(Texture& texture, RenderDevice& device, bool grey) {
  // Without a running engine there is nowhere to keep copies, so even a grey request gets the
  // coloured texture.
  if (!grey || !Engine::Running()) return texture.Gpu(device);
  // A reference into the map: the first request inserts an empty slot, and the assignment below
  // fills it for later calls.
  std::shared_ptr<GpuTexture>& copy =
      Engine::Current().State<GreyTextures>().copies[{texture.Id().index, texture.Id().generation}];
  if (!copy) {
    engine::Image pixels = texture.Pixels();
    // Steps by whole RGBA pixels and leaves alpha alone. A pixel of 200, 100, 50 has luma 124.2
    // and becomes 124 in all three channels.
    for (std::size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
      // Luma of sRGB primaries: what the eye takes for the brightness of a colour.
      const float luma = 0.299f * pixels.rgba[i] + 0.587f * pixels.rgba[i + 1] + 0.114f * pixels.rgba[i + 2];
      const auto value = static_cast<std::uint8_t>(std::lround(std::min(luma, 255.0f)));
      pixels.rgba[i] = pixels.rgba[i + 1] = pixels.rgba[i + 2] = value;
    }
    copy = device.CreateTexture(pixels, texture.smooth);
  }
  return *copy;
}

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("desaturated", &Image::desaturated);
}

void Image::AddLayoutSizes(LayoutSizes& sizes) const {
  // Raises the preferred size without lowering it, so a larger wish from another source stands.
  if (Sprite* shown = sprite.Get()) sizes.preferred = glm::max(sizes.preferred, shown->Size());
}

// Tint, fill and type are left out since they change no sizes; swapping between sprites of equal
// size leaves the digest as it was.
void Image::HashLayout(LayoutHash& hash) const {
  Sprite* shown = sprite.Get();
  hash.Add(shown ? shown->Size() : Vector2{0});
}

void Image::Populate(UiPainter& painter, const Rect& rect) {
  Sprite* shown = sprite.Get();
  Texture* picture = shown ? shown->texture.Get() : nullptr;
  GpuTexture* texture = picture ? &UiTexture(*picture, painter.Device(), desaturated) : nullptr;
  const Rect uv = shown ? shown->UvRect() : Rect{0, 0, 1, 1};
  const Material* drawnWith = material.Get();
  switch (type) {
    case ImageType::Sliced:
      // A sprite without borders, or no sprite at all, has nothing to slice and falls through to
      // the simple quad.
      if (shown && shown->HasBorder()) {
        Sliced(painter, rect, *shown, texture, color);
        return;
      }
      break;
    case ImageType::Filled:
      Filled(painter, preserveAspect && shown ? FitInside(rect, shown->Size()) : rect, uv, texture, color);
      return;
    case ImageType::Simple: break;
  }
  const Rect drawn = preserveAspect && shown ? FitInside(rect, shown->Size()) : rect;
  painter.RectQuad(drawn.Min(), drawn.Max(), uv.Min(), uv.Max(), color, texture, drawnWith);
}

void Image::Sliced(UiPainter& painter, const Rect& rect, const Sprite& shown, GpuTexture* texture, Color tint) {
  const Rect pixels = shown.PixelRect();
  const Rect uv = shown.UvRect();
  Vector4 border = shown.border;  // left, bottom, right, top
  // Borders wider than the rectangle shrink in proportion, so that the two sides meet and never cross.
  if (border.x + border.z > rect.width && border.x + border.z > 0) {
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each.
    const float scale = rect.width / (border.x + border.z);
    border.x *= scale;
    border.z *= scale;
  }
  if (border.y + border.w > rect.height && border.y + border.w > 0) {
    const float scale = rect.height / (border.y + border.w);
    border.y *= scale;
    border.w *= scale;
  }
  const Vector2 uvPerPixel{uv.width / pixels.width, uv.height / pixels.height};
  const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
  // Texture coordinates use the borders as authored, not the shrunk ones, so a squeezed corner
  // still shows its whole piece of the sprite.
  const Vector4& b = shown.border;
  const float us[4] = {uv.x, uv.x + b.x * uvPerPixel.x, uv.x + uv.width - b.z * uvPerPixel.x, uv.x + uv.width};
  const float vs[4] = {uv.y, uv.y + b.y * uvPerPixel.y, uv.y + uv.height - b.w * uvPerPixel.y, uv.y + uv.height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Row 1, column 1 is the middle of the nine pieces; leaving it out draws just the frame.
      if (row == 1 && column == 1 && !fillCenter) continue;
      painter.RectQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]}, {us[column + 1], vs[row + 1]},
                       tint, texture, material.Get());
    }
  }
}

void Image::Filled(UiPainter& painter, const Rect& rect, const Rect& uv, GpuTexture* texture, Color tint) {
  const float amount = maths::Clamp01(fillAmount);
  if (amount <= 0) return;
  const Material* drawnWith = material.Get();
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vector2 min = rect.Min(), max = rect.Max(), uvMin = uv.Min(), uvMax = uv.Max();
    // Any origin other than 0 counts as the right or top end. The coordinates are cut by the same
    // fraction as the rectangle, so the sprite is uncovered rather than squashed: from the right,
    // 0.25 of 0 to 200 draws 150 to 200.
    if (fillOrigin == 0) {
      max[axis] = min[axis] + (max[axis] - min[axis]) * amount;
      uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * amount;
    } else {
      min[axis] = max[axis] - (max[axis] - min[axis]) * amount;
      uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * amount;
    }
    painter.RectQuad(min, max, uvMin, uvMax, tint, texture, drawnWith);
    return;
  }
  // Radial: triangles from the centre to points on the border, through every corner that the sweep passes.
  constexpr float kPi = std::numbers::pi_v<float>;
  const Vector2 center = rect.Center(), half{rect.width / 2, rect.height / 2};
  // Must come before uvOf is used, which divides by the width and height.
  if (half.x <= 0 || half.y <= 0) return;
  // Radians, counterclockwise from the right with y upwards, in the order of fillOrigin: bottom,
  // right, top, left. A clockwise sweep is therefore negative.
  const float originAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
  const float start = originAngles[std::clamp(fillOrigin, 0, 3)];
  const float sweep = 2 * kPi * amount * (fillClockwise ? -1.0f : 1.0f);
  auto onBorder = [&](float angle) {
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    // The ray leaves through whichever side it meets first; a direction parallel to a side gets a
    // huge distance so that the other side decides.
    const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                 std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
    return center + direction * reach;
  };
  auto uvOf = [&](Vector2 point) {
    return uv.Min() + (point - rect.Min()) / Vector2{rect.width, rect.height} * Vector2{uv.width, uv.height};
  };
  std::vector<float> angles{start};
  const float corners[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                            std::atan2(-half.y, half.x)};
  // Corner angles lie between -pi and pi, but a sweep can run past either end, so each corner is
  // also tried whole turns away.
  for (int turn = -2; turn <= 2; ++turn) {
    for (float corner : corners) {
      const float angle = corner + 2 * kPi * static_cast<float>(turn);
      // The share of the sweep at which the corner is met, positive in either direction because
      // the signs cancel. Corners exactly at an end are left out, as they would add an empty
      // triangle.
      const float along = (angle - start) / sweep;
      if (along > 0 && along < 1) angles.push_back(angle);
    }
  }
  // Sorts by progress along the sweep, which means falling angles when clockwise; the start stays
  // first.
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
  angles.push_back(start + sweep);
  // On a square, a quarter clockwise from the bottom passes the lower left corner and gives two
  // triangles; a full turn passes four corners and gives five.
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 a = onBorder(angles[i]), b = onBorder(angles[i + 1]);
    const Vector2 corners3[3] = {center, a, b};
    const Vector2 uv3[3] = {uvOf(center), uvOf(a), uvOf(b)};
    painter.Triangle(corners3, uv3, tint, texture, drawnWith);
  }
}

}  // namespace engine::ui
