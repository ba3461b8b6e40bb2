#pragma once
// The room that the simulated phone's camera films: a furnished living room of 5 x 6 m, 2.6 m high, built of
// flat-coloured convex shapes, in tracking space (metres, y up, the origin on the floor in the middle of the
// room). Tracking finds its floor and its table top, puts feature points on its surfaces, and draws it behind
// the game's content as the camera picture.
//
// Made once and never changed; it holds no engine objects and may outlive any engine.

#include <glm/mat4x4.hpp>

#include <vector>

#include "engine/core/maths.h"

namespace engine {
class QuadBatch;
}

namespace desktop {

class SimulatedRoom {
 public:
  static constexpr float kHalfWidth = 2.5f;  ///< x from -2.5 to 2.5
  static constexpr float kHalfDepth = 3.0f;  ///< z from -3 to 3
  static constexpr float kHeight = 2.6f;
  static constexpr float kTableHeight = 0.45f;
  static constexpr float kTableX = -0.85f;  ///< the table's centre, in front of the sofa
  static constexpr float kTableZ = 0.9f;

  /// A rectangle of the room: a centre and two half axes, the normal being their cross product's direction.
  struct Patch {
    engine::Vector3 centre;
    engine::Vector3 halfU, halfV;
    bool detectable = false;  ///< a horizontal surface that tracking can find as a plane
  };

  SimulatedRoom();

  /// Detectable patches first (the floor, then the table top), then the others that carry feature points.
  const std::vector<Patch>& Patches() const { return patches_; }

  /// Draws the room over the whole bound target, opaque, back to front. `trackingToCamera` takes tracking space
  /// to the camera's local space (x right, y up, z forward); the view has `fieldOfView` degrees vertically.
  void Draw(engine::QuadBatch& batch, const glm::mat4& trackingToCamera, float fieldOfView, float aspect) const;

  /// Whether a point of tracking space is inside the room's walls, `margin` metres from them.
  static bool Inside(engine::Vector3 point, float margin);

 private:
  struct Face {
    std::vector<engine::Vector3> corners;  ///< a flat convex polygon
    engine::Vector3 normal;                ///< faces turned away from the eye are skipped; zero: two-sided
    engine::Color colour;
  };
  /// Drawn in order of `order`, then, among free-standing solids (order 2), farthest first.
  struct Part {
    std::vector<Face> faces;
    engine::Vector3 centre{0};
    int order = 2;
    int support = -1;  ///< the part it rests on, if any
    float top = 0;     ///< the highest corner's y
  };

  Part& AddPart(int order, engine::Vector3 centre = engine::Vector3(0));
  /// A face lit from above and from the window; `cull` skips it when seen from behind its normal.
  static void AddFace(Part& part, std::vector<engine::Vector3> corners, engine::Vector3 normal, engine::Color colour,
                      bool cull = true, bool lit = true);
  /// An upright rectangle on a wall or the floor, from `min` to `max` (one coordinate equal), facing `normal`.
  void AddFlat(int order, engine::Vector3 min, engine::Vector3 max, engine::Vector3 normal, engine::Color colour);
  void AddBox(engine::Vector3 min, engine::Vector3 max, engine::Color colour);
  void AddPrism(engine::Vector3 base, float bottomRadius, float topRadius, float height, int sides, engine::Color colour,
                bool lit = true);
  void BuildShell();
  void BuildDecorations();
  void BuildFurniture();

  std::vector<Part> parts_;
  std::vector<Patch> patches_;
};

}  // namespace desktop
