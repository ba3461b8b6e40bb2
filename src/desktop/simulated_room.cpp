#include "desktop/simulated_room.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/quad_batch.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float kNear = 0.03f;  ///< metres; the camera never comes closer to a surface than its walls allow

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

/// A small, fixed variation for plank number `index`, so that the floor reads as wood without a texture.
float Variation(int index) {
  std::uint32_t h = static_cast<std::uint32_t>(index) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h % 1000u) / 1000.0f;
}

}  // namespace

SimulatedRoom::SimulatedRoom() {
  BuildShell();
  BuildDecorations();
  BuildFurniture();
  // Free-standing parts are sorted by the eye's distance to their centre: the centre of their faces' corners.
  for (Part& part : parts_) {
    if (part.order != 2 || part.faces.empty()) continue;
    Vector3 sum{0};
    int count = 0;
    part.top = -1e9f;
    for (const Face& face : part.faces) {
      for (const Vector3& corner : face.corners) {
        sum += corner;
        part.top = std::max(part.top, corner.y);
        ++count;
      }
    }
    part.centre = sum / static_cast<float>(count);
  }

  // The floor, the table top, then what carries feature points without being a plane tracking reports.
  patches_.push_back({{0, 0, 0}, {kHalfWidth, 0, 0}, {0, 0, kHalfDepth}, true});
  patches_.push_back({{kTableX, kTableHeight, kTableZ}, {0.4f, 0, 0}, {0, 0, 0.3f}, true});
  patches_.push_back({{0, 1.3f, kHalfDepth}, {kHalfWidth, 0, 0}, {0, 1.3f, 0}, false});
  patches_.push_back({{0, 1.3f, -kHalfDepth}, {kHalfWidth, 0, 0}, {0, 1.3f, 0}, false});
  patches_.push_back({{-kHalfWidth, 1.3f, 0}, {0, 0, kHalfDepth}, {0, 1.3f, 0}, false});
  patches_.push_back({{kHalfWidth, 1.3f, 0}, {0, 0, kHalfDepth}, {0, 1.3f, 0}, false});
  patches_.push_back({{-1.9f, 0.5f, 0.8f}, {0.3f, 0, 0}, {0, 0, 0.9f}, false});  // the sofa's seat
}

bool SimulatedRoom::Inside(Vector3 point, float margin) {
  return std::abs(point.x) <= kHalfWidth - margin && std::abs(point.z) <= kHalfDepth - margin && point.y >= margin &&
         point.y <= kHeight - margin;
}

SimulatedRoom::Part& SimulatedRoom::AddPart(int order, Vector3 centre) {
  parts_.push_back({{}, centre, order});
  return parts_.back();
}

void SimulatedRoom::AddFace(Part& part, std::vector<Vector3> corners, Vector3 normal, Color colour, bool cull, bool lit) {
  if (lit) {
    // Daylight from the window behind the far wall and the ceiling's lamp: tops bright, sides by how they turn.
    const Vector3 window = glm::normalize(Vector3{-0.35f, 0.55f, 0.75f});
    const float shade = 0.8f + 0.12f * normal.y + 0.16f * std::max(0.0f, glm::dot(normal, window));
    colour = Color(Vector3(colour) * std::min(shade, 1.08f), colour.w);
  }
  part.faces.push_back({std::move(corners), cull ? normal : Vector3(0), glm::clamp(colour, Color(0), Color(1))});
}

void SimulatedRoom::AddFlat(int order, Vector3 min, Vector3 max, Vector3 normal, Color colour) {
  Part& part = AddPart(order);
  std::vector<Vector3> corners;
  if (min.y == max.y) {
    corners = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z}, {min.x, min.y, max.z}};
  } else if (min.z == max.z) {
    corners = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, max.y, min.z}, {min.x, max.y, min.z}};
  } else {
    corners = {{min.x, min.y, min.z}, {min.x, min.y, max.z}, {min.x, max.y, max.z}, {min.x, max.y, min.z}};
  }
  AddFace(part, std::move(corners), normal, colour, false);
}

void SimulatedRoom::AddBox(Vector3 a, Vector3 b, Color colour) {
  Part& part = AddPart(2);
  const Vector3 lo = glm::min(a, b), hi = glm::max(a, b);
  AddFace(part, {{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 1, 0}, colour);
  AddFace(part, {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}}, {0, -1, 0}, colour);
  AddFace(part, {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}}, {0, 0, -1}, colour);
  AddFace(part, {{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 0, 1}, colour);
  AddFace(part, {{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}}, {-1, 0, 0}, colour);
  AddFace(part, {{hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}}, {1, 0, 0}, colour);
}

