/*
 * Runs a particle effect on the CPU and turns it into camera-facing quads. Simulate ages and moves
 * what is in particles_, then has Emit add the particles that the elapsed time calls for. LayOut
 * writes the live ones as vertices for one camera, and asks DrawMaterial whether they need
 * sorting. Emission state lies in emitting_, periodTime_ and owed_, which Play resets before the
 * first burst. A particle takes its start, velocity and scale from the object when sent, so later
 * changes to the object leave it alone.
 */
#include "engine/render/particle_emitter.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;  ///< an emitter's GPU mesh holds at most this many sprites
// Floor for the period: with a duration of 0 the loop in Simulate would take steps of 0 seconds
// and never use up its time.
constexpr float kShortestPeriod = 0.02f;
constexpr float kTau = 6.28318531f;

/// The soft round dot of emitters without a texture, made once a run.
struct ParticleDot {
  Ref<Texture> texture;

  // Makes the picture on the first call and whenever the reference no longer yields one. Colour is
  // white throughout and only alpha falls, so a tint shows unchanged: with r the distance from the
  // centre, alpha is 255 at r = 0, 128 at 0.5, and 0 from 1 outward into the corners.
  Texture* Get() {
    if (Texture* made = texture.Get()) return made;
    constexpr int kSize = 32;
    Image dot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        const float r = maths::Clamp01(std::sqrt(dx * dx + dy * dy));
        const auto alpha = static_cast<std::uint32_t>(std::lround((1 - r * r * (3 - 2 * r)) * 255));
        dot.SetPixel(x, y, 0xFFFFFF00u | alpha);
      }
    }
    Texture* made = Engine::Current().objects.Add(std::make_unique<Texture>(), &TypeOf<Texture>());
    made->SetName("Particle Dot");
    made->SetPixels(std::move(dot));
    texture = made;
    return made;
  }
};

// Clamps before narrowing to a byte: 1.2 would otherwise give 306 and wrap to 50.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(maths::Clamp01(value) * 255)); }

}  // namespace

// What LayOut keeps between calls: the mesh with the device and capacity it was made for, and the
// vertex and order arrays, reused to spare an allocation per frame.
struct ParticleEmitter::Gpu {
  RenderDevice* device = nullptr;
  std::shared_ptr<GpuMesh> mesh;
  int capacity = 0;
  std::vector<MeshVertex> vertices;
  std::vector<int> order;
};

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
  type.Base<Component>()
      .Field("playOnEnable", &ParticleEmitter::playOnEnable)
      .Field("loop", &ParticleEmitter::loop)
      .Field("duration", &ParticleEmitter::duration)
      .Field("burst", &ParticleEmitter::burst)
      .Field("rate", &ParticleEmitter::rate)
      .Field("maxParticles", &ParticleEmitter::maxParticles)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("lifetimeVariation", &ParticleEmitter::lifetimeVariation)
      .Field("speed", &ParticleEmitter::speed)
      .Field("speedVariation", &ParticleEmitter::speedVariation)
      .Field("direction", &ParticleEmitter::direction)
      .Field("spread", &ParticleEmitter::spread)
      .Field("radius", &ParticleEmitter::radius)
      .Field("gravity", &ParticleEmitter::gravity)
      .Field("startSize", &ParticleEmitter::startSize)
      .Field("endSize", &ParticleEmitter::endSize)
      .Field("startColor", &ParticleEmitter::startColor)
      .Field("endColor", &ParticleEmitter::endColor)
      .Field("fadeIn", &ParticleEmitter::fadeIn)
      .Field("texture", &ParticleEmitter::texture)
      .Field("blending", &ParticleEmitter::blending)
      .Field("material", &ParticleEmitter::material)
      .Field("seed", &ParticleEmitter::seed)
      .Field("onEmission", &ParticleEmitter::onEmission)
      .Method("Play", &ParticleEmitter::Play)
      .Method("Stop", &ParticleEmitter::Stop)
      .Method("Clear", &ParticleEmitter::Clear);
}

ParticleEmitter::ParticleEmitter() : gpu_(std::make_unique<Gpu>()) {}

// Defined here because unique_ptr can only delete Gpu where the type is complete.
ParticleEmitter::~ParticleEmitter() = default;

// Seeded on waking only, so a second Play carries on the random sequence instead of repeating the
// first.
void ParticleEmitter::OnWake() { random_.seed(static_cast<std::uint32_t>(seed)); }

