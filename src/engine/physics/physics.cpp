#include "engine/physics/physics.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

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

/// An object's world pose as colliders use it.
struct WorldPose {
  glm::mat4 matrix{1};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1};
};

WorldPose PoseOf(const SceneObject& object) {
  WorldPose pose;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    const glm::mat4 local = glm::translate(glm::mat4(1), at->localPosition) * glm::mat4_cast(at->localRotation) *
                            glm::scale(glm::mat4(1), at->localScale);
    pose.matrix = local * pose.matrix;
    pose.rotation = at->localRotation * pose.rotation;
    pose.scale *= at->localScale;
  }
  pose.rotation = glm::normalize(pose.rotation);
  return pose;
}

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

/// What a shape is built from, scale applied; a change rebuilds it.
struct Dimensions {
  ColliderKind kind = ColliderKind::Box;
  Vector3 size{0};  ///< box: half extents; sphere: (radius); capsule: (radius, half the segment); mesh: scale
  int axis = 1;
  std::uint32_t version = 0;  ///< mesh: the triangles' version
  friend bool operator==(const Dimensions&, const Dimensions&) = default;
};

Dimensions DimensionsOf(const Collider& collider, Vector3 scale, Vector3& center) {
  Dimensions made;
  made.kind = collider.Kind();
  switch (made.kind) {
    case ColliderKind::Box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      made.size = glm::abs(box.size * scale) / 2.0f;
      center = box.center;
      break;
    }
    case ColliderKind::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(collider);
      made.size.x = std::abs(sphere.radius) * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
      center = sphere.center;
      break;
    }
    case ColliderKind::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      made.axis = std::clamp(capsule.direction, 0, 2);
      const int a = (made.axis + 1) % 3, b = (made.axis + 2) % 3;
      const float radius = std::abs(capsule.radius) * MaxAbs(scale[a], scale[b]);
      const float height = std::abs(capsule.height * scale[made.axis]);
      made.size = {radius, std::max(height / 2 - radius, 0.0f), 0};
      center = capsule.center;
      break;
    }
    case ColliderKind::Mesh:
      made.size = scale;
      made.version = static_cast<const MeshCollider&>(collider).TrianglesVersion();
      center = Vector3(0);
      break;
  }
  return made;
}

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

struct Physics::Body {
  Collider* collider = nullptr;
  std::uint32_t index = 0;
  btCollisionObject object;
  std::unique_ptr<btCollisionShape> shape;
  // A mesh's triangles and tree, built once per version; the scaled shape above wraps them.
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
  Dimensions dimensions;
  bool built = false;
  bool inWorld = false;
  Vector3 offset{0};  ///< the collider's centre, scaled, in the object's rotated frame
  std::uint32_t layerBit = 1;
  bool trigger = false;

  /// Whether a convex shape holds the point, surface included.
  bool Contains(const btVector3& world) const {
    if (!inWorld) return false;
    const btVector3 p = object.getWorldTransform().invXform(world);
    const Vector3 size = dimensions.size;
    switch (dimensions.kind) {
      case ColliderKind::Box:
        return std::abs(p.x()) <= size.x && std::abs(p.y()) <= size.y && std::abs(p.z()) <= size.z;
      case ColliderKind::Sphere:
        return p.length2() <= size.x * size.x;
      case ColliderKind::Capsule: {
        btVector3 q = p;
        q[dimensions.axis] -= std::clamp(q[dimensions.axis], -size.y, size.y);
        return q.length2() <= size.x * size.x;
      }
      case ColliderKind::Mesh:
        return false;
    }
    return false;
  }

  bool Accepts(std::uint32_t layerMask, TriggerHits triggers) const {
    return inWorld && (layerBit & layerMask) != 0 && (triggers == TriggerHits::Include || !trigger);
  }
};

struct Physics::World {
  static const Body* BodyOf(const btCollisionObject* object) { return static_cast<const Body*>(object->getUserPointer()); }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  // Queries only: no pairs are kept between steps.
  btNullPairCache pairs;
  btDbvtBroadphase broadphase{&pairs};
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<const Body*> found;  ///< reused by the trigger pass