void SimulatedRoom::AddPrism(Vector3 base, float bottomRadius, float topRadius, float height, int sides, Color colour, bool lit) {
  Part& part = AddPart(2);
  std::vector<Vector3> bottom, top;
  for (int i = 0; i < sides; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    const Vector3 out{std::cos(angle), 0, std::sin(angle)};
    bottom.push_back(base + out * bottomRadius);
    top.push_back(base + out * topRadius + Vector3{0, height, 0});
  }
  const float slope = (bottomRadius - topRadius) / height;
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    const Vector3 normal = glm::normalize(Vector3{std::cos(angle), slope, std::sin(angle)});
    AddFace(part, {bottom[i], bottom[next], top[next], top[i]}, normal, colour, true, lit);
  }
  AddFace(part, top, {0, 1, 0}, colour, true, lit);
  AddFace(part, bottom, {0, -1, 0}, colour, true, lit);
}

void SimulatedRoom::BuildShell() {
  // The floor: dark seams under rows of oak planks that run away from the window, their joints staggered.
  AddFlat(0, {-kHalfWidth, 0, -kHalfDepth}, {kHalfWidth, 0, kHalfDepth}, {0, 1, 0}, Rgb(92, 62, 40));
  constexpr float kPlankWidth = 0.2f, kSeam = 0.008f, kPlankLength = 1.4f;
  int row = 0;
  for (float x = -kHalfWidth; x < kHalfWidth - 0.01f; x += kPlankWidth, ++row) {
    const float right = std::min(x + kPlankWidth, kHalfWidth);
    float z = -kHalfDepth - Variation(row * 7) * kPlankLength;
    for (int plank = 0; z < kHalfDepth; ++plank, z += kPlankLength) {
      const float tone = Variation(row * 31 + plank);
      const Color wood = Rgb(196, 146, 96) * (0.9f + 0.16f * tone);
      AddFlat(0, {x + kSeam, 0, std::max(z + kSeam, -kHalfDepth)}, {right - kSeam, 0, std::min(z + kPlankLength, kHalfDepth)},
              {0, 1, 0}, Color(Vector3(wood), 1));
    }
  }
  // Walls: warm cream, the window's wall a soft sage; a white ceiling.
  const Color cream = Rgb(240, 226, 200), sage = Rgb(190, 212, 190);
  AddFlat(0, {-kHalfWidth, 0, kHalfDepth}, {kHalfWidth, kHeight, kHalfDepth}, {0, 0, -1}, sage);
  AddFlat(0, {-kHalfWidth, 0, -kHalfDepth}, {kHalfWidth, kHeight, -kHalfDepth}, {0, 0, 1}, cream);
  AddFlat(0, {-kHalfWidth, 0, -kHalfDepth}, {-kHalfWidth, kHeight, kHalfDepth}, {1, 0, 0}, cream);
  AddFlat(0, {kHalfWidth, 0, -kHalfDepth}, {kHalfWidth, kHeight, kHalfDepth}, {-1, 0, 0}, cream);
  AddFlat(0, {-kHalfWidth, kHeight, -kHalfDepth}, {kHalfWidth, kHeight, kHalfDepth}, {0, -1, 0}, Rgb(250, 247, 240));
}

