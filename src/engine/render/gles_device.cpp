/*
 * Draws quads, meshes and full-screen backgrounds through OpenGL ES 3 and makes the textures,
 * targets and meshes they use. A draw asks ProgramFor for the shader linked with its vertex stage,
 * built on first use and cached, then sets the engine's own uniforms, lets SetProperties fill the
 * shader's from the material and the globals, sets the blend, depth and cull state, and issues the
 * call. The device remembers the bound framebuffer and viewport, so that work done in between can
 * put them back, and leaves the quad vertex array bound between calls. Resources hold a weak flag
 * of the device and so may outlive it.
 */
#include "engine/render/gles_device.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/asset_database.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace engine {
namespace {

/// A byte offset into the bound buffer, in the pointer that GL takes it as.
const void* BufferOffset(std::size_t bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL passes offsets into buffers as pointers
  return reinterpret_cast<const void*>(bytes);
}

// Every quad shader shares the vertex stage; materials differ in their fragment stage only.
constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Also the shader of quads without a material, and the one that DrawQuads falls back to when a
// material's shader cannot be built.
constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color; }
)";

// Copies the texture as it is, alpha included: the colour in the quad's vertices has no effect.
constexpr const char* kBlitFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv); }
)";

// Meshes share one vertex stage too. Their normals reach the fragment stage in world space.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPosition = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * world;
}
)";

// Skinned meshes move each vertex by up to four bones, whose matrices take it straight to the world. A bone is
// three rows of an affine matrix, so that more of them fit the vertex stage's uniforms; the count is put in
// front of this source when it is compiled.
constexpr const char* kSkinnedMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in uvec4 a_bones;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_viewProjection;
uniform int u_boneCount;
uniform vec4 u_bones[MAX_BONES * 3];
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 position = vec4(a_position, 1.0);
  vec3 world = vec3(0.0);
  vec3 normal = vec3(0.0);
  for (int k = 0; k < 4; ++k) {
    float weight = a_weights[k];
    if (weight == 0.0) continue;
    int at = min(int(a_bones[k]), u_boneCount - 1) * 3;
    vec4 x = u_bones[at], y = u_bones[at + 1], z = u_bones[at + 2];
    world += weight * vec3(dot(x, position), dot(y, position), dot(z, position));
    normal += weight * vec3(dot(x.xyz, a_normal), dot(y.xyz, a_normal), dot(z.xyz, a_normal));
  }
  v_worldPosition = world;
  v_normal = normal;
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// One triangle that covers the whole rectangle; each pixel learns the world direction it looks along.
constexpr const char* kBackgroundVertex = R"(#version 300 es
uniform mat4 u_inverseViewProjection;
out vec3 v_direction;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = u_inverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = u_inverseViewProjection * vec4(corner, -1.0, 1.0);
  v_direction = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The picture-book lighting: a wrapped diffuse term, so that the dark side of a shape is never black and its
// terminator is soft, over an ambient that blends from the ground's colour below to the sky's above.
// A body mask hides the skin under a garment: where its red is below one half nothing is drawn. Without one
// the white default hides nothing, and the white default of the stamp texture changes nothing either.
// The global "_switchNight" (0 day to 1 night) turns the light into the scene's moonlight and night ambient.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform sampler2D _Stamptextures;
uniform sampler2D _BodyMask;
uniform vec4 _Color;
uniform float _Cutoff;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientSky;
uniform vec4 _AmbientGround;
uniform vec4 _FogColor;
uniform float _FogDensity;
uniform vec4 _CameraPosition;
uniform vec4 _MoonColor;
uniform vec4 _NightAmbient;
uniform float _switchNight;
out vec4 fragColor;
void main() {
  if (texture(_BodyMask, v_uv).r < 0.5) discard;
  vec4 base = texture(_MainTex, v_uv) * texture(_Stamptextures, v_uv) * v_color * _Color;
  if (base.a < _Cutoff) discard;
  vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
  float diffuse = max(dot(normal, -normalize(_LightDirection.xyz)) * 0.7 + 0.3, 0.0);
  vec3 ambient = mix(_AmbientGround.rgb, _AmbientSky.rgb, normal.y * 0.5 + 0.5);
  vec3 lit = base.rgb * (ambient + _LightColor.rgb * diffuse);
  vec3 moonlit = base.rgb * (_NightAmbient.rgb + _MoonColor.rgb * diffuse);
  lit = mix(lit, moonlit, clamp(_switchNight, 0.0, 1.0));
  float fog = 1.0 - exp(-_FogDensity * distance(v_worldPosition, _CameraPosition.xyz));
  vec3 fogColor = mix(_FogColor.rgb, vec3(0.1, 0.14, 0.3), clamp(_switchNight, 0.0, 1.0));
  fragColor = vec4(mix(lit, fogColor, fog), base.a);
}
)";