  struct RayQuery : btCollisionWorld::RayResultCallback {
    RayQuery(const btVector3& from, std::uint32_t layerMask, TriggerHits triggers)
        : from(from), layerMask(layerMask), triggers(triggers) {
      m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const Body* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return body->Accepts(layerMask, triggers) && !body->Contains(from);
    }
    static btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& result, bool inWorldSpace) {
      const btVector3 normal = inWorldSpace ? result.m_hitNormalLocal
                                            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      return normal.length2() > 0 ? normal.normalized() : normal;
    }
    btVector3 from;
    std::uint32_t layerMask;
    TriggerHits triggers;
  };

  struct NearestRay : RayQuery {
    using RayQuery::RayQuery;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
      m_closestHitFraction = result.m_hitFraction;
      m_collisionObject = result.m_collisionObject;
      normal = WorldNormal(result, inWorldSpace);
      return result.m_hitFraction;
    }
    btVector3 normal{0, 0, 0};
  };

  struct EveryRay : RayQuery {
    using RayQuery::RayQuery;
    struct Found {
      const Body* body;
      btScalar fraction;
      btVector3 normal;
    };
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
      const Body* body = BodyOf(result.m_collisionObject);
      m_collisionObject = result.m_collisionObject;
      auto same = std::find_if(hits.begin(), hits.end(), [&](const Found& hit) { return hit.body == body; });
      if (same == hits.end()) {
        hits.push_back({body, result.m_hitFraction, WorldNormal(result, inWorldSpace)});
      } else if (result.m_hitFraction < same->fraction) {
        *same = {body, result.m_hitFraction, WorldNormal(result, inWorldSpace)};
      }
      // The fraction bounds the rest of this collider's triangles; the ray itself goes on to the others.
      return result.m_hitFraction;
    }
    std::vector<Found> hits;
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
  Engine::Current().AddPhysicsStepWork([this] { RunTriggers(); });
}

Physics::~Physics() {
  for (auto& body : bodies_) {
    if (body->inWorld) world_->world.removeCollisionObject(&body->object);
    body->collider->physics_ = nullptr;
  }
  bodies_.clear();
}

Physics& Physics::Current() { return Engine::Current().State<Physics>(); }

void Physics::Add(Collider& collider) {
  if (collider.physics_) return;
  auto body = std::make_unique<Body>();
  body->collider = &collider;
  body->index = static_cast<std::uint32_t>(bodies_.size());
  body->object.setUserPointer(body.get());
  collider.physics_ = this;
  collider.body_ = body->index;
  bodies_.push_back(std::move(body));
  SyncBody(*bodies_.back());
}

void Physics::Remove(Collider& collider) {
  if (collider.physics_ != this) return;
  Body& body = *bodies_[collider.body_];
  if (body.inWorld) world_->world.removeCollisionObject(&body.object);
  const std::uint32_t index = body.index;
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

bool Physics::SyncBody(Body& body) {
  const Collider& collider = *body.collider;
  const SceneObject& owner = collider.Owner();
  body.layerBit = owner.layer >= 0 && owner.layer < 32 ? 1u << owner.layer : 0u;
  body.trigger = collider.isTrigger;

  const WorldPose pose = PoseOf(owner);
  Vector3 center{0};
  const Dimensions dimensions = DimensionsOf(collider, pose.scale, center);
  body.offset = center * pose.scale;
  const btTransform transform(Bt(pose.rotation), Bt(Vector3(pose.matrix * glm::vec4(center, 1))));

  if (body.built && dimensions == body.dimensions) {
    if (transform == body.object.getWorldTransform()) return false;
    body.object.setWorldTransform(transform);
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
      shape = std::make_unique<btBoxShape>(Bt(size));
      break;
    case ColliderKind::Sphere:
      shape = std::make_unique<btSphereShape>(size.x);
      break;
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
      if (!body.built || body.dimensions.version != dimensions.version || !body.tree) {
        const auto& mesh = static_cast<const MeshCollider&>(collider);
        auto triangles = std::make_unique<btTriangleMesh>();
        const int pointCount = static_cast<int>(mesh.points.size());
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
          const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
          if (a < 0 || b < 0 || c < 0 || a >= pointCount || b >= pointCount || c >= pointCount) continue;
          triangles->addTriangle(Bt(mesh.points[a]), Bt(mesh.points[b]), Bt(mesh.points[c]), true);
        }
        // Drop the old shape first: it wraps the old tree.
        body.object.setCollisionShape(nullptr);
        body.shape.reset();
        body.tree.reset();
        body.triangles.reset();
        if (triangles->getNumTriangles() > 0) {
          body.tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
          body.triangles = std::move(triangles);
        }
      }
      if (body.tree) shape = std::make_unique<btScaledBvhTriangleMeshShape>(body.tree.get(), Bt(size));
      break;
    }
  }
  body.object.setCollisionShape(shape.get());
  body.shape = std::move(shape);
  body.dimensions = dimensions;
  body.built = true;
  body.object.setWorldTransform(transform);
  if (body.shape) {
    world_->world.addCollisionObject(&body.object);
    body.inWorld = true;
  }
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                      TriggerHits triggers) {
  hit = RaycastHit{};
  const float length = glm::length(direction);
  if (!(length > 0) || !(maxDistance > 0)) return false;
  direction /= length;
  Sync();
  // An unbounded ray ends where the world does, which keeps its hit fractions precise.
  btVector3 low, high;
  world_->broadphase.getBroadphaseAabb(low, high);
  const float reach = (Bt(origin) - (low + high) / 2).length() + (high - low).length() / 2 + 1;
  const float distance = std::min(maxDistance, reach);
  const btVector3 from = Bt(origin), to = Bt(origin + direction * distance);
  World::NearestRay query(from, layerMask, triggers);
  world_->world.rayTest(from, to, query);
  if (!query.hasHit()) return false;
  const Body* body = World::BodyOf(query.m_collisionObject);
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
  const float length = glm::length(direction);
  if (!(length > 0) || !(maxDistance > 0)) return hits;
  direction /= length;
  Sync();
  btVector3 low, high;
  world_->broadphase.getBroadphaseAabb(low, high);
  const float reach = (Bt(origin) - (low + high) / 2).length() + (high - low).length() / 2 + 1;
  const float distance = std::min(maxDistance, reach);
  const btVector3 from = Bt(origin), to = Bt(origin + direction * distance);
  World::EveryRay query(from, layerMask, triggers);
  world_->world.rayTest(from, to, query);
  for (const auto& found : query.hits) {
    RaycastHit& hit = hits.emplace_back();
    hit.distance = found.fraction * distance;
    hit.point = origin + direction * hit.distance;
    hit.normal = Glm(found.normal);
    hit.collider = Ref<Collider>(found.body->collider);
    hit.object = found.body->collider->OwnerRef();
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask, RaycastHit& hit, TriggerHits triggers) {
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
  return Overlap(&box, center, rotation, results, layerMask, triggers);
}

int Physics::Overlap(const void* shape, Vector3 center, Quaternion rotation, std::span<Ref<Collider>> results,
                     std::uint32_t layerMask, TriggerHits triggers) {
  Sync();
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(static_cast<const btCollisionShape*>(shape)));
  probe.setWorldTransform(btTransform(Bt(glm::normalize(rotation)), Bt(center)));
  int count = 0;
  World::Touching query(&probe, layerMask, triggers, [&results, &count](const Body* body) {
    const ObjectId id = body->collider->Id();
    for (int i = 0; i < count; ++i) {
      if (results[i].Id() == id) return;
    }
    if (count < static_cast<int>(results.size())) results[count++] = Ref<Collider>(body->collider);
  });
  world_->world.contactTest(&probe, query);
  return count;
}