void SimulatedRoom::BuildDecorations() {
  const float in = 0.002f;  // decorations sit just off their wall, for the eye's culling and nothing else
  const float w = kHalfWidth - in, d = kHalfDepth - in;
  // Skirting boards.
  const Color skirting = Rgb(250, 246, 236);
  AddFlat(1, {-kHalfWidth, 0, d}, {kHalfWidth, 0.1f, d}, {0, 0, -1}, skirting);
  AddFlat(1, {-kHalfWidth, 0, -d}, {kHalfWidth, 0.1f, -d}, {0, 0, 1}, skirting);
  AddFlat(1, {-w, 0, -kHalfDepth}, {-w, 0.1f, kHalfDepth}, {1, 0, 0}, skirting);
  AddFlat(1, {w, 0, -kHalfDepth}, {w, 0.1f, kHalfDepth}, {-1, 0, 0}, skirting);

  // The window on the far wall: a white frame, a blue sky with a cloud and a green hill, bars, and curtains.
  const float wx = 0.4f;
  AddFlat(1, {wx - 0.75f, 0.85f, d}, {wx + 0.75f, 2.15f, d}, {0, 0, -1}, Rgb(255, 255, 252));
  AddFlat(1, {wx - 0.68f, 0.92f, d - in}, {wx + 0.68f, 2.08f, d - in}, {0, 0, -1}, Rgb(150, 205, 245));
  AddFlat(1, {wx - 0.68f, 0.92f, d - 2 * in}, {wx + 0.68f, 1.2f, d - 2 * in}, {0, 0, -1}, Rgb(130, 190, 110));
  AddFlat(1, {wx - 0.45f, 1.7f, d - 2 * in}, {wx - 0.1f, 1.82f, d - 2 * in}, {0, 0, -1}, Rgb(255, 255, 255));
  AddFlat(1, {wx - 0.03f, 0.92f, d - 3 * in}, {wx + 0.03f, 2.08f, d - 3 * in}, {0, 0, -1}, Rgb(255, 255, 252));
  AddFlat(1, {wx - 0.68f, 1.47f, d - 3 * in}, {wx + 0.68f, 1.53f, d - 3 * in}, {0, 0, -1}, Rgb(255, 255, 252));
  const Color curtain = Rgb(226, 120, 96);
  AddFlat(1, {wx - 1.05f, 0.12f, d - 4 * in}, {wx - 0.62f, 2.3f, d - 4 * in}, {0, 0, -1}, curtain);
  AddFlat(1, {wx + 0.62f, 0.12f, d - 4 * in}, {wx + 1.05f, 2.3f, d - 4 * in}, {0, 0, -1}, curtain);
  AddFlat(1, {wx - 1.15f, 2.3f, d - 5 * in}, {wx + 1.15f, 2.34f, d - 5 * in}, {0, 0, -1}, Rgb(110, 80, 60));

  // A picture on the right wall: a wooden frame around a sunny landscape.
  AddFlat(1, {w, 1.1f, -0.2f}, {w, 1.8f, 0.8f}, {-1, 0, 0}, Rgb(120, 80, 50));
  AddFlat(1, {w - in, 1.16f, -0.14f}, {w - in, 1.74f, 0.74f}, {-1, 0, 0}, Rgb(255, 226, 170));
  AddFlat(1, {w - 2 * in, 1.16f, -0.14f}, {w - 2 * in, 1.38f, 0.74f}, {-1, 0, 0}, Rgb(120, 175, 95));
  {
    Part& hill = AddPart(1);
    AddFace(hill, {{w - 3 * in, 1.38f, -0.14f}, {w - 3 * in, 1.38f, 0.5f}, {w - 3 * in, 1.6f, 0.12f}}, {-1, 0, 0},
            Rgb(80, 140, 90), false);
  }
  {
    Part& sun = AddPart(1);
    std::vector<Vector3> disc;
    for (int i = 0; i < 10; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / 10.0f;
      disc.push_back({w - 3 * in, 1.6f + 0.06f * std::sin(angle), 0.55f + 0.06f * std::cos(angle)});
    }
    AddFace(sun, std::move(disc), {-1, 0, 0}, Rgb(255, 200, 60), false, false);
  }

  // A door in the wall behind the start.
  AddFlat(1, {-1.6f, 0, -d}, {-0.7f, 2.05f, -d}, {0, 0, 1}, Rgb(250, 246, 236));
  AddFlat(1, {-1.54f, 0, -d + in}, {-0.76f, 2.0f, -d + in}, {0, 0, 1}, Rgb(214, 180, 140));
  AddFlat(1, {-0.88f, 0.98f, -d + 2 * in}, {-0.82f, 1.04f, -d + 2 * in}, {0, 0, 1}, Rgb(200, 170, 80));

  // The rug in the middle of the floor: a terracotta border, a cream field and three stripes.
  const float y = 0.003f;
  AddFlat(1, {kTableX - 0.85f, y, kTableZ - 1.0f}, {kTableX + 0.85f, y, kTableZ + 1.0f}, {0, 1, 0}, Rgb(200, 98, 72));
  AddFlat(1, {kTableX - 0.75f, y, kTableZ - 0.9f}, {kTableX + 0.75f, y, kTableZ + 0.9f}, {0, 1, 0}, Rgb(246, 232, 206));
  for (int stripe = 0; stripe < 3; ++stripe) {
    const float x = kTableX - 0.55f + 0.5f * static_cast<float>(stripe);
    AddFlat(1, {x, y, kTableZ - 0.9f}, {x + 0.08f, y, kTableZ + 0.9f}, {0, 1, 0},
            stripe == 1 ? Rgb(90, 150, 160) : Rgb(236, 170, 70));
  }
}