void ParticleEmitter::OnEnabled() {
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisabled() { Clear(); }

void ParticleEmitter::OnFrame() { Simulate(Engine::Current().time.deltaTime); }

// Live particles stay. The state is set before StartPeriod, so an onEmission listener that calls
// Stop has the last word.
void ParticleEmitter::Play() {
  emitting_ = true;
  periodTime_ = 0;
  owed_ = 0;
  StartPeriod();
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() {
  Stop();
  particles_.clear();
}

// The burst goes first, so listeners already find its particles; they are called even when the
// burst is 0.
void ParticleEmitter::StartPeriod() {
  Emit(burst);
  onEmission.Invoke();
}

void ParticleEmitter::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.age += seconds;
    if (particle.age >= particle.life) {
      // The last particle fills the gap, and i stays put so that this one is aged too. The array
      // therefore keeps no order of age.
      particle = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Uses the scale stored at sending, and changes velocity before position, so this frame's
    // gravity already counts in the move.
    particle.velocity.y -= gravity * particle.scale * seconds;
    particle.position += particle.velocity * seconds;
    ++i;
  }
  // A long frame may span the end of one period and the start of the next.
  const float period = std::max(duration, kShortestPeriod);
  float left = seconds;
  while (emitting_ && left > 0) {
    // Never steps past the period's end. With a period of 1 s, 0.9 s in, a frame of 0.25 s takes
    // 0.1 s, starts the next period, then takes 0.15 s there.
    const float step = std::min(left, period - periodTime_);
    owed_ += std::max(rate, 0.0f) * step;
    // Whole particles are sent and the fraction is carried over: at rate 10 and 0.016 s a frame,
    // owed_ reaches 1.12 on the seventh frame, sends one and keeps 0.12. Without the carry such a
    // rate would send nothing.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    periodTime_ += step;
    left -= step;
    if (periodTime_ < period) continue;
    if (!loop) {
      emitting_ = false;
      break;
    }
    periodTime_ = 0;
    StartPeriod();
  }
}

// A value of 2 with variation 0.25 gives 1.5 to 2.5. It draws a number even when the variation is
// 0, so changing a variation does not shift the later draws.
float ParticleEmitter::Spread(float value, float variation) {
  std::uniform_real_distribution<float> unit(-1, 1);
  return value * (1 + variation * unit(random_));
}

float ParticleEmitter::WorldScale() const {
  const SceneObject& object = Owner();
  return glm::length(object.TransformPoint({1, 0, 0}) - object.Position());
}

void ParticleEmitter::Emit(int count) {
  // Cuts the request to the room left: with maxParticles 100 and 95 alive, 10 become 5. Negative
  // counts end at the check below.
  count = std::min(count, std::clamp(maxParticles, 0, kMostParticles) - static_cast<int>(particles_.size()));
  if (count <= 0) return;
  const SceneObject& object = Owner();
  const Vector3 origin = object.Position();
  const float scale = WorldScale();
  Vector3 axis = object.Rotation() * direction;
  // A zero direction cannot be normalized, so it falls back to straight up.
  axis = glm::length(axis) > 0 ? glm::normalize(axis) : Vector3{0, 1, 0};
  // Two directions across the cone's axis.
  const Vector3 helper = std::abs(axis.y) < 0.99f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
  const Vector3 across = glm::normalize(glm::cross(axis, helper)), other = glm::cross(axis, across);
  // A spread of 30 gives 0.866, so cosines run from there to 1; 180 gives -1, the whole sphere.
  const float lowestCos = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < count; ++i) {
    // Uniform over the cap of the cone: the cosine of the angle to the axis is uniform.
    const float cosine = 1 - unit(random_) * (1 - lowestCos), sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = unit(random_) * kTau;
    const Vector3 heading = axis * cosine + (across * std::cos(turn) + other * std::sin(turn)) * sine;
    Vector3 start = origin;
    if (radius > 0) {
      // Uniform within the ball: a direction on the sphere, and a distance by the cube root.
      const float z = unit(random_) * 2 - 1, around = unit(random_) * kTau, flat = std::sqrt(1 - z * z);
      const Vector3 out{flat * std::cos(around), z, flat * std::sin(around)};
      // Half the radius encloses an eighth of the volume, and cbrt(0.125) is 0.5; without the
      // root, starts would crowd at the centre.
      start += out * (radius * scale * std::cbrt(unit(random_)));
    }
    // The floor keeps life above zero, as LayOut divides by it.
    const float life = std::max(Spread(lifetime, lifetimeVariation), 0.01f);
    particles_.push_back({start, heading * (Spread(speed, speedVariation) * scale), 0, life, scale});
  }
}

