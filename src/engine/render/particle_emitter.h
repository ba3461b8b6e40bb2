#pragma once
// A particle effect: small sprites that always face the camera, sent out from the emitter's object. Each lives
// `lifetime` seconds, leaves at `speed` within a cone of half-angle `spread` about `direction`, from a point
// within `radius` of the object, is pulled down by `gravity` (negative: it rises), and goes from `startSize` and
// `startColor` to `endSize` and `endColor` over its life, easing in from transparent over the first `fadeIn` of it.
//
// Emission runs in periods of `duration` seconds: `burst` particles at the start of each and `rate` a second
// through it. `loop` starts the next period as one ends; otherwise the emitter stops, and what it sent plays
// out. `onEmission` is called at the start of every period. Particles live in the world, so an emitter that
// moves leaves them behind. Sizes, speeds, the radius and gravity are in the object's units: they follow its world
// scale, so a board shrunk by the tracking origin keeps its effects in proportion.
//
// Drawing: every camera that sees its layer draws all of its particles in one call, among the transparent meshes
// (farthest first), with no depth write and both faces. `material` gives the shader, texture, blending and
// stencil when set (a material for the camp behind a door); otherwise it is drawn unlit with `texture` (null: a
// soft round dot) blended by `blending`. Random draws come from its own source, seeded by `seed` when it wakes,
// so a run plays the same twice.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/content/serializer.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class GpuMesh;
class RenderDevice;
template <class T>
class TypeBuilder;

enum class ParticleBlending { Alpha = 0, Additive = 1 };
constexpr std::array<EnumName, 2> EnumNames(ParticleBlending) { return {{{"Alpha", 0}, {"Additive", 1}}}; }

class ParticleEmitter : public Component {
 public:
  static void Describe(TypeBuilder<ParticleEmitter>& type);

  ParticleEmitter();
  ~ParticleEmitter() override;

  bool playOnEnable = true;  ///< starts a period each time it is enabled
  bool loop = true;
  float duration = 1;           ///< seconds of one emission period
  int burst = 0;                ///< particles at the start of each period
  float rate = 10;              ///< particles a second through a period
  int maxParticles = 100;       ///< alive at once; emission beyond it is dropped
  float lifetime = 1;           ///< seconds
  float lifetimeVariation = 0;  ///< each particle's lifetime is up to this fraction shorter or longer
  float speed = 1;              ///< units a second
  float speedVariation = 0;     ///< fraction, as for the lifetime
  Vector3 direction{0, 1, 0};   ///< in the object's space
  float spread = 30;            ///< half-angle of the cone in degrees; 180 sends them every way
  float radius = 0;             ///< particles start within this distance of the object
  float gravity = 0;            ///< units a second squared, downward in the world
  float startSize = 0.1f;       ///< width of a sprite
  float endSize = 0.1f;
  Color startColor{1};
  Color endColor{1, 1, 1, 0};
  float fadeIn = 0;  ///< the share of a life over which it eases in from transparent (0 to 1)
  Ref<Texture> texture;
  ParticleBlending blending = ParticleBlending::Additive;
  Ref<Material> material;  ///< when set, draws with it instead of `texture` and `blending`
  int seed = 0;
  CallbackList<> onEmission;  ///< at the start of every emission period

  /// Starts an emission period now (its burst comes at once), whether or not one is running.
  void Play();
  /// Ends emission; the particles already sent live out their lives.
  void Stop();
  /// Stops and removes every particle at once.
  void Clear();
  /// Within an emission period.
  bool IsEmitting() const { return emitting_; }
  /// Emitting, or particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// The length of one emission period, in seconds.
  float Duration() const { return duration; }
  /// Moves the effect on by `seconds`: ages, moves and sends particles, and starts or ends periods. Called every frame.
  void Simulate(float seconds);

  /// The box around its live particles in the world; empty with none.
  Bounds WorldBounds() const;
  /// The material it draws with: `material`, else its own made from `texture` and `blending`.
  const Material& DrawMaterial();
  /// Lays its particles out facing `camera` into its GPU mesh on `device`, farthest first when alpha blended, and
  /// returns that mesh with the number of indices to draw.
  GpuMesh& LayOut(RenderDevice& device, const Camera& camera, int& indexCount);

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float life;
    float scale;  ///< the object's world scale when it was sent
  };

  void StartPeriod();
  void Emit(int count);
  float Spread(float value, float variation);
  /// The world scale of the object along its x axis.
  float WorldScale() const;

  std::vector<Particle> particles_;
  std::mt19937 random_;
  bool emitting_ = false;
  float periodTime_ = 0;  ///< seconds into the current period
  float owed_ = 0;        ///< particles of `rate` due but not yet sent

  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<Material> ownMaterial_;
};

}  // namespace engine