// Plain colour times texture and vertex colour, no light: markers, masks, glowing things.
constexpr const char* kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;
out vec4 fragColor;
void main() {
  vec4 base = texture(_MainTex, v_uv) * v_color * _Color;
  if (base.a < _Cutoff) discard;
  fragColor = base;
}
)";

// A soft dark ellipse over a unit quad, densest in its middle.
constexpr const char* kBlobFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  float fade = 1.0 - smoothstep(0.0, 1.0, length(v_uv * 2.0 - 1.0));
  fragColor = vec4(_Color.rgb, _Color.a * fade * fade);
}
)";

// A gradient by elevation: horizon to top above, horizon to bottom below, eased so that the horizon band is broad.
// With the global "_switchNight" toward 1 it becomes a night sky of deep blues.
constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 v_direction;
uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _SkyBottom;
uniform float _switchNight;
out vec4 fragColor;
void main() {
  float y = normalize(v_direction).y;
  float night = clamp(_switchNight, 0.0, 1.0);
  vec3 top = mix(_SkyTop.rgb, vec3(0.04, 0.07, 0.2), night);
  vec3 horizon = mix(_SkyHorizon.rgb, vec3(0.2, 0.25, 0.48), night);
  vec3 bottom = mix(_SkyBottom.rgb, vec3(0.1, 0.12, 0.24), night);
  vec3 color = y >= 0.0 ? mix(horizon, top, pow(y, 0.6)) : mix(horizon, bottom, pow(-y, 0.5));
  fragColor = vec4(color, 1.0);
}
)";

// 16384 quads use every 16-bit index.
constexpr int kMaxQuads = 16384;

// Owns one GL texture name. The constructor only reserves the name; CreateTexture and CreateTarget
// give it storage and sampling afterwards.
class GlesTexture final : public GpuTexture {
 public:
  GlesTexture(std::weak_ptr<bool> alive, int width, int height) : alive_(std::move(alive)) {
    width_ = width;
    height_ = height;
    glGenTextures(1, &id);
  }
  ~GlesTexture() override {
    // After the device (and its context) is gone there is nothing left to free.
    if (!alive_.expired()) glDeleteTextures(1, &id);
  }
  GLuint id = 0;

 private:
  std::weak_ptr<bool> alive_;
};