bool Physics::ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA, const Collider& b,
                                 Vector3 positionB, Quaternion rotationB, Vector3& direction, float& distance) {
  direction = Vector3(0);
  distance = 0;
  if (a.physics_ != this || b.physics_ != this || &a == &b) return false;
  Sync();
  const Body& bodyA = *bodies_[a.body_];
  const Body& bodyB = *bodies_[b.body_];
  if (!bodyA.inWorld || !bodyB.inWorld) return false;

  auto place = [](const Body& body, btCollisionObject& probe, Vector3 position, Quaternion rotation) {
    rotation = glm::normalize(rotation);
    probe.setCollisionShape(const_cast<btCollisionShape*>(body.object.getCollisionShape()));
    probe.setWorldTransform(btTransform(Bt(rotation), Bt(position + rotation * body.offset)));
  };
  btCollisionObject probeA, probeB;
  place(bodyA, probeA, positionA, rotationA);
  place(bodyB, probeB, positionB, rotationB);

  // The deepest contact; its normal on B points towards A, so with A first it is the way out for A.
  struct Deepest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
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
  if (!(deepest.depth < 0) || deepest.normal.length2() == 0) return false;
  direction = glm::normalize(Glm(deepest.normal));
  distance = -deepest.depth;
  return true;
}

void Physics::RunTriggers() {
  const bool anyTrigger =
      std::any_of(bodies_.begin(), bodies_.end(), [](const auto& body) { return body->collider->isTrigger; });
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
      staying_.emplace_back(Ref<Collider>(body->collider), Ref<Collider>(other->collider));
    }
  }
  // The calls come after the pass: they may move, enable or destroy colliders.
  auto tell = [](const Ref<Collider>& to, const Ref<Collider>& about) {
    Collider* self = to.Get();
    if (!self) return;
    for (const Ref<Component>& ref : std::vector<Ref<Component>>(self->Owner().Components())) {
      Component* component = ref.Get();
      auto* listener = dynamic_cast<TriggerListener*>(component);
      Collider* other = about.Get();
      if (!listener || !other || !component->IsActiveAndEnabled()) continue;
      Guarded(*component, [&] { listener->OnTriggerStay(*other); });
    }
  };
  for (std::size_t i = 0; i < staying_.size(); ++i) {
    const auto [trigger, other] = staying_[i];
    tell(trigger, other);
    tell(other, trigger);
  }
}

}  // namespace engine
