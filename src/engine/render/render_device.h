#pragma once
// What the engine asks of the graphics hardware, and nothing more: textures, render targets, clears, batches of
// textured quads and read-back. The one implementation is OpenGL ES 3 (gles_device.h); a port brings its own.
//
// A device lives as long as its context. GPU objects are shared handles: one that outlives its device is
// simply released with nothing freed, so that assets may die after the window.

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/maths.h"
#include "engine/render/image.h"

namespace engine {

class Material;

/// A texture in GPU memory. Rows are uploaded from the bottom, so that texture coordinate (0, 0) is the
/// picture's bottom-left corner, as for render targets.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
  int Width() const { return width_; }
  int Height() const { return height_; }

 protected:
  int width_ = 0;
  int height_ = 0;
};

/// A framebuffer with a colour texture (drawable as any other texture) and, when asked for, a depth buffer
/// with 8 bits of stencil.
class GpuTarget {
 public:
  virtual ~GpuTarget() = default;
  virtual GpuTexture& Color() = 0;
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasDepth() const { return depth_; }

 protected:
  int width_ = 0;
  int height_ = 0;
  bool depth_ = false;
};

/// What a texture shows outside coordinates 0 to 1.
enum class TextureWrap { Clamp = 0, Repeat = 1, Mirror = 2 };

enum class BlendMode {
  Opaque,    ///< replaces what is there
  Alpha,     ///< straight alpha over what is there
  Additive,  ///< adds colour times alpha
};

/// One corner of a quad: a position in the units of the batch's projection (pixels for the canvas), a
/// texture coordinate and a tint in 8-bit RGBA.
struct QuadVertex {
  float x, y;
  float u, v;
  std::uint8_t r, g, b, a;
};
static_assert(sizeof(QuadVertex) == 20);

/// One vertex of a mesh: position, normal, texture coordinate ((0, 0) the texture's bottom left) and colour.
struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
  float u, v;
  std::uint8_t r, g, b, a;
};
static_assert(sizeof(MeshVertex) == 36);

/// What moves one vertex of a skinned mesh: up to four bones, by index into its renderer's bones, with weights
/// that add up to 1 (unused ones 0).
struct SkinVertex {
  std::uint16_t bones[4];
  float weights[4];
};
static_assert(sizeof(SkinVertex) == 24);

/// Vertices and 32-bit indices in GPU memory, triangles wound clockwise as seen from their front.
class GpuMesh {
 public:
  virtual ~GpuMesh() = default;
};

/// Comparisons of the stencil test, by the numbers that materials give as "_StencilComp".
enum class StencilCompare { Disabled = 0, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
/// What a drawn pixel does to the stencil, by the numbers of "_StencilOp".
enum class StencilOp { Keep = 0, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap, DecrementWrap };
enum class CullMode { Off = 0, Front = 1, Back = 2 };

/// How a mesh is drawn, beyond its shader: blending, depth, faces, colour and stencil writes.
struct MeshDrawState {
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;
  bool colorWrite = true;
  StencilCompare stencilCompare = StencilCompare::Disabled;
  StencilOp stencilPass = StencilOp::Keep;
  int stencilReference = 0;
  int stencilReadMask = 255;
  int stencilWriteMask = 255;

  // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison compares its result with a literal 0 of its own
  friend auto operator<=>(const MeshDrawState&, const MeshDrawState&) = default;
};

/// Counted since the last ResetStats, so that tests and the frame-time readout see what a frame cost.
struct RenderStats {
  int drawCalls = 0;
  int quads = 0;
  int clears = 0;
  int meshes = 0;     ///< mesh renderers drawn
  int culled = 0;     ///< mesh renderers outside their camera's view
  int triangles = 0;  ///< of meshes
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// `image` rows from the top, as decoded. `smooth` picks linear filtering, otherwise nearest.
  virtual std::shared_ptr<GpuTexture> CreateTexture(const Image& image, bool smooth, TextureWrap wrap = TextureWrap::Clamp) = 0;
  virtual std::shared_ptr<GpuTarget> CreateTarget(int width, int height, bool depth) = 0;

  /// Draws into `target` (null: the window's own framebuffer of `width` x `height` pixels), over the given
  /// rectangle of it in pixels from the bottom left; a zero-sized rectangle means all of it.
  virtual void BindTarget(GpuTarget* target, int x = 0, int y = 0, int width = 0, int height = 0) = 0;
  /// The size of the window's own framebuffer, which only the window knows.
  virtual void SetDefaultTargetSize(int width, int height) = 0;
  /// Clears the bound rectangle: its colour when `color` is given, its depth and stencil when `depth` is true.
  virtual void Clear(const Color* color, bool depth) = 0;

  /// Draws quads of four vertices each (bottom-left, bottom-right, top-right, top-left) in one call, with
  /// `projection` taking their positions to the bound rectangle. Null `texture` is plain white; null
  /// `material` is the built-in sprite shader.
  virtual void DrawQuads(const glm::mat4& projection, std::span<const QuadVertex> vertices, GpuTexture* texture,
                         const Material* material, BlendMode blend) = 0;

  /// `skin` is empty, or one entry a vertex for a mesh drawn with bones.
  virtual std::shared_ptr<GpuMesh> CreateMesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                                              std::span<const SkinVertex> skin = {}) = 0;
  /// Replaces the vertices of a mesh made by CreateMesh, as many as it was made with (blend shapes change them).
  virtual void UpdateMeshVertices(GpuMesh& mesh, std::span<const MeshVertex> vertices) = 0;
  /// Draws `count` indices of `mesh` from `first` with the material's shader (null: the built-in "Lit"),
  /// `model` taking its positions to the world and `viewProjection` the world to the bound rectangle.
  /// With `bones` (for a mesh made with a skin) each vertex is moved by its bones' matrices, which take it to the
  /// world themselves: `model` is then only used for the winding of its faces. Bones past MaxSkinBones are not
  /// sent; vertices that name them follow the last one sent.
  virtual void DrawMesh(GpuMesh& mesh, int first, int count, const glm::mat4& model, const glm::mat4& viewProjection,
                        const Material* material, const MeshDrawState& state, std::span<const glm::mat4> bones = {}) = 0;
  /// Builds the program that DrawMesh uses for `material` (with bones when `skinned`) and makes the driver build
  /// its code for that program in `state`, so that the first draw waits for neither. Draws nothing that shows: the
  /// bound target, its rectangle and the stats stay as they were.
  virtual void PrepareMeshDraw(const Material* material, const MeshDrawState& state, bool skinned) = 0;
  /// Fills the bound rectangle with a shader of the mesh kind behind everything (a sky): no depth test or write.
  /// `inverseViewProjection` takes its clip-space corners back to directions in the world.
  virtual void DrawBackground(const Material& material, const glm::mat4& inverseViewProjection) = 0;

  /// The pixels of a target, rows from the top.
  virtual Image ReadPixels(GpuTarget& target) = 0;
  /// Waits for drawing to finish (for timings).
  virtual void Finish() = 0;

  /// The largest number of quads that DrawQuads takes in one call.
  virtual int MaxQuadsPerCall() const = 0;
  /// The most bones a skinned draw takes, 64 or more: what the vertex stage's uniforms hold.
  virtual int MaxSkinBones() const = 0;

  /// The GL version and renderer names, for the log.
  virtual std::string Description() const = 0;

  RenderStats& Stats() { return stats_; }
  void ResetStats() { stats_ = {}; }

 protected:
  RenderStats stats_;
};

}  // namespace engine