void SimulatedRoom::BuildFurniture() {
  // The sofa against the left wall, facing the room: base, seat cushions, back, arms and a mustard pillow.
  const Color sofa = Rgb(88, 124, 170), cushion = Rgb(112, 148, 194);
  const int base = static_cast<int>(parts_.size());
  AddBox({-2.45f, 0.08f, 0.0f}, {-1.6f, 0.4f, 1.8f}, sofa);
  const auto onBase = [this, base](Vector3 min, Vector3 max, Color colour) {
    AddBox(min, max, colour);
    parts_.back().support = base;
  };
  onBase({-2.2f, 0.4f, 0.2f}, {-1.62f, 0.52f, 0.89f}, cushion);
  onBase({-2.2f, 0.4f, 0.91f}, {-1.62f, 0.52f, 1.6f}, cushion);
  onBase({-2.45f, 0.4f, 0.0f}, {-2.2f, 0.9f, 1.8f}, sofa);
  onBase({-2.2f, 0.4f, 0.0f}, {-1.6f, 0.64f, 0.2f}, sofa);
  onBase({-2.2f, 0.4f, 1.6f}, {-1.6f, 0.64f, 1.8f}, sofa);
  AddBox({-2.18f, 0.52f, 1.25f}, {-2.02f, 0.82f, 1.55f}, Rgb(236, 182, 60));
  parts_.back().support = static_cast<int>(parts_.size()) - 3;  // on the far cushion, leaning on the back
  for (float x : {-2.4f, -1.68f}) {
    for (float z : {0.05f, 1.69f}) AddBox({x, 0, z}, {x + 0.06f, 0.08f, z + 0.06f}, Rgb(80, 55, 40));
  }

  // The low table on the rug in front of the sofa, with a book and a mug on it.
  const Color honey = Rgb(204, 150, 92);
  const int tableTop = static_cast<int>(parts_.size());
  AddBox({kTableX - 0.4f, kTableHeight - 0.05f, kTableZ - 0.3f}, {kTableX + 0.4f, kTableHeight, kTableZ + 0.3f}, honey);
  for (float x : {kTableX - 0.36f, kTableX + 0.31f}) {
    for (float z : {kTableZ - 0.26f, kTableZ + 0.21f}) {
      AddBox({x, 0, z}, {x + 0.05f, kTableHeight - 0.05f, z + 0.05f}, Rgb(170, 120, 72));
    }
  }
  AddBox({kTableX - 0.25f, kTableHeight, kTableZ - 0.15f}, {kTableX + 0.02f, kTableHeight + 0.04f, kTableZ + 0.05f},
         Rgb(70, 110, 160));
  parts_.back().support = tableTop;
  AddPrism({kTableX + 0.2f, kTableHeight, kTableZ + 0.1f}, 0.045f, 0.045f, 0.1f, 10, Rgb(240, 240, 236));
  parts_.back().support = tableTop;

  // A floor lamp in the far left corner, its shade glowing.
  AddPrism({-2.1f, 0, 2.6f}, 0.18f, 0.16f, 0.03f, 12, Rgb(60, 60, 64));
  AddPrism({-2.1f, 0.03f, 2.6f}, 0.02f, 0.02f, 1.45f, 6, Rgb(60, 60, 64));
  AddPrism({-2.1f, 1.4f, 2.6f}, 0.26f, 0.16f, 0.32f, 12, Rgb(255, 226, 150), false);

  // A plant in the far right corner: a terracotta pot and broad leaves.
  AddPrism({2.1f, 0, 2.6f}, 0.16f, 0.21f, 0.38f, 12, Rgb(196, 104, 70));
  AddPrism({2.1f, 0.36f, 2.6f}, 0.19f, 0.19f, 0.02f, 12, Rgb(90, 64, 44));
  for (int leaf = 0; leaf < 9; ++leaf) {
    const float angle = glm::two_pi<float>() * static_cast<float>(leaf) / 9.0f + 0.3f;
    const float length = 0.45f + 0.25f * Variation(leaf + 100);
    const Vector3 base{2.1f, 0.38f, 2.6f};
    const Vector3 out{std::cos(angle), 0, std::sin(angle)};
    const Vector3 side = Vector3{-out.z, 0, out.x} * 0.09f;
    const Vector3 tip = base + out * (length * 0.55f) + Vector3{0, length, 0};
    const Vector3 middle = base + out * (length * 0.3f) + Vector3{0, length * 0.55f, 0};
    Part& part = AddPart(2);
    const Color green = leaf % 2 ? Rgb(70, 150, 80) : Rgb(96, 176, 92);
    AddFace(part, {base, middle - side, tip, middle + side}, {0, 0, 0}, green, false, false);
  }

  // A low shelf against the wall behind the start, with books and a toy box.
  const int shelf = static_cast<int>(parts_.size());
  AddBox({-0.3f, 0, -2.98f}, {1.5f, 0.7f, -2.62f}, Rgb(238, 232, 222));
  const Color books[] = {Rgb(220, 90, 80), Rgb(80, 140, 200), Rgb(240, 190, 70), Rgb(110, 170, 110), Rgb(170, 110, 180)};
  float x = -0.2f;
  for (int book = 0; book < 9; ++book) {
    const float thickness = 0.05f + 0.03f * Variation(book + 40);
    const float height = 0.2f + 0.1f * Variation(book + 60);
    AddBox({x, 0.7f, -2.92f}, {x + thickness, 0.7f + height, -2.72f}, books[book % 5]);
    parts_.back().support = shelf;
    x += thickness + 0.005f;
  }
  AddBox({0.95f, 0.7f, -2.9f}, {1.35f, 0.95f, -2.7f}, Rgb(236, 130, 150));
  parts_.back().support = shelf;

  // The ceiling lamp.
  AddPrism({0.0f, kHeight - 0.18f, 0.5f}, 0.22f, 0.1f, 0.14f, 12, Rgb(255, 240, 200), false);
  AddPrism({0.0f, kHeight - 0.04f, 0.5f}, 0.01f, 0.01f, 0.04f, 4, Rgb(90, 90, 90));
}

