/*
 * Keeps one body per collider in a Bullet collision world and answers rays, overlaps, penetration
 * and trigger contacts from it. Before a query touches the world, all bodies are synced with their
 * objects' current poses, dimensions, layers and trigger flags, and a shape is rebuilt only when
 * its dimensions change. Rays let Bullet find candidates and hit triangles, while boxes, spheres
 * and capsules are solved here in local space. The trigger pass gathers its pairs first and calls
 * the listeners afterwards. Each collider holds its slot in the body list, which adding and
 * removing keep in step.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Where a collider's centre is in the world, and how its object is turned and scaled. Composed level by
/// level without matrices: this runs for every collider before every query.
struct WorldPose {
  Vector3 center{0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1};
};

// Applies each level's scale, then rotation, then position, from the object up to its root. A
// local centre of (1, 0, 0) on an unrotated root object with scale 2 at (5, 0, 0) ends at (7, 0,
// 0).
WorldPose PoseOf(const SceneObject& object, Vector3 localCenter) {
  WorldPose pose;
  pose.center = localCenter;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    pose.center = at->localPosition + at->localRotation * (at->localScale * pose.center);
    // The parent's rotation goes on the left because it acts on what its child has already turned.
    pose.rotation = at->localRotation * pose.rotation;
    pose.scale *= at->localScale;
  }
  return pose;
}

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

/// What a shape is built from, scale applied; a change rebuilds it.
struct Dimensions {
  ColliderKind kind = ColliderKind::Box;
  Vector3 size{0};  ///< box: half extents; sphere: (radius); capsule: (radius, half the segment); mesh: scale
  int axis = 1;
  std::uint32_t version = 0;  ///< mesh: the triangles' version
  // The comparison is exact, so even a tiny change of scale rebuilds the shape.
  friend bool operator==(const Dimensions&, const Dimensions&) = default;
};

Vector3 CenterOf(const Collider& collider) {
  switch (collider.Kind()) {
    case ColliderKind::Box: return static_cast<const BoxCollider&>(collider).center;
    case ColliderKind::Sphere: return static_cast<const SphereCollider&>(collider).center;
    case ColliderKind::Capsule: return static_cast<const CapsuleCollider&>(collider).center;
    case ColliderKind::Mesh: break;
  }
  // A mesh carries its placement in its points, so its pose is that of the object itself.
  return Vector3(0);
}

// Folds the world scale into the numbers a shape needs. Convex kinds come out positive whatever
// the signs of their fields and scale; a mesh keeps its signed scale.
Dimensions DimensionsOf(const Collider& collider, Vector3 scale) {
  Dimensions made;
  made.kind = collider.Kind();
  switch (made.kind) {
    case ColliderKind::Box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      // A size of 2 under a scale of -3 gives a half extent of 3.
      made.size = glm::abs(box.size * scale) / 2.0f;
      break;
    }
    case ColliderKind::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(collider);
      made.size.x = std::abs(sphere.radius) * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
      break;
    }
    case ColliderKind::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      // A direction outside 0 to 2 is taken as the nearest axis, which keeps the indexing below in
      // range.
      made.axis = std::clamp(capsule.direction, 0, 2);
      // The two axes across the capsule: for axis 1 they are 2 and 0.
      const int a = (made.axis + 1) % 3, b = (made.axis + 2) % 3;
      const float radius = std::abs(capsule.radius) * MaxAbs(scale[a], scale[b]);
      const float height = std::abs(capsule.height * scale[made.axis]);
      // Half the segment is what a cap leaves of half the height: radius 0.5 and height 2 give
      // 0.5, while height 0.8 gives 0, a sphere of radius 0.5.
      made.size = {radius, std::max(height / 2 - radius, 0.0f), 0};
      break;
    }
    case ColliderKind::Mesh:
      made.size = scale;
      made.version = static_cast<const MeshCollider&>(collider).TrianglesVersion();
      break;
  }
  return made;
}

// Logs an exception from one listener instead of letting it end the pass, so the remaining
// listeners are still called.
template <class F>
void Guarded(const Object& where, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, fmt::format("{} (in OnTriggerStay of {})", error.what(), where.DebugName()));
  } catch (...) {
    Log::Write(LogLevel::Exception, fmt::format("unknown exception (in OnTriggerStay of {})", where.DebugName()));
  }
}

}  // namespace

// One collider's entry in the world. Its Bullet object points back at it and is itself registered
// by address, so a body must stay at one heap address for as long as it lives.
struct Physics::Body {
  Collider* collider = nullptr;
  // Equals the body's slot in `bodies_` and the collider's `body_`; a removal renumbers the body
  // that takes the free slot.
  std::uint32_t index = 0;
  // A mesh's triangles and tree, built once per version; its shape wraps them with the scale.
  std::unique_ptr<btTriangleMesh> triangles;
  // Members are destroyed in reverse, so the scaled shape goes before this tree it wraps, and the
  // tree before its triangles.
  std::unique_ptr<btBvhTriangleMeshShape> tree;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
  Dimensions dimensions;
  // False until the first sync, which therefore makes a shape even when the dimensions equal the
  // defaults.
  bool built = false;
  // Stays false for a mesh without triangles, which has a body but no shape.
  bool inWorld = false;
  Vector3 offset{0};  ///< the collider's centre, scaled, in the object's rotated frame
  Vector3 center{0};  ///< the pose last read, to see whether it moved
  Quaternion rotation{1, 0, 0, 0};
  std::uint32_t layerBit = 1;
  bool trigger = false;

  /// Whether a convex shape holds the point, surface included.
  bool Contains(const btVector3& world) const {
    if (!inWorld) return false;
    // Into the shape's own frame, where a box is axis aligned and a capsule's segment lies on one
    // axis. Scale is already in the dimensions, so the transform only turns and moves.
    const btVector3 p = object.getWorldTransform().invXform(world);
    const Vector3 size = dimensions.size;
    switch (dimensions.kind) {
      case ColliderKind::Box: return std::abs(p.x()) <= size.x && std::abs(p.y()) <= size.y && std::abs(p.z()) <= size.z;
      case ColliderKind::Sphere: return p.length2() <= size.x * size.x;
      case ColliderKind::Capsule: {
        btVector3 q = p;
        // Subtracts the nearest point of the segment, leaving the offset from the capsule's core:
        // with a half segment of 0.5, a point 0.8 along the axis keeps 0.3.
        q[dimensions.axis] -= std::clamp(q[dimensions.axis], -size.y, size.y);
        return q.length2() <= size.x * size.x;
      }
      case ColliderKind::Mesh: return false;
    }
    return false;
  }

  /// Where a ray from outside enters the convex shape within `length`: the distance along the unit
  /// `direction`, and the surface's world normal there.
  bool Entry(const btVector3& from, const btVector3& direction, btScalar length, btScalar& distance, btVector3& normal) const {
    const btTransform& pose = object.getWorldTransform();
    const btVector3 p = pose.invXform(from);
    // The basis is a pure rotation, so its transpose is its inverse and the direction stays of
    // unit length; distances found in this frame are world distances.
    const btVector3 d = pose.getBasis().transpose() * direction;
    const Vector3 size = dimensions.size;
    btVector3 local;
    switch (dimensions.kind) {
      case ColliderKind::Box: {
        // Each axis bounds the ray between two planes; the ray is in the box from the latest entry
        // to the earliest exit. For half extents of 1, a ray from (-5, 0, 0) along +x gets 4 to 6
        // from the x axis, so it enters at 4 with normal (-1, 0, 0).
        btScalar near = 0, far = length;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
          // A ray parallel to these two faces either misses the box or is not limited by them, and
          // dividing by so small a component would give useless bounds.
          if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(p[i]) > size[i]) return false;
            continue;
          }
          btScalar t1 = (-size[i] - p[i]) / d[i], t2 = (size[i] - p[i]) / d[i];
          if (t1 > t2) std::swap(t1, t2);
          // Equality counts, so that an entry at distance zero still names a face for the normal.
          if (t1 >= near) near = t1, axis = i;
          far = std::min(far, t2);
          if (near > far) return false;
        }
        // Every plane pair was entered behind the start, so the start is inside and there is no
        // entry.
        if (axis < 0) return false;
        distance = near;
        local = btVector3(0, 0, 0);
        // The face entered looks against the ray.
        local[axis] = d[axis] > 0 ? -1 : 1;
        break;
      }
      case ColliderKind::Sphere:
        if (!SphereEntry(p, d, size.x, distance)) return false;
        local = (p + d * distance) / size.x;
        break;
      case ColliderKind::Capsule: {
        const int axis = dimensions.axis;
        const btScalar radius = size.x, half = size.y;
        bool found = false;
        // The side: a cylinder about the axis, where the hit lies between the caps' centres.
        btVector3 p2 = p, d2 = d;
        p2[axis] = 0;
        d2[axis] = 0;
        const btScalar a = d2.length2();
        // Otherwise the ray runs along the axis and can enter only through a cap.
        if (a > 1e-12f) {
          // Solves for the distance where the flattened ray is `radius` from the axis. `d2` is not
          // made unit length again, so `t` still measures along the original ray.
          const btScalar b = p2.dot(d2) / a, c = (p2.length2() - radius * radius) / a, root = b * b - c;
          if (root >= 0) {
            const btScalar t = -b - std::sqrt(root);
            const btScalar along = p[axis] + d[axis] * t;
            // Past the caps' centres the endless cylinder is no longer part of the capsule's
            // surface.
            if (t >= 0 && t <= length && std::abs(along) <= half) {
              distance = t;
              local = p2 + d2 * t;
              found = true;
            }
          }
        }
        // The caps: spheres at the ends of the segment.
        for (const btScalar end : {-half, half}) {
          btVector3 centre(0, 0, 0);
          centre[axis] = end;
          btScalar t;
          // The nearest candidate wins. The inner half of a cap's sphere lies within the capsule,
          // so a ray from outside has met the true surface before it gets there.
          if (SphereEntry(p - centre, d, radius, t) && t <= length && (!found || t < distance)) {
            distance = t;
            local = p - centre + d * t;
            found = true;
          }
        }
        if (!found) return false;
        // The vector runs from the axis or a cap's centre to the surface, so its length is the
        // radius.
        local /= radius;
        break;
      }
      case ColliderKind::Mesh: return false;
    }
    // `SphereEntry` knows nothing of the ray's length, so a sphere beyond the end is dropped here.
    if (distance < 0 || distance > length) return false;
    normal = (pose.getBasis() * local).normalized();
    return true;
  }

  // Takes `p` relative to the centre and `d` of unit length, and returns only the near crossing: a
  // start inside the sphere, or past it, gives a negative distance and false. From (-5, 0, 0)
  // along +x with radius 1, b is -5, c is 24 and root is 1, so the distance is 4.
  static bool SphereEntry(const btVector3& p, const btVector3& d, btScalar radius, btScalar& distance) {
    const btScalar b = p.dot(d), c = p.length2() - radius * radius, root = b * b - c;
    if (root < 0) return false;
    distance = -b - std::sqrt(root);
    return distance >= 0;
  }

  // The filter shared by rays and contacts. Layer 3 has bit 8, which a mask of 12 accepts and a
  // mask of 4 does not.
  bool Accepts(std::uint32_t layerMask, TriggerHits triggers) const {
    return inWorld && (layerBit & layerMask) != 0 && (triggers == TriggerHits::Include || !trigger);
  }
};

// Bullet's world, its helpers and the callbacks that the queries run over it.
struct Physics::World {
  static const Body* BodyOf(const btCollisionObject* object) { return static_cast<const Body*>(object->getUserPointer()); }

  // From here to `world`, members are declared in order of dependence: each is built from pointers
  // to earlier ones and destroyed before them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  // Queries only: no pairs are kept between steps.
  btNullPairCache pairs;
  btDbvtBroadphase broadphase{&pairs};
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<const Body*> found;  ///< reused by the trigger pass

  // Bullet finds the candidates and casts against triangles; convex shapes are met exactly here, since Bullet's
  // convex casts stop millimetres short on curved shapes, and the inside test steps only a centimetre past a hit.
  struct RayQuery : btCollisionWorld::RayResultCallback {
    RayQuery(const btVector3& from, const btVector3& direction, btScalar length, std::uint32_t layerMask, TriggerHits triggers)
        : from(from), direction(direction), length(length), layerMask(layerMask), triggers(triggers) {
      // Makes Bullet skip triangles seen from behind, which gives mesh colliders their one-sided
      // faces.
      m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Does more than filter: a convex body is solved and recorded right here, and the false result
    // keeps Bullet from casting against it as well. Only a mesh goes on to Bullet's own triangle
    // cast.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const Body* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      if (!body->Accepts(layerMask, triggers)) return false;
      if (body->dimensions.kind == ColliderKind::Mesh) return true;
      btScalar distance;
      btVector3 normal;
      // A convex shape that already holds the origin is not hit, so a ray can start within a
      // collider and leave it.
      if (!body->Contains(from) && body->Entry(from, direction, length, distance, normal)) {
        // Bullet asks through a const member; the query itself is not const.
        const_cast<RayQuery*>(this)->Found(body, distance / length, normal);
      }
      return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
      // A normal given in the object's space is turned into world space, to match those that
      // `Entry` returns.
      const btVector3 normal = inWorldSpace ? result.m_hitNormalLocal
                                            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      Found(BodyOf(result.m_collisionObject), result.m_hitFraction, normal.length2() > 0 ? normal.normalized() : normal);
      // The fraction bounds the rest of this collider's triangles.
      return result.m_hitFraction;
    }
    virtual void Found(const Body* body, btScalar fraction, const btVector3& normal) = 0;

    btVector3 from, direction;
    btScalar length;
    std::uint32_t layerMask;
    TriggerHits triggers;
  };

  struct NearestRay : RayQuery {
    using RayQuery::RayQuery;
    void Found(const Body* body, btScalar fraction, const btVector3& hitNormal) override {
      // Lowering the closest fraction also shortens what Bullet still has to search. An equal
      // fraction passes, so of two hits at the same distance the one reported later wins.
      if (fraction > m_closestHitFraction) return;
      m_closestHitFraction = fraction;
      m_collisionObject = &body->object;
      normal = hitNormal;
    }
    btVector3 normal{0, 0, 0};
  };

  struct EveryRay : RayQuery {
    using RayQuery::RayQuery;
    struct Hit {
      const Body* body;
      btScalar fraction;
      btVector3 normal;
    };
    // Leaves the closest fraction alone, so that bodies behind this one are still reported. A mesh
    // can report several triangles; the nearest replaces the others, giving one hit per body.
    void Found(const Body* body, btScalar fraction, const btVector3& normal) override {
      m_collisionObject = &body->object;
      auto same = std::find_if(hits.begin(), hits.end(), [&](const Hit& hit) { return hit.body == body; });
      if (same == hits.end()) {
        hits.push_back({body, fraction, normal});
      } else if (fraction < same->fraction) {
        *same = {body, fraction, normal};
      }
    }
    std::vector<Hit> hits;
  };

  /// Hands `onTouch` the bodies that touch `self`; contacts with a positive distance are near misses.
  template <class F>
  struct Touching : btCollisionWorld::ContactResultCallback {
    Touching(const btCollisionObject* self, std::uint32_t layerMask, TriggerHits triggers, F onTouch)
        : self(self), layerMask(layerMask), triggers(triggers), onTouch(std::move(onTouch)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))->Accepts(layerMask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
      if (point.getDistance() > 0) return 0;
      // Bullet may pass the pair in either order, so the other object is found by comparing with
      // `self`.
      const btCollisionObject* other =
          first->getCollisionObject() == self ? second->getCollisionObject() : first->getCollisionObject();
      onTouch(BodyOf(other));
      return 0;
    }
    const btCollisionObject* self;
    std::uint32_t layerMask;
    TriggerHits triggers;
    F onTouch;
  };
};

Physics::Physics() : world_(std::make_unique<World>()) {
  // The callback holds `this`, so the object must stay in place while the engine runs physics
  // steps.
  Engine::Current().AddPhysicsStepWork([this] { RunTriggers(); });
}

Physics::~Physics() {
  for (auto& body : bodies_) {
    if (body->inWorld) world_->world.removeCollisionObject(&body->object);
    // The collider may outlive this world; with the pointer cleared, its own removal becomes a
    // no-op.
    body->collider->physics_ = nullptr;
  }
  bodies_.clear();
}

Physics& Physics::Current() { return Engine::Current().State<Physics>(); }

void Physics::Add(Collider& collider) {
  // Adding it again would give the collider a second body.
  if (collider.physics_) return;
  auto body = std::make_unique<Body>();
  body->collider = &collider;
  body->index = static_cast<std::uint32_t>(bodies_.size());
  // The way back from a Bullet object to its body. It survives growth of `bodies_`, since the
  // vector moves only the owning pointers.
  body->object.setUserPointer(body.get());
  collider.physics_ = this;
  collider.body_ = body->index;
  bodies_.push_back(std::move(body));
  // Makes the shape and puts it in the world at once, if there is one.
  SyncBody(*bodies_.back());
}

void Physics::Remove(Collider& collider) {
  if (collider.physics_ != this) return;
  Body& body = *bodies_[collider.body_];
  if (body.inWorld) world_->world.removeCollisionObject(&body.object);
  const std::uint32_t index = body.index;
  // The last body fills the gap, and both it and its collider learn the new slot: removing slot 1
  // of four moves the former slot 3 there. The order of bodies is therefore not kept.
  if (index + 1 != bodies_.size()) {
    std::swap(bodies_[index], bodies_.back());
    bodies_[index]->index = index;
    bodies_[index]->collider->body_ = index;
  }
  bodies_.pop_back();
  collider.physics_ = nullptr;
  collider.body_ = ~0u;
}

void Physics::Sync() {
  for (auto& body : bodies_) SyncBody(*body);
}

// Brings one body up to date with its collider and tells whether its pose or shape changed. The
// layer and trigger flag are refreshed too, but do not affect the result.
bool Physics::SyncBody(Body& body) {
  const Collider& collider = *body.collider;
  const SceneObject& owner = collider.Owner();
  // Shifting by a negative amount or by 32 and more is undefined, so such a layer gets no bit and
  // matches no mask.
  body.layerBit = owner.layer >= 0 && owner.layer < 32 ? 1u << owner.layer : 0u;
  body.trigger = collider.isTrigger;

  const Vector3 center = CenterOf(collider);
  const WorldPose pose = PoseOf(owner, center);
  const Dimensions dimensions = DimensionsOf(collider, pose.scale);
  // Kept for `ComputePenetration`, which places the shape at poses other than the object's own.
  body.offset = center * pose.scale;
  if (body.built && dimensions == body.dimensions) {
    // A body at rest leaves here and costs no bounds update in Bullet.
    if (pose.center == body.center && pose.rotation == body.rotation) return false;
    body.center = pose.center;
    body.rotation = pose.rotation;
    // Only Bullet gets the normalized rotation; the raw one is stored, so that the comparison
    // above sees the same value next time.
    body.object.setWorldTransform(btTransform(Bt(glm::normalize(pose.rotation)), Bt(pose.center)));
    if (body.inWorld) world_->world.updateSingleAabb(&body.object);
    return true;
  }

  // A new shape: out of the world while it changes.
  if (body.inWorld) world_->world.removeCollisionObject(&body.object);
  body.inWorld = false;
  const Vector3 size = dimensions.size;
  std::unique_ptr<btCollisionShape> shape;
  switch (dimensions.kind) {
    case ColliderKind::Box:
      // Bullet rounds a box's corners by its margin: the default 4 cm would make a corner's penetration come out
      // centimetres short, and with no margin at all its penetration depths are wrong.
      shape = std::make_unique<btBoxShape>(Bt(size));
      shape->setMargin(0.001f);
      break;
    case ColliderKind::Sphere: shape = std::make_unique<btSphereShape>(size.x); break;
    case ColliderKind::Capsule:
      if (size.y <= 0) {
        shape = std::make_unique<btSphereShape>(size.x);
      } else if (dimensions.axis == 0) {
        shape = std::make_unique<btCapsuleShapeX>(size.x, 2 * size.y);
      } else if (dimensions.axis == 1) {
        shape = std::make_unique<btCapsuleShape>(size.x, 2 * size.y);
      } else {
        shape = std::make_unique<btCapsuleShapeZ>(size.x, 2 * size.y);
      }
      break;
    case ColliderKind::Mesh: {
      // A change of scale alone keeps the triangles and their tree, and only the light wrapper
      // below is made anew.
      if (!body.built || body.dimensions.version != dimensions.version || !body.tree) {
        const auto& mesh = static_cast<const MeshCollider&>(collider);
        auto triangles = std::make_unique<btTriangleMesh>();
        const int pointCount = static_cast<int>(mesh.points.size());
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
          const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
          // The public fields can change without a check after enabling, so triples that name no
          // point are left out.
          if (a < 0 || b < 0 || c < 0 || a >= pointCount || b >= pointCount || c >= pointCount) continue;
          triangles->addTriangle(Bt(mesh.points[a]), Bt(mesh.points[b]), Bt(mesh.points[c]), true);
        }
        // Drop the old shape first: it wraps the old tree.
        body.object.setCollisionShape(nullptr);
        body.shape.reset();
        body.tree.reset();
        body.triangles.reset();
        // A mesh with no triangles gets no tree and no shape, and stays out of the world until a
        // rebuild finds some.
        if (triangles->getNumTriangles() > 0) {
          body.tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
          // The tree reads the triangles through a pointer, so the body must own them for as long
          // as the tree.
          body.triangles = std::move(triangles);
        }
      }
      if (body.tree) shape = std::make_unique<btScaledBvhTriangleMeshShape>(body.tree.get(), Bt(size));
      break;
    }
  }
  // The object takes the new shape before the next line frees the old one.
  body.object.setCollisionShape(shape.get());
  body.shape = std::move(shape);
  body.dimensions = dimensions;
  body.built = true;
  body.center = pose.center;
  body.rotation = pose.rotation;
  body.object.setWorldTransform(btTransform(Bt(glm::normalize(pose.rotation)), Bt(pose.center)));
  if (body.shape) {
    world_->world.addCollisionObject(&body.object);
    body.inWorld = true;
  }
  return true;
}

// Checks the ray, makes its direction unit length, syncs the bodies and picks a finite length to
// cast. The sync must precede reading the bounds, because it can change them.
bool Physics::PrepareRay(Vector3 origin, Vector3& direction, float maxDistance, float& distance) {
  const float length = glm::length(direction);
  // Written as negations so that NaN is rejected along with zero and negative values.
  if (!(length > 0) || !(maxDistance > 0)) return false;
  direction /= length;
  Sync();
  // An unbounded ray ends where the world does, which keeps its hit fractions precise.
  btVector3 low, high;
  world_->broadphase.getBroadphaseAabb(low, high);
  // The distance to the centre of the bounds plus half their diagonal covers the whole world, with
  // 1 as slack. An origin 20 from the centre of bounds whose diagonal is 10 gets 20 + 5 + 1 = 26.
  const float reach = (Bt(origin) - (low + high) / 2).length() + (high - low).length() / 2 + 1;
  distance = std::min(maxDistance, reach);
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                      TriggerHits triggers) {
  // Cleared first, so a miss leaves nothing from an earlier cast.
  hit = RaycastHit{};
  float distance;
  if (!PrepareRay(origin, direction, maxDistance, distance)) return false;
  const btVector3 from = Bt(origin), to = Bt(origin + direction * distance);
  World::NearestRay query(from, Bt(direction), distance, layerMask, triggers);
  world_->world.rayTest(from, to, query);
  if (!query.hasHit()) return false;
  const Body* body = World::BodyOf(query.m_collisionObject);
  // Bullet works in fractions of the length cast: 0.25 of a ray of 26 is 6.5.
  hit.distance = query.m_closestHitFraction * distance;
  hit.point = origin + direction * hit.distance;
  hit.normal = Glm(query.normal);
  hit.collider = Ref<Collider>(body->collider);
  hit.object = body->collider->OwnerRef();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                            TriggerHits triggers) {
  std::vector<RaycastHit> hits;
  float distance;
  if (!PrepareRay(origin, direction, maxDistance, distance)) return hits;
  const btVector3 from = Bt(origin), to = Bt(origin + direction * distance);
  World::EveryRay query(from, Bt(direction), distance, layerMask, triggers);
  world_->world.rayTest(from, to, query);
  for (const auto& found : query.hits) {
    RaycastHit& hit = hits.emplace_back();
    hit.distance = found.fraction * distance;
    hit.point = origin + direction * hit.distance;
    hit.normal = Glm(found.normal);
    hit.collider = Ref<Collider>(found.body->collider);
    hit.object = found.body->collider->OwnerRef();
  }
  // Bullet reports bodies in the order its search visits them, not by distance.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask, RaycastHit& hit, TriggerHits triggers) {
  // Equal ends give a zero direction, which `PrepareRay` turns into a miss.
  return Raycast(start, end - start, glm::length(end - start), layerMask, hit, triggers);
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, std::uint32_t layerMask,
                           TriggerHits triggers) {
  btSphereShape sphere(std::abs(radius));
  return Overlap(&sphere, center, Quaternion(1, 0, 0, 0), results, layerMask, triggers);
}

int Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Ref<Collider>> results,
                        std::uint32_t layerMask, TriggerHits triggers) {
  btBoxShape box(Bt(glm::abs(halfExtents)));
  // The same margin that `SyncBody` gives to box colliders.
  box.setMargin(0.001f);
  return Overlap(&box, center, rotation, results, layerMask, triggers);
}

// `shape` must point to a btCollisionShape; it is carried by a temporary object that is not added
// to the world. Returns how many results were written, which stops at the size of the span, so a
// full span may not hold every overlap.
int Physics::Overlap(const void* shape, Vector3 center, Quaternion rotation, std::span<Ref<Collider>> results,
                     std::uint32_t layerMask, TriggerHits triggers) {
  Sync();
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(static_cast<const btCollisionShape*>(shape)));
  probe.setWorldTransform(btTransform(Bt(glm::normalize(rotation)), Bt(center)));
  int count = 0;
  World::Touching query(&probe, layerMask, triggers, [&results, &count](const Body* body) {
    const ObjectId id = body->collider->Id();
    // A contact test reports single contact points, so one body can come back several times.
    for (int i = 0; i < count; ++i) {
      if (results[i].Id() == id) return;
    }
    if (count < static_cast<int>(results.size())) results[count++] = Ref<Collider>(body->collider);
  });
  world_->world.contactTest(&probe, query);
  return count;
}

bool Physics::ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA, const Collider& b, Vector3 positionB,
                                 Quaternion rotationB, Vector3& direction, float& distance) {
  direction = Vector3(0);
  distance = 0;
  // Only a collider that is in this world has a valid slot to look up below.
  if (a.physics_ != this || b.physics_ != this || &a == &b) return false;
  Sync();
  const Body& bodyA = *bodies_[a.body_];
  const Body& bodyB = *bodies_[b.body_];
  if (!bodyA.inWorld || !bodyB.inWorld) return false;

  auto place = [](const Body& body, btCollisionObject& probe, Vector3 position, Quaternion rotation) {
    rotation = glm::normalize(rotation);
    // The probe borrows the live body's shape, so the body itself keeps its pose in the world.
    probe.setCollisionShape(const_cast<btCollisionShape*>(body.object.getCollisionShape()));
    // The offset is already scaled and needs only the given rotation: (1, 0, 0) turned by 90
    // degrees about +y puts the centre one unit along -z from the position.
    probe.setWorldTransform(btTransform(Bt(rotation), Bt(position + rotation * body.offset)));
  };
  btCollisionObject probeA, probeB;
  place(bodyA, probeA, positionA, rotationA);
  place(bodyB, probeB, positionB, rotationB);

  // The deepest contact; its normal on B points towards A, so with A first it is the way out for A.
  struct Deepest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // The depth starts at zero and overlaps have negative distances, so near misses never count
      // and the most negative contact wins.
      if (point.getDistance() < depth) {
        depth = point.getDistance();
        normal = first->getCollisionObject() == probeA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
      }
      return 0;
    }
    const btCollisionObject* probeA = nullptr;
    btScalar depth = 0;
    btVector3 normal{0, 0, 0};
  } deepest;
  deepest.probeA = &probeA;
  world_->world.contactPairTest(&probeA, &probeB, deepest);
  // Shapes that merely touch leave the depth at zero and count as not penetrating.
  if (!(deepest.depth < 0) || deepest.normal.length2() == 0) return false;
  direction = glm::normalize(Glm(deepest.normal));
  distance = -deepest.depth;
  return true;
}

void Physics::RunTriggers() {
  // Asks the colliders themselves, since the flags in the bodies are only as fresh as the last
  // sync.
  const bool anyTrigger = std::any_of(bodies_.begin(), bodies_.end(), [](const auto& body) { return body->collider->isTrigger; });
  if (!anyTrigger) return;
  Sync();
  staying_.clear();
  for (const auto& body : bodies_) {
    if (!body->trigger || !body->inWorld) continue;
    world_->found.clear();
    std::vector<const Body*>& found = world_->found;
    World::Touching query(&body->object, kAllLayers, TriggerHits::Include, [&found](const Body* other) {
      if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
    });
    world_->world.contactTest(&body->object, query);
    for (const Body* other : world_->found) {
      // Two triggers make one pair, found by the first of them.
      if (other->trigger && other->index < body->index) continue;
      // Stored as references, so that a collider destroyed by an earlier listener is noticed when
      // its turn comes.
      staying_.emplace_back(Ref<Collider>(body->collider), Ref<Collider>(other->collider));
    }
  }
  // The calls come after the pass: they may move, enable or destroy colliders.
  auto tell = [this](const Ref<Collider>& to, const Ref<Collider>& about) {
    Collider* self = to.Get();
    if (!self) return;
    // A copy, because a listener may change its object's component list while the loop runs.
    told_.assign(self->Owner().Components().begin(), self->Owner().Components().end());
    for (const Ref<Component>& ref : told_) {
      Component* component = ref.Get();
      auto* listener = dynamic_cast<TriggerListener*>(component);
      // Looked up anew for each component, since the call before may have destroyed it.
      Collider* other = about.Get();
      if (!listener || !other || !component->IsActiveAndEnabled()) continue;
      Guarded(*component, [&] { listener->OnTriggerStay(*other); });
    }
  };
  for (std::size_t i = 0; i < staying_.size(); ++i) {
    const auto [trigger, other] = staying_[i];
    // Both sides hear of the pair, the trigger's object first.
    tell(trigger, other);
    tell(other, trigger);
  }
}

}  // namespace engine