Bounds ParticleEmitter::WorldBounds() const {
  Bounds bounds;
  float largest = 0;
  for (const Particle& particle : particles_) {
    bounds.Encapsulate(particle.position);
    largest = std::max(largest, particle.scale);
  }
  // Returns before the padding, so a box without particles stays empty.
  if (bounds.Empty()) return bounds;
  // Half a sprite's diagonal at its largest, whichever way it faces.
  const float reach = std::max(std::abs(startSize), std::abs(endSize)) * largest * 0.71f;
  bounds.min -= Vector3{reach};
  bounds.max += Vector3{reach};
  return bounds;
}

const Material& ParticleEmitter::DrawMaterial() {
  if (const Material* given = material.Get()) return *given;
  if (!ownMaterial_) {
    ownMaterial_ = std::make_unique<Material>();
    ownMaterial_->shader = "Unlit";
    ownMaterial_->SetFloat("_Cull", 0);
  }
  // Mode and texture are written on every call, so changes to the fields show at the next draw.
  // LayOut compares this same "_Mode" with 2 to decide on sorting, also for a given material.
  ownMaterial_->SetFloat("_Mode", blending == ParticleBlending::Alpha ? 2.0f : 3.0f);
  Texture* picture = texture.Get();
  ownMaterial_->SetTexture("_MainTex", picture ? picture : Engine::Current().State<ParticleDot>().Get());
  return *ownMaterial_;
}

// The emitter has one mesh for all cameras, so a layout holds only until the next call.
GpuMesh& ParticleEmitter::LayOut(RenderDevice& device, const Camera& camera, int& indexCount) {
  Gpu& gpu = *gpu_;
  const int capacity = std::clamp(maxParticles, 1, kMostParticles);
  if (gpu.device != &device || !gpu.mesh || gpu.capacity != capacity) {
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(capacity) * 6);
    for (std::uint32_t quad = 0; quad < static_cast<std::uint32_t>(capacity); ++quad) {
      const std::uint32_t first = quad * 4;
      // Two triangles per quad, over corners counted as in kCorners; the second quad gets 4, 7, 6,
      // 4, 6, 5. Indices never change after this, only vertices do.
      for (const std::uint32_t corner : {0u, 3u, 2u, 0u, 2u, 1u}) indices.push_back(first + corner);
    }
    gpu.vertices.assign(static_cast<std::size_t>(capacity) * 4, MeshVertex{});
    gpu.mesh = device.CreateMesh(gpu.vertices, indices);
    gpu.device = &device;
    gpu.capacity = capacity;
  }

  const int count = std::min(static_cast<int>(particles_.size()), capacity);
  const SceneObject& eye = camera.Owner();
  const Quaternion turn = eye.Rotation();
  const Vector3 right = turn * Vector3{1, 0, 0}, up = turn * Vector3{0, 1, 0}, forward = turn * Vector3{0, 0, 1};
  gpu.order.resize(particles_.size());
  std::iota(gpu.order.begin(), gpu.order.end(), 0);
  if (DrawMaterial().GetFloat("_Mode") == 2) {
    // Blended over each other, the farthest go first.
    const Vector3 from = eye.Position();
    std::sort(gpu.order.begin(), gpu.order.end(), [&](int a, int b) {
      return glm::dot(particles_[static_cast<std::size_t>(a)].position - from, forward) >
             glm::dot(particles_[static_cast<std::size_t>(b)].position - from, forward);
    });
  }
  static constexpr Vector2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < count; ++i) {
    const Particle& particle = particles_[static_cast<std::size_t>(gpu.order[static_cast<std::size_t>(i)])];
    // Stays below 1, since Simulate removes a particle once its age reaches its life.
    const float t = particle.age / particle.life;
    const float half = maths::Lerp(startSize, endSize, t) * particle.scale * 0.5f;
    Color color = startColor + (endColor - startColor) * t;
    // With fadeIn 0.2, a particle at t = 0.1 has half its alpha.
    if (fadeIn > 0) color.w *= maths::Clamp01(t / fadeIn);
    const std::uint8_t r = Channel(color.x), g = Channel(color.y), b = Channel(color.z), a = Channel(color.w);
    for (int corner = 0; corner < 4; ++corner) {
      const Vector2 c = kCorners[corner];
      const Vector3 p = particle.position + (right * c.x + up * c.y) * half;
      gpu.vertices[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(corner)] = {
          p.x, p.y, p.z, -forward.x, -forward.y, -forward.z, c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f, r, g, b, a};
    }
  }
  // Vertices past the live quads may be left from earlier frames; the index count keeps them from
  // being drawn.
  device.UpdateMeshVertices(*gpu.mesh, gpu.vertices);
  indexCount = count * 6;
  return *gpu.mesh;
}

}  // namespace engine