void SimulatedRoom::Draw(engine::QuadBatch& batch, const glm::mat4& trackingToCamera, float fieldOfView, float aspect) const {
  const Vector3 eye = Vector3(glm::inverse(trackingToCamera) * glm::vec4(0, 0, 0, 1));
  // Parts by order, free-standing solids farthest first: painting back to front needs no depth buffer, since
  // each solid is convex and its faces turned away are skipped.
  std::vector<int> sequence(parts_.size());
  std::iota(sequence.begin(), sequence.end(), 0);
  // What rests on another part is drawn after it while the eye is above them (supports come first in the list).
  std::vector<float> distance(parts_.size());
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    distance[i] = glm::distance(parts_[i].centre, eye);
    const int support = parts_[i].support;
    if (support >= 0 && eye.y > parts_[static_cast<std::size_t>(support)].top) {
      distance[i] = std::min(distance[i], distance[static_cast<std::size_t>(support)] - 1e-3f);
    }
  }
  std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
    if (parts_[a].order != parts_[b].order) return parts_[a].order < parts_[b].order;
    return parts_[a].order == 2 && distance[a] > distance[b];
  });

  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const Vector2 scale{1.0f / (tanHalf * aspect), 1.0f / tanHalf};
  batch.Flush();
  batch.Begin(glm::mat4(1));  // positions are given in normalised device coordinates
  constexpr Vector2 kNoUv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  std::array<Vector3, 24> view{}, clipped{};
  for (int index : sequence) {
    for (const Face& face : parts_[index].faces) {
      if (face.normal != Vector3(0) && glm::dot(face.normal, eye - face.corners[0]) <= 0) continue;
      const std::size_t count = std::min(face.corners.size(), view.size() / 2);
      for (std::size_t i = 0; i < count; ++i) view[i] = Vector3(trackingToCamera * glm::vec4(face.corners[i], 1));
      // Clipped against the near plane, so that a wall beside the eye does not fold over the screen.
      std::size_t kept = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const Vector3& a = view[i];
        const Vector3& b = view[(i + 1) % count];
        if (a.z >= kNear) clipped[kept++] = a;
        if ((a.z >= kNear) != (b.z >= kNear)) clipped[kept++] = a + (b - a) * ((kNear - a.z) / (b.z - a.z));
      }
      if (kept < 3) continue;
      Vector2 screen[24];
      for (std::size_t i = 0; i < kept; ++i) screen[i] = Vector2(clipped[i]) / clipped[i].z * scale;
      // A fan, two triangles a quad: the batch draws corners (0, 1, 2) and (0, 2, 3).
      for (std::size_t i = 1; i + 1 < kept; i += 2) {
        const std::size_t last = std::min(i + 2, kept - 1);
        const Vector2 corners[4] = {screen[0], screen[i], screen[i + 1], screen[last]};
        batch.Add(corners, kNoUv, face.colour, nullptr, nullptr, engine::BlendMode::Opaque);
      }
    }
  }
  batch.Flush();
}

}  // namespace desktop