class GlesTarget final : public GpuTarget {
 public:
  // Members are initialised in the order they are declared, color before alive_, so the flag is
  // copied for the texture before it is moved from.
  GlesTarget(std::weak_ptr<bool> alive, int width, int height, bool depth)
      : color(alive, width, height), alive_(std::move(alive)) {
    width_ = width;
    height_ = height;
    depth_ = depth;
  }
  // Frees the framebuffer and the depth buffer only; the colour texture is a member and deletes
  // itself after this body, by the same flag.
  ~GlesTarget() override {
    if (alive_.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
  }
  GpuTexture& Color() override { return color; }

  GlesTexture color;
  GLuint framebuffer = 0;
  // 0 when the target was made without depth.
  GLuint depthBuffer = 0;

 private:
  std::weak_ptr<bool> alive_;
};

// Owns the buffers of one mesh and the vertex array that records how they are read. A skinBuffer
// of 0 marks a mesh without bones, which DrawMesh draws by its model matrix even when it is given
// bones.
class GlesMesh final : public GpuMesh {
 public:
  explicit GlesMesh(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  ~GlesMesh() override {
    if (alive_.expired()) return;
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    if (skinBuffer) glDeleteBuffers(1, &skinBuffer);
    glDeleteVertexArrays(1, &vertexArray);
  }
  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, skinBuffer = 0;
  // The size of the vertex buffer's store in vertices; UpdateMeshVertices writes no further than
  // this.
  std::size_t vertexCount = 0;

 private:
  std::weak_ptr<bool> alive_;
};

/// Which vertex stage a program's fragment stage is linked with.
enum class Stage { Quad, Mesh, Background, SkinnedMesh };

struct Uniform {
  GLint location;
  GLenum type;
};

// An id of 0 records a shader that could not be built, so that it is not tried again at each draw.
// A location of -1 means that the shader has no such uniform, and GL ignores a value sent there.
struct Program {
  GLuint id = 0;
  GLint projection = -1;
  GLint model = -1, viewProjection = -1, normalMatrix = -1, inverseViewProjection = -1;
  GLint bones = -1, boneCount = -1;
  std::map<std::string, Uniform, std::less<>> uniforms;  ///< the shader's own, by name
};

// Returns 0 on failure, with the driver's log in `error`, cut to what fits the buffer; the failed
// shader is deleted here. On success the caller owns the shader.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

class GlesDevice final : public RenderDevice {
 public:
  // Needs a current context, since it makes GL objects at once. The attribute layout and index
  // buffer set up here serve every quad draw, so DrawQuads only has to replace the vertices.
  GlesDevice() {
    glGenVertexArrays(1, &emptyArray_);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(2);
    // Colours are stored as bytes and normalised on the way in: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, r)));
    std::vector<GLushort> indices(static_cast<std::size_t>(kMaxQuads) * 6);
    for (int quad = 0; quad < kMaxQuads; ++quad) {
      // The last quad starts at 16383 * 4 = 65532 and ends at 65535, the largest value a GLushort
      // holds; a higher kMaxQuads would wrap round here.
      const auto first = static_cast<GLushort>(quad * 4);
      // Two triangles that share the diagonal from the first corner to the third: quad 1 gets 4,
      // 5, 6 and 4, 6, 7. Callers must therefore give the corners in order round the quad.
      const GLushort corners[6] = {first, static_cast<GLushort>(first + 1), static_cast<GLushort>(first + 2),
                                   first, static_cast<GLushort>(first + 2), static_cast<GLushort>(first + 3)};
      std::copy(std::begin(corners), std::end(corners), indices.begin() + quad * 6);
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);  // kept in the vertex array's state
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    Image white(1, 1);
    white.SetPixel(0, 0, 0xFFFFFFFF);
    // Bound by SetProperties for a sampler that has no texture. White leaves a product unchanged,
    // so shaders can multiply by a texture that is not there.
    white_ = CreateTexture(white, false, TextureWrap::Clamp);

    // Every OpenGL ES 3 vertex stage has at least 256 vectors: a dozen for the rest, three a bone.
    GLint vectors = 256;
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_VECTORS, &vectors);
    // The minimum of 256 vectors gives (256 - 16) / 3 = 80 bones; 1024 would give 336, held to
    // 255. The same number sizes the shader's array and limits what DrawMesh sends.
    maxSkinBones_ = std::clamp((vectors - 16) / 3, 64, 255);
    // GLSL wants the version directive before anything else, which is why kSkinnedMeshVertex has
    // none and both lines are put in front of it here.
    skinnedVertex_ = "#version 300 es\n#define MAX_BONES " + std::to_string(maxSkinBones_) + "\n" + kSkinnedMeshVertex;
    boneRows_.reserve(static_cast<std::size_t>(maxSkinBones_) * 3);
  }

  ~GlesDevice() override {
    // Must come before the members are destroyed: white_ and the scratch objects go after this
    // body, and with the flag gone they make no GL calls, just like resources that callers still
    // hold.
    alive_.reset();
    for (auto& [name, program] : programs_) {
      if (program.id) glDeleteProgram(program.id);
    }
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteVertexArrays(1, &emptyArray_);
  }

  // An empty image becomes one white texel, so that the result can still be bound and sampled. The
  // texture is left bound to the active unit.
  std::shared_ptr<GpuTexture> CreateTexture(const Image& image, bool smooth, TextureWrap wrap) override {
    auto texture = std::make_shared<GlesTexture>(alive_, std::max(image.width, 1), std::max(image.height, 1));
    glBindTexture(GL_TEXTURE_2D, texture->id);
    if (image.Empty()) {
      const std::uint8_t white[4] = {255, 255, 255, 255};
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
      // GL's first row is the bottom one.
      std::vector<std::uint8_t> flipped(image.rgba.size());
      // Bytes per row at four a pixel. In an image 2 wide and 3 high a row is 8 bytes, and row 0
      // is copied to offset 16, the last row of the flipped copy.
      const std::size_t row = static_cast<std::size_t>(image.width) * 4;
      for (int y = 0; y < image.height; ++y) {
        std::memcpy(&flipped[row * (image.height - 1 - y)], &image.rgba[row * y], row);
      }
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    }
    // Works on whatever texture is bound, so it has to follow the bind above.
    SetSampling(smooth, wrap);
    return texture;
  }

  // Sizes below 1 are raised to 1. The contents are undefined until the target is cleared or drawn
  // over. An incomplete framebuffer is logged, but the target is returned all the same.
  std::shared_ptr<GpuTarget> CreateTarget(int width, int height, bool depth) override {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto target = std::make_shared<GlesTarget>(alive_, width, height, depth);
    glBindTexture(GL_TEXTURE_2D, target->color.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(true);
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->color.id, 0);
    if (depth) {
      glGenRenderbuffers(1, &target->depthBuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, target->depthBuffer);
      // Depth and stencil share one buffer, so a target with depth can also take stencil tests,
      // and one without has neither.
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->depthBuffer);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) Log::Error("render target {}x{} is incomplete (status {:#x})", width, height, status);
    // Attaching needed the new framebuffer bound; the one in use is put back, so that a target
    // made between two draws does not redirect the second.
    glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer_);
    return target;
  }

  // A null target means framebuffer 0, the context's own. A width or height of zero or less
  // selects the whole target and drops x and y: (10, 10, 0, 0) on a 64 by 64 target gives the
  // rectangle 0, 0, 64, 64.
  void BindTarget(GpuTarget* target, int x, int y, int width, int height) override {
    auto* gles = static_cast<GlesTarget*>(target);
    boundFramebuffer_ = gles ? gles->framebuffer : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer_);
    if (width <= 0 || height <= 0) {
      x = y = 0;
      width = gles ? gles->Width() : defaultWidth_;
      height = gles ? gles->Height() : defaultHeight_;
    }
    // Remembered because Clear needs the rectangle for its scissor, and PrepareMeshDraw puts it
    // back after its own draw.
    viewport_[0] = x;
    viewport_[1] = y;
    viewport_[2] = width;
    viewport_[3] = height;
    glViewport(x, y, width, height);
  }

  // Does not touch the viewport in force: the size is used the next time BindTarget gets a null
  // target and no rectangle.
  void SetDefaultTargetSize(int width, int height) override {
    defaultWidth_ = width;
    defaultHeight_ = height;
  }

  void Clear(const Color* color, bool depth) override {
    if (!color && !depth) return;
    // Only the bound rectangle is cleared: a camera with a viewport leaves the rest alone.
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor, so the rectangle has to be given again
    // here. The test is switched off afterwards, or later draws would be cut by it too.
    glScissor(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    GLbitfield mask = 0;
    if (color) {
      // Clearing obeys the write masks, and an earlier mesh draw may have left colour, depth or
      // stencil writes off, so each mask is opened before its buffer is cleared.
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glClearColor((*color)[0], (*color)[1], (*color)[2], (*color)[3]);
      mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
      glDepthMask(GL_TRUE);
      glClearDepthf(1.0f);
      glStencilMask(0xFF);
      glClearStencil(0);
      mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
    ++stats_.clears;
  }

  void DrawQuads(const glm::mat4& projection, std::span<const QuadVertex> vertices, GpuTexture* texture, const Material* material,
                 BlendMode blend) override {
    // Four vertices make a quad and a remainder is ignored: 10 vertices draw 2 quads.
    const std::size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    // Without a material, or when its shader cannot be built, the quads are drawn with Sprite, so
    // that a broken shader still shows something.
    const Program* program = ProgramFor(material ? material->shader : std::string("Sprite"), Stage::Quad);
    if (!program) program = ProgramFor("Sprite", Stage::Quad);
    glUseProgram(program->id);
    glUniformMatrix4fv(program->projection, 1, GL_FALSE, glm::value_ptr(projection));
    SetProperties(*program, texture, material);
    SetBlend(blend);
    // Mesh draws leave their own depth, cull, stencil and mask settings behind, so all are set
    // again here. With the depth test off nothing is written to the depth buffer either, and quads
    // simply cover one another in the order they are given.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array's state, so it is bound for the
    // upload below; the index buffer comes with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The 16-bit indices reach one batch at a time: 20000 quads go as 16384 and then 3616, in two
    // draw calls. Each batch is uploaded to the start of the buffer, so the same indices serve it
    // from 0.
    for (std::size_t first = 0; first < quads; first += kMaxQuads) {
      const std::size_t count = std::min<std::size_t>(kMaxQuads, quads - first);
      const auto bytes = static_cast<GLsizeiptr>(count * 4 * sizeof(QuadVertex));
      // A fresh store each call, so that the driver need not wait for the previous draw to finish with it.
      glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data() + first * 4, GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
      ++stats_.drawCalls;
    }
    stats_.quads += static_cast<int>(quads);
  }

  // Builds a vertex array that holds the whole layout, so that DrawMesh has only one object to
  // bind. The data is copied into GL's buffers, and the spans need not outlive the call.
  std::shared_ptr<GpuMesh> CreateMesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                                      std::span<const SkinVertex> skin) override {
    auto mesh = std::make_shared<GlesMesh>(alive_);
    mesh->vertexCount = vertices.size();
    glGenVertexArrays(1, &mesh->vertexArray);
    glBindVertexArray(mesh->vertexArray);
    glGenBuffers(1, &mesh->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalized, std::size_t offset) {
      glEnableVertexAttribArray(index);
      // The pointer call records the array buffer bound at that moment, so the four attributes
      // below must be set before the skin buffer is bound.
      glVertexAttribPointer(index, size, type, normalized, sizeof(MeshVertex), BufferOffset(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, px));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, nx));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, u));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, r));
    // Skin data counts only when there is one entry per vertex; with any other number the mesh is
    // made unskinned.
    if (!skin.empty() && skin.size() == vertices.size()) {
      glGenBuffers(1, &mesh->skinBuffer);
      glBindBuffer(GL_ARRAY_BUFFER, mesh->skinBuffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size_bytes()), skin.data(), GL_STATIC_DRAW);
      glEnableVertexAttribArray(4);
      glVertexAttribIPointer(4, 4, GL_UNSIGNED_SHORT, sizeof(SkinVertex), BufferOffset(offsetof(SkinVertex, bones)));
      glEnableVertexAttribArray(5);
      glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(SkinVertex), BufferOffset(offsetof(SkinVertex, weights)));
    }
    glGenBuffers(1, &mesh->indexBuffer);
    // Bound while the mesh's vertex array is, because that array records the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
    // Back to the quad array, so that a later index buffer binding cannot change this mesh.
    glBindVertexArray(vertexArray_);
    return mesh;
  }

  // A software driver builds the code of a program for each draw state (blending, depth, stencil, the bound
  // textures' kinds) at the first draw in it. One triangle drawn now into a small target of the canvas's kind
  // builds it ahead; each material is drawn so once a state.
  void PrepareMeshDraw(const Material* material, const MeshDrawState& state, bool skinned) override {
    // The insertion doubles as the test: a material, state and skinning drawn here before are
    // found in the set, and nothing more is done.
    if (!preparedDraws_.insert({material, state, skinned}).second) return;
    if (!scratchTarget_) {
      scratchTarget_ = CreateTarget(4, 4, true);
      // One clockwise triangle over the whole target, at the middle of the depth range, on one bone.
      const MeshVertex corners[3] = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
      const std::uint32_t indices[3] = {0, 1, 2};
      // Bone 0 with weight 1 and the other three at 0, so that the one identity matrix passed
      // below leaves the corners where they are.
      const SkinVertex skin[3] = {{{0}, {1}}, {{0}, {1}}, {{0}, {1}}};
      scratchMesh_ = CreateMesh(corners, indices, {});
      scratchSkinnedMesh_ = CreateMesh(corners, indices, skin);
    }
    // The framebuffer, viewport and counts are saved and put back at the end, so that this can run
    // in the middle of a frame without moving later draws or showing in the statistics.
    const GLuint framebuffer = boundFramebuffer_;
    GLint viewport[4];
    std::copy(std::begin(viewport_), std::end(viewport_), viewport);
    const RenderStats stats = stats_;
    BindTarget(scratchTarget_.get(), 0, 0, 0, 0);
    // With identity for both matrices the corner positions are already clip coordinates.
    const glm::mat4 identity(1);
    if (skinned) {
      // The bones must not be empty, or DrawMesh would choose the unskinned vertex stage and
      // prepare the wrong program.
      DrawMesh(*scratchSkinnedMesh_, 0, 3, identity, identity, material, state, std::span<const glm::mat4>(&identity, 1));
    } else {
      DrawMesh(*scratchMesh_, 0, 3, identity, identity, material, state, {});
    }
    // Set directly rather than through BindTarget, which wants the target object, and only its
    // framebuffer name was kept.
    boundFramebuffer_ = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::copy(std::begin(viewport), std::end(viewport), viewport_);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    stats_ = stats;
  }

  // Overwrites vertices from the first on, in the existing store: extra vertices are dropped, and
  // when fewer are given the rest keep their old values. Indices and skin stay as they were made.
  void UpdateMeshVertices(GpuMesh& mesh, std::span<const MeshVertex> vertices) override {
    auto& gles = static_cast<GlesMesh&>(mesh);
    const std::size_t count = std::min(vertices.size(), gles.vertexCount);
    glBindBuffer(GL_ARRAY_BUFFER, gles.vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(MeshVertex)), vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  }

  // Draws `count` indices from index `first`. Bones are used only when some are given and the mesh
  // has skin data. They then replace `model` for positions and normals, but `model` still decides
  // the winding, so it must tell whether the pose mirrors.
  void DrawMesh(GpuMesh& mesh, int first, int count, const glm::mat4& model, const glm::mat4& viewProjection,
                const Material* material, const MeshDrawState& state, std::span<const glm::mat4> bones) override {
    if (count <= 0) return;
    const bool skinned = !bones.empty() && static_cast<GlesMesh&>(mesh).skinBuffer;
    const Stage stage = skinned ? Stage::SkinnedMesh : Stage::Mesh;
    const Program* program = ProgramFor(material ? material->shader : std::string("Lit"), stage);
    if (!program) program = ProgramFor("Lit", stage);
    glUseProgram(program->id);
    glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (skinned) {
      // Bones beyond the shader's array are not sent; the vertex stage clamps a higher bone number
      // to the last one sent.
      const std::size_t sent = std::min(bones.size(), static_cast<std::size_t>(maxSkinBones_));
      boneRows_.clear();
      for (std::size_t b = 0; b < sent; ++b) {
        // glm stores columns, so after the transpose rows[0] to rows[2] are the matrix's first
        // three rows. For a move by 5 along x the first is (1, 0, 0, 5), and its dot product with
        // (x, y, z, 1) is x + 5. The fourth row of an affine matrix is constant and is not sent.
        const glm::mat4 rows = glm::transpose(bones[b]);
        boneRows_.insert(boneRows_.end(), {rows[0], rows[1], rows[2]});
      }
      glUniform4fv(program->bones, static_cast<GLsizei>(boneRows_.size()), glm::value_ptr(boneRows_[0]));
      glUniform1i(program->boneCount, static_cast<GLint>(sent));
    } else {
      // The inverse transpose keeps normals at right angles to the surface under uneven scale:
      // where positions stretch by 2 along x, normals shrink to a half there. The shader
      // normalises them later.
      const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
      glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(model));
      glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    SetProperties(*program, nullptr, material);
    // A mirroring transform turns clockwise triangles anticlockwise.
    ApplyState(state, glm::determinant(glm::mat3(model)) < 0);
    glBindVertexArray(static_cast<GlesMesh&>(mesh).vertexArray);
    // The offset is in bytes and the indices are 32-bit: first = 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    glBindVertexArray(vertexArray_);
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
  }

  // There is no fallback here: when the shader cannot be built, nothing is drawn and the clear
  // colour stays.
  void DrawBackground(const Material& material, const glm::mat4& inverseViewProjection) override {
    const Program* program = ProgramFor(material.shader, Stage::Background);
    if (!program) return;
    glUseProgram(program->id);
    glUniformMatrix4fv(program->inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverseViewProjection));
    SetProperties(*program, nullptr, &material);
    MeshDrawState state;
    // Without depth test or write the background is not hidden by what is already there and leaves
    // the depth buffer alone, so meshes drawn after it appear in front at any distance.
    state.depthTest = false;
    state.depthWrite = false;
    state.cull = CullMode::Off;
    ApplyState(state, false);
    // The vertex stage makes its corners from gl_VertexID: 0, 1 and 2 give (-1, -1), (3, -1) and
    // (-1, 3), a triangle that contains the whole rectangle.
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(vertexArray_);
    ++stats_.drawCalls;
  }

  // Copies the target's colour into an image, waiting for the draws into it to finish. Its rows
  // arrive bottom first and are turned over, the reverse of what CreateTexture does.
  Image ReadPixels(GpuTarget& target) override {
    auto& gles = static_cast<GlesTarget&>(target);
    Image image(gles.Width(), gles.Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gles.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // Only the read binding was changed, so only that is put back; draws keep their target
    // throughout.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, boundFramebuffer_);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) std::memcpy(&image.rgba[row * y], &bottomUp[row * (image.height - 1 - y)], row);
    return image;
  }

  void Finish() override { glFinish(); }
  int MaxQuadsPerCall() const override { return kMaxQuads; }
  int MaxSkinBones() const override { return maxSkinBones_; }

  std::string Description() const override {
    return std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ", " +
           reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  }

 private:
  // Applies to the texture bound to the active unit. The minifying filter has to be set: GL's
  // default reads mipmaps, and textures here have level 0 only, which would leave them incomplete.
  static void SetSampling(bool smooth, TextureWrap wrap = TextureWrap::Clamp) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mode = wrap == TextureWrap::Repeat   ? GL_REPEAT
                       : wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                                     : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  }

  // Alpha mixes by the source's alpha and builds up coverage: 0.5 over 0.5 leaves 0.5 + 0.5 * 0.5
  // = 0.75. The last branch adds light: 0.8 at alpha 0.5 over 0.3 gives 0.7, and the destination's
  // alpha stays as it was.
  void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    if (blend == BlendMode::Alpha) {
      // The canvas keeps a meaningful alpha (screenshots, photos with a transparent background).
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
  }

  // Sets the whole of a mesh draw's fixed state, so that nothing depends on the draw before it.
  // `mirrored` swaps which winding counts as the front.
  void ApplyState(const MeshDrawState& state, bool mirrored) {
    // Both tables are indexed by the enums' numeric values, so their order has to follow the
    // enums'. A compare value past the end turns the stencil test off, and an operation past the
    // end keeps the stencil.
    static constexpr GLenum kCompare[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                          GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    static constexpr GLenum kOp[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    SetBlend(state.blend);
    if (state.depthTest) {
      glEnable(GL_DEPTH_TEST);
      // Equal depth passes, so the same geometry can be drawn again over itself, for instance in a
      // second pass.
      glDepthFunc(GL_LEQUAL);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    const GLboolean color = state.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    if (state.cull == CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    // Clockwise triangles are the front by default, which the scratch triangle of PrepareMeshDraw
    // follows too.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    const auto compare = static_cast<std::size_t>(state.stencilCompare);
    const auto pass = static_cast<std::size_t>(state.stencilPass);
    if (state.stencilCompare == StencilCompare::Disabled || compare >= std::size(kCompare)) {
      glDisable(GL_STENCIL_TEST);
    } else {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(kCompare[compare], state.stencilReference, static_cast<GLuint>(state.stencilReadMask));
      // The stencil changes only where both the stencil test and the depth test pass; the other
      // two outcomes keep it.
      glStencilOp(GL_KEEP, GL_KEEP, pass < std::size(kOp) ? kOp[pass] : GL_KEEP);
      glStencilMask(static_cast<GLuint>(state.stencilWriteMask));
    }
  }

  /// The fragment source of a shader name: built in, or from the content's resources.
  static const char* FragmentSource(const std::string& name) {
    // The built-in names are compared first, so a content shader with one of these names is not
    // reached.
    if (name == "Sprite") return kSpriteFragment;
    if (name == "Blit") return kBlitFragment;
    if (name == "Lit") return kLitFragment;
    if (name == "Unlit") return kUnlitFragment;
    if (name == "Blob") return kBlobFragment;
    if (name == "Sky") return kSkyFragment;
    // A name such as "Water" is looked up as "shaders/Water". The text stays the database's own;
    // ProgramFor hands it to the compiler straight away and keeps no pointer to it.
    if (AssetDatabase* assets = AssetDatabase::Current()) {
      if (const std::string* text = assets->FindText("shaders/" + name)) return text->c_str();
    }
    return nullptr;
  }

  /// The linked program of a shader name, made on first use; null (logged once) when it cannot be built.
  const Program* ProgramFor(const std::string& name, Stage stage) {
    // Indexed by Stage, so the order must match the enum's. The prefix keeps one shader's programs
    // apart: Lit is "mesh:Lit" for plain meshes and "skinned:Lit" for skinned ones.
    static constexpr const char* kPrefix[] = {"", "mesh:", "background:", "skinned:"};
    const std::string key = kPrefix[static_cast<int>(stage)] + name;
    auto found = programs_.find(key);
    if (found != programs_.end()) return found->second.id ? &found->second : nullptr;
    // The entry is made before the build, with id 0. Every early return below leaves it so, and
    // the next lookup answers null without building or logging again. Map entries do not move, so
    // the pointers returned stay good as more programs are added.
    Program& program = programs_[key];
    const char* vertexSource = stage == Stage::Quad          ? kQuadVertex
                               : stage == Stage::Mesh        ? kMeshVertex
                               : stage == Stage::SkinnedMesh ? skinnedVertex_.c_str()
                                                             : kBackgroundVertex;
    const char* fragmentSource = FragmentSource(name);
    if (!fragmentSource) {
      Log::Error("there is no shader named \"{}\"", name);
      return nullptr;
    }
    std::string error;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped when the vertex stage failed, so that `error` still holds the first log.
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fragment) {
      if (vertex) glDeleteShader(vertex);
      Log::Error("shader \"{}\" does not compile: {}", name, error);
      return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Safe to release now: GL keeps attached shaders until the program itself is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
      char log[1024] = {};
      glGetProgramInfoLog(id, sizeof log, nullptr, log);
      Log::Error("shader \"{}\" does not link: {}", name, log);
      glDeleteProgram(id);
      return nullptr;
    }
    program.id = id;
    // A program lacks most of these, as each belongs to certain vertex stages; a missing one gives
    // -1.
    program.projection = glGetUniformLocation(id, "u_projection");
    program.model = glGetUniformLocation(id, "u_model");
    program.viewProjection = glGetUniformLocation(id, "u_viewProjection");
    program.normalMatrix = glGetUniformLocation(id, "u_normalMatrix");
    program.inverseViewProjection = glGetUniformLocation(id, "u_inverseViewProjection");
    program.bones = glGetUniformLocation(id, "u_bones");
    program.boneCount = glGetUniformLocation(id, "u_boneCount");
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    // Lists the uniforms that the linked program really uses; one that the shader declares but
    // does not need is left out and costs nothing at each draw.
    for (GLint i = 0; i < count; ++i) {
      char uniformName[128] = {};
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(id, static_cast<GLuint>(i), sizeof uniformName, nullptr, &size, &type, uniformName);
      if (std::strncmp(uniformName, "u_", 2) == 0) continue;  // the engine's own, set by each draw
      // The type is kept because SetProperties picks the setter by it.
      program.uniforms[uniformName] = {glGetUniformLocation(id, uniformName), type};
    }
    return &program;
  }

  /// Each uniform of the shader takes the material's value of its name, else the global one, else its default;
  /// samplers take the quad's texture for `_MainTex` and the material's textures for the rest.
  void SetProperties(const Program& program, GpuTexture* texture, const Material* material) {
    // The program must already be in use, since glUniform writes to the current one. Values are
    // set again at every draw, so none are left over from another material drawn with the same
    // program.
    const ShaderGlobals& globals = ShaderGlobals::Current();
    samplers_.clear();
    for (const auto& [name, uniform] : program.uniforms) {
      switch (uniform.type) {
        case GL_FLOAT: {
          float value = globals.GetFloat(name);
          // The global value goes in as the fallback, which the material returns when it has none
          // of its own.
          if (material) value = material->GetFloat(name, value);
          glUniform1f(uniform.location, value);
          break;
        }
        case GL_FLOAT_VEC4: {
          auto global = globals.Colors().find(name);
          Color value = global == globals.Colors().end() ? Color{1} : global->second;
          if (material) value = material->GetColor(name, value);
          glUniform4fv(uniform.location, 1, &value[0]);
          break;
        }
        case GL_SAMPLER_2D: {
          // The texture passed by the caller wins for _MainTex. Mesh and background draws pass
          // null, so theirs comes from the material like any other.
          GpuTexture* bound = name == "_MainTex" ? texture : nullptr;
          // Uploading a texture binds it, so every upload happens before any unit is bound below.
          if (!bound && material) {
            if (Texture* own = material->GetTexture(name)) bound = &own->Gpu(*this);
          }
          samplers_.push_back({uniform.location, bound ? bound : white_.get()});
          break;
        }
        // Other kinds of uniform are not set here and keep the zero that linking gave them.
        default: break;
      }
    }
    // The second pass gives each sampler its own unit, in the order collected: the first gets unit
    // 0, the next unit 1.
    for (std::size_t unit = 0; unit < samplers_.size(); ++unit) {
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      glBindTexture(GL_TEXTURE_2D, static_cast<GlesTexture*>(samplers_[unit].second)->id);
      glUniform1i(samplers_[unit].first, static_cast<GLint>(unit));
    }
    // Creating a texture or target binds it to the active unit, so unit 0 is made the active one
    // again.
    glActiveTexture(GL_TEXTURE0);
  }

  // The device holds the only strong reference; resources take weak ones, and their destructors
  // ask whether it has expired before they call GL.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  GLuint emptyArray_ = 0;  ///< for the background's triangle, which has no vertex data
  // Mirrors what BindTarget last bound, so that CreateTarget, ReadPixels and PrepareMeshDraw can
  // restore it without asking GL.
  GLuint boundFramebuffer_ = 0;
  GLint viewport_[4] = {0, 0, 1, 1};
  int defaultWidth_ = 1, defaultHeight_ = 1;
  std::shared_ptr<GpuTexture> white_;
  std::map<std::string, Program, std::less<>> programs_;
  std::vector<std::pair<GLint, GpuTexture*>> samplers_;  ///< of the draw being set up
  int maxSkinBones_ = 64;
  std::string skinnedVertex_;        ///< the skinned vertex stage, sized for this device
  std::vector<glm::vec4> boneRows_;  ///< of the draw being set up, reserved once
  /// The draws that PrepareMeshDraw made, and what it draws them into.
  struct PreparedDraw {
    // Part of the key by its address; the set does not own the material or read through the
    // pointer.
    const Material* material;
    MeshDrawState state;
    bool skinned;
    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison compares its result with a literal 0 of its own
    friend auto operator<=>(const PreparedDraw&, const PreparedDraw&) = default;
  };
  std::set<PreparedDraw> preparedDraws_;
  std::shared_ptr<GpuTarget> scratchTarget_;
  std::shared_ptr<GpuMesh> scratchMesh_, scratchSkinnedMesh_;
};

}  // namespace

// Returns null with the reason in `error` when the context does not fit. The version is ten times
// the major number plus the minor, so 20 is reported as "2.0" and anything from 30 up is accepted.
std::unique_ptr<RenderDevice> CreateGlesDevice(std::string& error) {
  // The caller has made its context current; what is checked here is that it is the right kind.
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
    error = epoxy_is_desktop_gl() ? "the context is desktop OpenGL, not OpenGL ES"
                                  : "the context offers OpenGL ES " + std::to_string(epoxy_gl_version() / 10) + "." +
                                        std::to_string(epoxy_gl_version() % 10) + ", not 3.0";
    return nullptr;
  }
  return std::make_unique<GlesDevice>();
}

}  // namespace engine
