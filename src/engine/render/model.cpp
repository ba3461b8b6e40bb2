/*
 * Reads a glTF 2.0 file into engine textures, materials, meshes, skins and animation curves, and
 * builds scene objects from them. Prepare, ReadAnimation and Instantiate all start with Load,
 * which does its work once and remembers the outcome. Load goes from images to materials, meshes,
 * nodes, skins and animations, since each stage looks things up by index in the ones before. The
 * helpers report a bad file by throwing a Refusal; Load catches it, removes the objects made so
 * far and empties the lists. Geometry, poses and animation are all mirrored in x to suit the
 * left-handed engine, so a change to one of them must be matched in the others.
 */
#include "engine/render/model.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/content/asset_database.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Model::Describe(TypeBuilder<Model>& type) {
  type.Base<Asset>().Field("file", &Model::file).Field("materialFloats", &Model::materialFloats);
}

namespace {

/// A fault of the file; caught once, at the top of Load.
struct Refusal {
  // The reason alone; Load puts the file's path in front of it.
  std::string what;
};

// Being noreturn, it lets a check stand as a plain statement: the code after it may rely on the
// condition, with no error value to pass back.
template <class... A>
[[noreturn]] void Refuse(fmt::format_string<A...> format, A&&... args) {
  throw Refusal{fmt::format(format, std::forward<A>(args)...)};
}

// An unnamed third mesh becomes "mesh 2": the number is the index in the file, counted from 0.
std::string NameOr(const std::string& name, const char* kind, std::size_t index) {
  return name.empty() ? fmt::format("{} {}", kind, index) : name;
}

/// The bytes of an accessor's elements, checked against its view and buffer.
struct AccessorView {
  const unsigned char* data = nullptr;  ///< null: every element is zero (an accessor without a view)
  std::size_t count = 0;
  // Bytes from the start of one element to the start of the next; larger than an element when
  // attributes are interleaved.
  std::size_t stride = 0;
  int components = 0;
  int componentType = 0;
  bool normalized = false;
};

// Every read of an accessor starts here, so the loops in ReadFloats and ReadIndices can step
// through the data without bounds checks of their own. The `what` text only serves the error
// messages.
AccessorView ViewOf(const tinygltf::Model& gltf, int index, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= gltf.accessors.size())
    Refuse("{} names accessor {}, which does not exist", what, index);
  const tinygltf::Accessor& accessor = gltf.accessors[static_cast<std::size_t>(index)];
  if (accessor.sparse.isSparse) Refuse("accessor {} ({}) is sparse, which is not supported", index, what);
  AccessorView view;
  view.components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  if (view.components <= 0 || componentSize <= 0) Refuse("accessor {} ({}) has an unknown type", index, what);
  view.count = accessor.count;
  view.componentType = accessor.componentType;
  view.normalized = accessor.normalized;
  const std::size_t elementSize = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(view.components);
  if (accessor.bufferView < 0) {
    // All zeros, and nothing to check the count against: a lie would only cost memory, so it is bounded.
    if (view.count > (1u << 24)) Refuse("accessor {} ({}) has {} elements and no data", index, what, view.count);
    // data stays null and stride 0, so callers must test data before stepping through the
    // elements.
    return view;
  }
  if (static_cast<std::size_t>(accessor.bufferView) >= gltf.bufferViews.size())
    Refuse("accessor {} ({}) names buffer view {}, which does not exist", index, what, accessor.bufferView);
  const tinygltf::BufferView& bufferView = gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (bufferView.buffer < 0 || static_cast<std::size_t>(bufferView.buffer) >= gltf.buffers.size())
    Refuse("buffer view {} names buffer {}, which does not exist", accessor.bufferView, bufferView.buffer);
  const std::vector<unsigned char>& buffer = gltf.buffers[static_cast<std::size_t>(bufferView.buffer)].data;
  // A stride of 0 in the file means that the elements are packed without gaps.
  view.stride = bufferView.byteStride ? bufferView.byteStride : elementSize;
  if (view.stride < elementSize) Refuse("accessor {} ({}) has a stride smaller than its elements", index, what);
  // In 64 bits a count from a hostile file cannot wrap around.
  const std::uint64_t start = static_cast<std::uint64_t>(bufferView.byteOffset) + accessor.byteOffset;
  // The last element needs only its own size, not a full stride. Ten elements of three floats with
  // a stride of 16 need 16 * 9 + 12 = 156 bytes, not 160. With no elements nothing is added, and
  // view.count - 1 is not evaluated, which would wrap.
  const std::uint64_t end =
      view.count == 0 ? start : start + static_cast<std::uint64_t>(view.stride) * (view.count - 1) + elementSize;
  const std::uint64_t viewEnd = static_cast<std::uint64_t>(bufferView.byteOffset) + bufferView.byteLength;
  // Two limits are tested: the accessor must stay inside its buffer view, and the view inside the
  // bytes actually loaded.
  if (end > viewEnd || viewEnd > buffer.size())
    Refuse("accessor {} ({}) reads past the end of its buffer ({} bytes needed, {} there)", index, what, end,
           std::min<std::uint64_t>(viewEnd, buffer.size()));
  // Points into the glTF model's own buffer, so the view is valid only as long as that model is.
  view.data = buffer.data() + start;
  return view;
}

// Normalised integers are scaled to 0..1, or -1..1 for signed ones. The signed range has one more
// value below zero than above: -128 / 127 is about -1.008, which the max brings back to -1. Wider
// values are copied with memcpy because the bytes may not be aligned for their type.
float ComponentAsFloat(const AccessorView& view, const unsigned char* at) {
  switch (view.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float value;
      std::memcpy(&value, at, sizeof value);
      return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return view.normalized ? *at / 255.0f : *at;
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      const auto value = static_cast<float>(static_cast<std::int8_t>(*at));
      return view.normalized ? std::max(value / 127.0f, -1.0f) : value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t value;
      std::memcpy(&value, at, sizeof value);
      return view.normalized ? value / 65535.0f : value;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      std::int16_t value;
      std::memcpy(&value, at, sizeof value);
      return view.normalized ? std::max(value / 32767.0f, -1.0f) : value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      std::uint32_t value;
      std::memcpy(&value, at, sizeof value);
      // Above 2^24 a float no longer holds every integer; vertex indices are therefore read by
      // ReadIndices, which keeps them as integers.
      return static_cast<float>(value);
    }
    default: return 0;
  }
}

/// The elements as `width` floats each; an element of fewer components is padded with `pad`.
std::vector<float> ReadFloats(const tinygltf::Model& gltf, int index, int minComponents, int width, float pad, const char* what) {
  const AccessorView view = ViewOf(gltf, index, what);
  // minComponents below width allows a shorter form: COLOR_0 is read with 3 and 4, so both RGB and
  // RGBA pass.
  if (view.components < minComponents || view.components > width)
    Refuse("accessor {} ({}) has {} components a element, not {}", index, what, view.components, width);
  // ComponentAsFloat has no case for doubles and would return 0 for each of them.
  if (view.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE) Refuse("accessor {} ({}) holds doubles", index, what);
  // Everything starts as the padding, and the loops overwrite just the components that the file
  // has. An RGB colour read with width 4 and pad 1 thus ends with alpha 1.
  std::vector<float> values(view.count * static_cast<std::size_t>(width), pad);
  if (!view.data) {
    // Only the components the accessor declares become zero; the padding stays, so an RGB colour
    // without data reads as 0, 0, 0, 1.
    for (std::size_t i = 0; i < view.count; ++i) {
      for (int c = 0; c < view.components; ++c) values[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = 0;
    }
    return values;
  }
  const auto componentSize =
      static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(view.componentType)));
  for (std::size_t i = 0; i < view.count; ++i) {
    const unsigned char* element = view.data + i * view.stride;
    for (int c = 0; c < view.components; ++c) {
      values[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] =
          ComponentAsFloat(view, element + static_cast<std::size_t>(c) * componentSize);
    }
  }
  return values;
}

// The indices returned count from the primitive's own first vertex; ReadPrimitive shifts them to
// their place in the whole mesh.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& gltf, int index, std::size_t vertexCount) {
  const AccessorView view = ViewOf(gltf, index, "indices");
  if (view.components != 1) Refuse("accessor {} (indices) is not a list of single numbers", index);
  std::vector<std::uint32_t> indices(view.count, 0);
  if (!view.data) return indices;
  for (std::size_t i = 0; i < view.count; ++i) {
    const unsigned char* at = view.data + i * view.stride;
    std::uint32_t value = 0;
    switch (view.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = *at; break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t small;
        std::memcpy(&small, at, sizeof small);
        value = small;
        break;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&value, at, sizeof value); break;
      default: Refuse("accessor {} (indices) is not of unsigned integers", index);
    }
    // Checked one by one, since later steps use these values to address vertices directly.
    if (value >= vertexCount) Refuse("index {} of accessor {} points past the {} vertices", value, index, vertexCount);
    indices[i] = value;
  }
  return indices;
}

// Clamps first, so that values beyond 0..1 do not wrap in the byte, then rounds to nearest: 0.5 *
// 255 = 127.5 becomes 128.
std::uint8_t ColorByte(float channel) { return static_cast<std::uint8_t>(std::lround(maths::Clamp01(channel) * 255)); }

/// What a primitive has beyond its vertices: bones and weights, and the offsets of its morph targets.
struct PrimitiveExtras {
  std::vector<SkinVertex> skin;  ///< empty without JOINTS_0 and WEIGHTS_0
  // The highest joint with a weight above 0, or -1 without any. Load compares it with the joint
  // count of the skin that a node pairs with the mesh.
  int highestBone = -1;
  std::vector<std::vector<Vector3>> positions, normals;  ///< a target each; normals may be empty
};

/// One primitive's vertices, appended to `vertices`; its triangles, appended to `indices` as clockwise ones.
void ReadPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, std::vector<MeshVertex>& vertices,
                   std::vector<std::uint32_t>& indices, PrimitiveExtras& extras) {
  // Gives the accessor's index, or -1 for an attribute the primitive lacks; the callers below test
  // for at >= 0.
  const auto attribute = [&primitive](const char* name) {
    auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
  };
  const int positionIndex = attribute("POSITION");
  if (positionIndex < 0) Refuse("a primitive has no positions");
  const std::vector<float> positions = ReadFloats(gltf, positionIndex, 3, 3, 0, "POSITION");
  const std::size_t count = positions.size() / 3;
  // All attributes are read side by side with one vertex index, so each must have as many elements
  // as POSITION.
  const auto check = [count](const std::vector<float>& values, int width, const char* what) {
    if (values.size() != count * static_cast<std::size_t>(width)) Refuse("{} has another count than POSITION", what);
  };
  std::vector<float> normals, uvs, colors;
  if (const int at = attribute("NORMAL"); at >= 0) check(normals = ReadFloats(gltf, at, 3, 3, 0, "NORMAL"), 3, "NORMAL");
  if (const int at = attribute("TEXCOORD_0"); at >= 0) check(uvs = ReadFloats(gltf, at, 2, 2, 0, "TEXCOORD_0"), 2, "TEXCOORD_0");
  if (const int at = attribute("COLOR_0"); at >= 0) check(colors = ReadFloats(gltf, at, 3, 4, 1, "COLOR_0"), 4, "COLOR_0");
  const int jointsAt = attribute("JOINTS_0"), weightsAt = attribute("WEIGHTS_0");
  // Joints without weights, or weights without joints, cannot be applied, so they come as a pair
  // or not at all.
  if ((jointsAt >= 0) != (weightsAt >= 0)) Refuse("a primitive has JOINTS_0 or WEIGHTS_0 without the other");
  if (jointsAt >= 0) {
    std::vector<float> joints = ReadFloats(gltf, jointsAt, 4, 4, 0, "JOINTS_0");
    std::vector<float> weights = ReadFloats(gltf, weightsAt, 4, 4, 0, "WEIGHTS_0");
    check(joints, 4, "JOINTS_0");
    check(weights, 4, "WEIGHTS_0");
    extras.skin.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      SkinVertex& out = extras.skin[i];
      float total = 0;
      for (int k = 0; k < 4; ++k) {
        const float joint = joints[i * 4 + static_cast<std::size_t>(k)];
        const float weight = weights[i * 4 + static_cast<std::size_t>(k)];
        // Written as negated ranges so that NaN is refused too: each comparison with NaN is false.
        // The upper limit is what the 16-bit bone index can hold.
        if (!(joint >= 0 && joint < 65536) || !(weight >= 0 && std::isfinite(weight)))
          Refuse("accessor {} or {} (JOINTS_0, WEIGHTS_0) holds a joint or weight out of range", jointsAt, weightsAt);
        out.bones[k] = static_cast<std::uint16_t>(joint);
        out.weights[k] = weight;
        // The sum is gathered over all four slots before the division below. Weights of 0.5, 0.25,
        // 0.25 and 0.25 add up to 1.25 and become 0.4, 0.2, 0.2 and 0.2.
        total += weight;
        // Slots with weight 0 do not count, since the joint they name has no effect on the vertex.
        if (weight > 0) extras.highestBone = std::max(extras.highestBone, static_cast<int>(joint));
      }
      // Weights should add up to 1; rounded ones seldom do, and none at all means the first bone alone.
      for (int k = 0; k < 4; ++k) out.weights[k] = total > 0 ? out.weights[k] / total : (k == 0 ? 1.0f : 0.0f);
    }
  }
  // Each target adds one entry to both lists, whether or not it has the attribute, so the target's
  // index finds its offsets in either.
  for (std::size_t t = 0; t < primitive.targets.size(); ++t) {
    const auto& target = primitive.targets[t];
    const auto read = [&](const char* name) {
      std::vector<Vector3> offsets;
      auto found = target.find(name);
      if (found == target.end()) return offsets;
      const std::vector<float> values = ReadFloats(gltf, found->second, 3, 3, 0, name);
      check(values, 3, name);
      offsets.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        // Mirrored in x, as the vertices are.
        offsets[i] = {-values[i * 3], values[i * 3 + 1], values[i * 3 + 2]};
        if (!std::isfinite(offsets[i].x) || !std::isfinite(offsets[i].y) || !std::isfinite(offsets[i].z))
          Refuse("morph target {} holds an offset that is not a finite number", t);
      }
      return offsets;
    };
    extras.positions.push_back(read("POSITION"));
    // A target that leaves positions alone gets zeros, which keeps its offsets in step with the
    // vertices. Missing normals stay empty instead: Load needs to see that none were given.
    if (extras.positions.back().empty()) extras.positions.back().assign(count, Vector3{0});
    extras.normals.push_back(read("NORMAL"));
  }

  // Vertices of earlier primitives of the same mesh lie before this one; first is where this
  // primitive's begin.
  const std::size_t first = vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    MeshVertex vertex{};
    // Mirrored in x: glTF is right-handed, the engine left-handed.
    vertex.px = -positions[i * 3];
    vertex.py = positions[i * 3 + 1];
    vertex.pz = positions[i * 3 + 2];
    if (!std::isfinite(vertex.px) || !std::isfinite(vertex.py) || !std::isfinite(vertex.pz))
      Refuse("accessor {} (POSITION) holds a position that is not a finite number", positionIndex);
    // Without normals in the file these stay zero until the smoothing step near the end fills
    // them.
    if (!normals.empty()) {
      vertex.nx = -normals[i * 3];
      vertex.ny = normals[i * 3 + 1];
      vertex.nz = normals[i * 3 + 2];
    }
    if (!uvs.empty()) {
      // glTF counts v from the picture's top, the engine from its bottom.
      vertex.u = uvs[i * 2];
      vertex.v = 1 - uvs[i * 2 + 1];
    }
    // Without COLOR_0 every vertex is opaque white, which leaves a colour it is multiplied with
    // unchanged.
    const float* color = colors.empty() ? nullptr : &colors[i * 4];
    vertex.r = color ? ColorByte(color[0]) : 255;
    vertex.g = color ? ColorByte(color[1]) : 255;
    vertex.b = color ? ColorByte(color[2]) : 255;
    vertex.a = color ? ColorByte(color[3]) : 255;
    vertices.push_back(vertex);
  }

  std::vector<std::uint32_t> local;
  if (primitive.indices >= 0) {
    local = ReadIndices(gltf, primitive.indices, count);
  } else {
    // A primitive without indices uses its vertices in the order they are stored: 0, 1, 2 and so
    // on.
    local.resize(count);
    for (std::size_t i = 0; i < count; ++i) local[i] = static_cast<std::uint32_t>(i);
  }
  std::vector<std::uint32_t> triangles;
  // Strips and fans are unrolled into separate triangles, so the rest of the code deals with one
  // layout only.
  switch (primitive.mode) {
    case TINYGLTF_MODE_TRIANGLES: triangles = std::move(local); break;
    case TINYGLTF_MODE_TRIANGLE_STRIP:
      for (std::size_t i = 2; i < local.size(); ++i) {
        // Every other triangle of a strip runs the other way round.
        if (i % 2 == 0) {
          // For the strip 0, 1, 2, 3 this yields (0, 1, 2), and the odd step yields (2, 1, 3),
          // which keeps both triangles facing the same way.
          triangles.insert(triangles.end(), {local[i - 2], local[i - 1], local[i]});
        } else {
          triangles.insert(triangles.end(), {local[i - 1], local[i - 2], local[i]});
        }
      }
      break;
    case TINYGLTF_MODE_TRIANGLE_FAN:
      // The first vertex is shared by all: 0, 1, 2, 3 becomes (0, 1, 2) and (0, 2, 3).
      for (std::size_t i = 2; i < local.size(); ++i) triangles.insert(triangles.end(), {local[0], local[i - 1], local[i]});
      break;
    default: Refuse("a primitive draws points or lines (mode {}), which are not supported", primitive.mode);
  }
  // Drops a last triangle that is not complete: 8 indices are cut to 6. The swap below relies on
  // it, as it touches i + 1 and i + 2.
  triangles.resize(triangles.size() / 3 * 3);
  // Mirroring turned the file's anticlockwise fronts clockwise as seen from the back: swapping two corners
  // puts them clockwise as seen from the front.
  for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  if (normals.empty()) {
    // Works on this primitive's vertices alone, because triangles still holds local indices. It
    // must therefore come before they are shifted, and it is given the corners in their final
    // order.
    Mesh::SmoothNormals(std::span<MeshVertex>(vertices).subspan(first), triangles);
  }
  // With 100 vertices already in the mesh, the local triangle (0, 2, 1) is stored as (100, 102,
  // 101).
  for (std::uint32_t index : triangles) indices.push_back(static_cast<std::uint32_t>(first) + index);
}

Image ImageOf(const tinygltf::Image& source) {
  Image image(source.width, source.height);
  const int components = source.component;
  const std::size_t bytesPerComponent = source.bits == 16 ? 2 : 1;
  const std::size_t needed = static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) *
                             static_cast<std::size_t>(components) * bytesPerComponent;
  // An empty image is the failure signal; Load turns it into a refusal that names the image.
  if (source.width <= 0 || source.height <= 0 || components < 1 || components > 4 || source.image.size() < needed) return {};
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const std::size_t pixel =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(x)) *
          static_cast<std::size_t>(components);
      // 16-bit samples are little-endian: their high byte is the second.
      const auto sample = [&](int c) -> std::uint32_t {
        // In an 8-bit image the last term is 0. In a 16-bit one, component 3 is at byte 3 * 2 + 1
        // = 7, so the low byte is dropped and the sample keeps its upper 8 bits.
        return source.image[(pixel + static_cast<std::size_t>(c)) * bytesPerComponent + (bytesPerComponent - 1)];
      };
      std::uint32_t r, g, b, a = 255;
      // One component is grey and two are grey with alpha; the grey is spread over red, green and
      // blue.
      if (components <= 2) {
        r = g = b = sample(0);
        if (components == 2) a = sample(1);
      } else {
        r = sample(0);
        g = sample(1);
        b = sample(2);
        if (components == 4) a = sample(3);
      }
      // Red goes into the highest byte and alpha into the lowest: 255, 128, 0, 255 is packed as
      // 0xFF8000FF.
      image.SetPixel(x, y, r << 24 | g << 16 | b << 8 | a);
    }
  }
  return image;
}

/// The names of a mesh's morph targets, from its extras' "targetNames"; "Shape N" where there is none.
std::vector<std::string> TargetNames(const tinygltf::Mesh& source, std::size_t count) {
  std::vector<std::string> names;
  const tinygltf::Value* listed = nullptr;
  if (source.extras.IsObject() && source.extras.Has("targetNames") && source.extras.Get("targetNames").IsArray()) {
    listed = &source.extras.Get("targetNames");
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Falls back for each name separately, so a list that is too short or holds something other
    // than a string still names the rest.
    const bool named = listed && i < listed->ArrayLen() && listed->Get(static_cast<int>(i)).IsString();
    names.push_back(named ? listed->Get(static_cast<int>(i)).Get<std::string>() : fmt::format("Shape {}", i));
  }
  return names;
}

/// A right-handed matrix as the engine's: mirrored in x on both sides.
glm::mat4 Mirrored(const glm::mat4& matrix) {
  // The mirror is its own inverse, so the product of two mirrored matrices equals the mirrored
  // product. That is why poses, bind poses and vertices can each be converted alone and still fit
  // together.
  const glm::mat4 mirror = glm::scale(glm::mat4(1), {-1, 1, 1});
  return mirror * matrix * mirror;
}

/// A node's pose from its matrix or its translation, rotation and scale, mirrored in x.
void ReadPose(const tinygltf::Node& source, Model::Node& node) {
  // A matrix takes precedence over separate translation, rotation and scale, which are then not
  // read.
  if (source.matrix.size() == 16) {
    glm::mat4 matrix;
    // The file lists the matrix column by column, as glm stores it: number 12 goes to
    // matrix[3][0], the x of the translation.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[static_cast<std::size_t>(i)]);
    matrix = Mirrored(matrix);
    glm::vec3 skew;
    glm::vec4 perspective;
    // Splits the matrix into what a scene object can hold. Skew and perspective are computed but
    // not kept.
    if (!glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective)) {
      Refuse("node \"{}\" has a matrix that is not a pose", node.name);
    }
    return;
  }
  // Each part is optional, and one that is absent leaves the node's default in place.
  if (source.translation.size() == 3) {
    node.position = {-static_cast<float>(source.translation[0]), static_cast<float>(source.translation[1]),
                     static_cast<float>(source.translation[2])};
  }
  if (source.rotation.size() == 4) {
    // A rotation mirrored in x turns the other way about y and z.
    node.rotation = glm::normalize(Quaternion(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                                              -static_cast<float>(source.rotation[1]), -static_cast<float>(source.rotation[2])));
  }
  if (source.scale.size() == 3) {
    node.scale = {static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]), static_cast<float>(source.scale[2])};
  }
  const auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  if (!finite(node.position) || !finite(node.scale) || !std::isfinite(node.rotation.w))
    Refuse("node \"{}\" has a pose that is not finite", node.name);
}

// Fills bindPoses in step with the result: entry s holds one matrix for each joint of skin s, in
// joint order.
std::vector<Model::Skin> ReadSkins(const tinygltf::Model& gltf, std::vector<std::vector<glm::mat4>>& bindPoses) {
  std::vector<Model::Skin> skins;
  for (std::size_t s = 0; s < gltf.skins.size(); ++s) {
    const tinygltf::Skin& source = gltf.skins[s];
    Model::Skin skin;
    skin.name = NameOr(source.name, "skin", s);
    for (int joint : source.joints) {
      if (joint < 0 || static_cast<std::size_t>(joint) >= gltf.nodes.size())
        Refuse("skin \"{}\" names joint {}, which does not exist", skin.name, joint);
      skin.joints.push_back(joint);
    }
    // A negative skeleton means that none is given; Instantiate then takes the first joint as the
    // root bone.
    if (source.skeleton >= static_cast<int>(gltf.nodes.size()))
      Refuse("skin \"{}\" names skeleton {}, which does not exist", skin.name, source.skeleton);
    skin.skeleton = source.skeleton;
    // Without inverse bind matrices in the file each joint keeps the identity.
    std::vector<glm::mat4> poses(skin.joints.size(), glm::mat4(1));
    if (source.inverseBindMatrices >= 0) {
      const std::vector<float> values = ReadFloats(gltf, source.inverseBindMatrices, 16, 16, 0, "inverseBindMatrices");
      // More matrices than joints are accepted and the surplus is ignored; fewer would leave
      // joints without one.
      if (values.size() < poses.size() * 16)
        Refuse("skin \"{}\" has {} joints and fewer inverse bind matrices", skin.name, poses.size());
      for (std::size_t j = 0; j < poses.size(); ++j) {
        glm::mat4 matrix;
        for (int i = 0; i < 16; ++i) {
          const float value = values[j * 16 + static_cast<std::size_t>(i)];
          if (!std::isfinite(value)) Refuse("skin \"{}\" has an inverse bind matrix that is not finite", skin.name);
          matrix[i / 4][i % 4] = value;
        }
        poses[j] = Mirrored(matrix);
      }
    }
    skins.push_back(std::move(skin));
    bindPoses.push_back(std::move(poses));
  }
  return skins;
}

/// Keys of one element of a sampler's output, joined as the sampler says: straight lines, steps, or cubic
/// Hermite segments with the file's tangents.
AnimationCurve CurveOf(const std::vector<float>& times, const std::vector<float>& values, int width, int element,
                       const std::string& interpolation) {
  // Handles one element at a time, so a rotation yields four curves over the same times.
  std::vector<Keyframe> keys(times.size());
  const bool cubic = interpolation == "CUBICSPLINE";
  const auto value = [&](std::size_t key, int part) {
    // A cubic sampler holds an in-tangent, the value and an out-tangent for each key.
    const std::size_t at = cubic ? (key * 3 + static_cast<std::size_t>(part)) : key;
    // For a cubic rotation, element 2 of key 1's value is found at key slot 1 * 3 + 1 = 4, which
    // is float 4 * 4 + 2 = 18.
    return values[at * static_cast<std::size_t>(width) + static_cast<std::size_t>(element)];
  };
  for (std::size_t k = 0; k < keys.size(); ++k) {
    keys[k].time = times[k];
    keys[k].value = value(k, cubic ? 1 : 0);
    if (cubic) {
      keys[k].inTangent = value(k, 0);
      keys[k].outTangent = value(k, 2);
    }
  }
  if (!cubic) {
    // Written as k + 1 < size because size - 1 would wrap around for an empty list. The last key
    // starts no segment and so gets no out-tangent here.
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
      const float span = keys[k + 1].time - keys[k].time;
      if (interpolation == "STEP") {
        // A step has an infinite out-tangent in place of a slope.
        keys[k].outTangent = std::numeric_limits<float>::infinity();
      } else if (span > 0) {
        // The same slope at both ends makes the cubic segment a straight line: from 10 at time 1
        // to 20 at time 3 it is 5. Keys at the same time are left out by the test above, as the
        // division would be by zero.
        const float slope = (keys[k + 1].value - keys[k].value) / span;
        keys[k].outTangent = slope;
        keys[k + 1].inTangent = slope;
      }
    }
  }
  return AnimationCurve(std::move(keys));
}

// Needs the model's nodes and meshes to be in place already: curve paths come from NodePath, and
// the names and number of morph weights from the meshes.
std::vector<Model::Animation> ReadAnimations(const tinygltf::Model& gltf, const Model& model) {
  std::vector<Model::Animation> animations;
  for (std::size_t a = 0; a < gltf.animations.size(); ++a) {
    const tinygltf::Animation& source = gltf.animations[a];
    Model::Animation animation;
    animation.name = NameOr(source.name, "Animation", a);
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      if (channel.target_node < 0 || static_cast<std::size_t>(channel.target_node) >= gltf.nodes.size())
        Refuse("animation \"{}\" animates node {}, which does not exist", animation.name, channel.target_node);
      if (channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= source.samplers.size())
        Refuse("animation \"{}\" names sampler {}, which does not exist", animation.name, channel.sampler);
      const std::string& path = channel.target_path;
      int width = 0;
      const char* field = nullptr;
      if (path == "translation") {
        width = 3;
        field = "localPosition";
      } else if (path == "rotation") {
        width = 4;
        field = "localRotation";
      } else if (path == "scale") {
        width = 3;
        field = "localScale";
      } else if (path == "weights") {
        // One weight a morph target of the node's mesh, written to its renderer's blend shapes.
        const Model::Node& node = model.Nodes()[static_cast<std::size_t>(channel.target_node)];
        if (node.mesh < 0) Refuse("animation \"{}\" animates the morph weights of a node without a mesh", animation.name);
        width = static_cast<int>(model.Meshes()[static_cast<std::size_t>(node.mesh)]->blendShapes.size());
        // A mesh without blend shapes has nothing to animate. Leaving here also keeps width above
        // 0 for the division further down.
        if (width == 0) continue;
        field = "blendShape";
      } else {
        Refuse("animation \"{}\" animates \"{}\", which is not a node's pose", animation.name, path);
      }
      const tinygltf::AnimationSampler& sampler = source.samplers[static_cast<std::size_t>(channel.sampler)];
      const std::string interpolation = sampler.interpolation.empty() ? "LINEAR" : sampler.interpolation;
      if (interpolation != "LINEAR" && interpolation != "STEP" && interpolation != "CUBICSPLINE")
        Refuse("animation \"{}\" interpolates by \"{}\", which is not known", animation.name, interpolation);
      // One time in seconds for each key; the output accessor is matched against this count below.
      const std::vector<float> times = ReadFloats(gltf, sampler.input, 1, 1, 0, "animation input");
      const bool weights = path == "weights";
      // Morph weights are stored as single numbers, with all weights of one key next to each
      // other, so they are read with width 1 and then addressed like the other paths, as width
      // floats a key.
      std::vector<float> values = weights ? ReadFloats(gltf, sampler.output, 1, 1, 0, "animation output")
                                          : ReadFloats(gltf, sampler.output, width, width, 0, "animation output");
      const std::size_t perKey = interpolation == "CUBICSPLINE" ? 3 : 1;
      // A cubic rotation with 10 keys needs 10 * 3 * 4 = 120 floats. CurveOf indexes values
      // without checks and relies on this.
      if (values.size() != times.size() * perKey * static_cast<std::size_t>(width))
        Refuse("animation \"{}\" has another number of values than of times", animation.name);
      for (std::size_t k = 0; k < times.size(); ++k) {
        // Two keys may share a time; only a step backwards is refused.
        if (!std::isfinite(times[k]) || times[k] < 0 || (k > 0 && times[k] < times[k - 1]))
          Refuse("animation \"{}\" has key times that are not finite and rising", animation.name);
      }
      for (float value : values) {
        if (!std::isfinite(value)) Refuse("animation \"{}\" has a value that is not finite", animation.name);
      }
      // Mirrored in x as the poses are: a translation's x, a rotation's y and z. Morph weights are 0 to 1 in the
      // file and 0 to 100 on a renderer.
      if (weights) {
        // Applies to cubic tangents as well, which have to grow by the same factor as the values
        // they belong to.
        for (float& value : values) value *= 100;
      }
      // For a cubic sampler this counts tangents as items too, so they are mirrored along with the
      // values.
      const std::size_t items = values.size() / static_cast<std::size_t>(width);
      for (std::size_t i = 0; i < items && !weights; ++i) {
        // Scales pass through unchanged: a mirror in x does not alter a size along an axis.
        float* item = &values[i * static_cast<std::size_t>(width)];
        if (width == 3 && path == "translation") item[0] = -item[0];
        if (width == 4) {
          item[1] = -item[1];
          item[2] = -item[2];
        }
      }
      // Straight-line quaternion keys are blended element by element: each is kept on the side of the one before,
      // so that a blend never passes through the opposite rotation.
      if (width == 4 && perKey == 1) {
        for (std::size_t k = 1; k < items; ++k) {
          float* item = &values[k * 4];
          const float* before = &values[(k - 1) * 4];
          // A quaternion and its negative are the same rotation, and a negative dot product shows
          // that two neighbours are on opposite sides. After (0, 0, 0, 1) the key (0, 0, 0, -1)
          // gives -1 and is flipped. The keys are visited in order because each is compared with
          // its already adjusted predecessor.
          if (item[0] * before[0] + item[1] * before[1] + item[2] * before[2] + item[3] * before[3] < 0) {
            for (int e = 0; e < 4; ++e) item[e] = -item[e];
          }
        }
      }
      static constexpr const char* kElements[] = {".x", ".y", ".z", ".w"};
      for (int e = 0; e < width; ++e) {
        ClipCurve curve;
        // Matches the names that Instantiate gives its objects, which is how a curve finds its
        // target.
        curve.path = model.NodePath(channel.target_node);
        if (weights) {
          const Model::Node& node = model.Nodes()[static_cast<std::size_t>(channel.target_node)];
          curve.component = "Engine.MeshRenderer";
          // Blend shapes are addressed by name, so the curve's field follows the names that
          // TargetNames chose.
          curve.field =
              "blendShape." + model.Meshes()[static_cast<std::size_t>(node.mesh)]->blendShapes[static_cast<std::size_t>(e)].name;
        } else {
          curve.field = std::string(field) + kElements[e];
        }
        curve.curve = CurveOf(times, values, width, e, interpolation);
        // Only a type that is not registered could stop it, and then nothing could play the curve.
        if (!curve.Resolve().empty()) continue;
        animation.curves.push_back(std::move(curve));
      }
      // The times rise, so the last one is the largest; the longest channel sets the animation's
      // length.
      if (!times.empty()) animation.length = std::max(animation.length, times.back());
    }
    animations.push_back(std::move(animation));
  }
  return animations;
}

}  // namespace

// Climbs from the node to its root and puts each name in front, giving for example
// "Root/Arm/Hand". An index out of range gives an empty path, and the step limit ends the climb
// even if parents formed a ring.
std::string Model::NodePath(int node) const {
  std::string path;
  std::size_t steps = 0;
  for (int at = node; at >= 0 && static_cast<std::size_t>(at) < nodes_.size() && steps <= nodes_.size(); ++steps) {
    const Node& step = nodes_[static_cast<std::size_t>(at)];
    if (!path.empty()) path.insert(0, 1, '/');
    path.insert(0, step.name);
    at = step.parent;
  }
  return path;
}

// Appends to curves, so what the caller already has there is kept. The first animation of that
// name wins; when none is found, curves and length are left as they were.
bool Model::ReadAnimation(std::string_view name, std::vector<ClipCurve>& curves, float& length) {
  if (!Load()) return false;
  for (const Animation& animation : animations_) {
    if (animation.name != name) continue;
    curves.insert(curves.end(), animation.curves.begin(), animation.curves.end());
    length = animation.length;
    return true;
  }
  return false;
}

void Model::Prepare() {
  if (!Load()) return;
  Renderer* renderer = Engine::Current().Service<Renderer>();
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    if (node.mesh < 0) continue;
    // Chooses as Instantiate does: a node with a skin uses its entry in skinnedMeshes_, which
    // carries the bind poses, and the others use the plain mesh.
    const bool skinned = node.skin >= 0 && i < skinnedMeshes_.size() && skinnedMeshes_[i];
    Mesh* mesh = skinned ? skinnedMeshes_[i].Get() : meshes_[node.mesh].Get();
    if (renderer && mesh) mesh->Gpu(renderer->Device());
    // Follows the mesh's sub-meshes, one entry each. An empty entry is drawn with the default
    // material, so that draw is prepared in its place.
    for (const Ref<Material>& ref : meshMaterials_[node.mesh]) {
      if (Material* material = ref.Get()) {
        material->PrepareForMeshes(skinned);
      } else if (renderer) {
        renderer->Device().PrepareMeshDraw(nullptr, DrawStateOf(nullptr), skinned);
      }
    }
  }
}

bool Model::Load() {
  // A failed load is remembered like a good one, so a bad file is read and logged once however
  // often it is asked for.
  if (tried_) return error_.empty();
  tried_ = true;
  std::filesystem::path path(file);
  // With an asset database the file name is resolved through it; otherwise it is used as a path as
  // it stands.
  if (AssetDatabase::Current()) path = AssetDatabase::Current()->FilePath(file);

  // Collects every texture, material and mesh as soon as it is registered. Anything new that this
  // function registers must be added here too, or a refused file would leave it behind.
  std::vector<Ref<Object>> made;  // removed again when the file is refused half way
  try {
    tinygltf::TinyGLTF reader;
    tinygltf::Model gltf;
    std::string readError, warning;
    if (!std::filesystem::is_regular_file(path)) Refuse("there is no such file");
    // Exactly ".glb" selects the binary reader; other extensions are read as the JSON form.
    const bool binary = path.extension() == ".glb";
    const bool read = binary ? reader.LoadBinaryFromFile(&gltf, &readError, &warning, path.string())
                             : reader.LoadASCIIFromFile(&gltf, &readError, &warning, path.string());
    if (!read) {
      while (!readError.empty() && (readError.back() == '\n' || readError.back() == ' ')) readError.pop_back();
      Refuse("it cannot be read: {}", readError.empty() ? "it is not glTF" : readError);
    }
    if (gltf.asset.version.empty() || gltf.asset.version[0] != '2') Refuse("it is glTF {}, not 2.0", gltf.asset.version);
    // Only extensions the file requires can stop it. Those it merely uses are optional by the
    // format's rules and do not.
    for (const std::string& extension : gltf.extensionsRequired) {
      if (extension != "KHR_materials_unlit") Refuse("it requires the extension {}, which is not supported", extension);
    }
    for (const tinygltf::Buffer& buffer : gltf.buffers) {
      if (buffer.data.empty()) Refuse("buffer \"{}\" is missing", buffer.uri);
    }

    Engine& engine = Engine::Current();
    // One texture for each image in file order, as the materials below look textures_ up by image
    // index.
    for (std::size_t i = 0; i < gltf.images.size(); ++i) {
      auto texture = std::make_unique<Texture>();
      texture->SetName(Name() + "/" + NameOr(gltf.images[i].name, "image", i));
      Image pixels = ImageOf(gltf.images[i]);
      if (pixels.Empty()) Refuse("image {} could not be decoded", i);
      texture->SetPixels(std::move(pixels));
      // The registry takes over the texture here. A refusal before this point frees it through the
      // unique_ptr, and one after it through made.
      Texture* added = engine.objects.Add(std::move(texture), &TypeOf<Texture>());
      made.emplace_back(added);
      textures_.emplace_back(added);
    }
    for (std::size_t i = 0; i < gltf.materials.size(); ++i) {
      const tinygltf::Material& source = gltf.materials[i];
      auto material = std::make_unique<Material>();
      material->SetName(Name() + "/" + NameOr(source.name, "material", i));
      material->shader = source.extensions.count("KHR_materials_unlit") ? "Unlit" : "Lit";
      // Set before the file's own values, so alpha mode and double-sidedness from the file
      // override a given _Mode, _Cutoff or _Cull.
      for (const MaterialFloat& given : materialFloats) material->SetFloat(given.name, given.value);
      const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
      if (factor.size() == 4) {
        material->SetColor("_Color", Color{factor[0], factor[1], factor[2], factor[3]});
      }
      if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        if (static_cast<std::size_t>(texture) >= gltf.textures.size())
          Refuse("material {} names texture {}, which does not exist", i, texture);
        // A glTF texture only pairs an image with a sampler, so two lookups lead from the material
        // to the picture.
        const int image = gltf.textures[static_cast<std::size_t>(texture)].source;
        if (image < 0 || static_cast<std::size_t>(image) >= textures_.size())
          Refuse("texture {} names image {}, which does not exist", texture, image);
        Texture* picture = textures_[static_cast<std::size_t>(image)].Get();
        // One wrap mode serves both axes here: the horizontal one, which tiles more often.
        const int sampler = gltf.textures[static_cast<std::size_t>(texture)].sampler;
        // Without a sampler the format's default applies, which is to repeat.
        const int wrap = sampler >= 0 && static_cast<std::size_t>(sampler) < gltf.samplers.size()
                             ? gltf.samplers[static_cast<std::size_t>(sampler)].wrapS
                             : TINYGLTF_TEXTURE_WRAP_REPEAT;
        picture->wrap = wrap == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrap::Clamp
                        : wrap == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror
                                                                        : TextureWrap::Repeat;
        material->SetTexture("_MainTex", picture);
      }
      // An opaque material sets no _Mode, so one given through materialFloats stays in force.
      if (source.alphaMode == "MASK") {
        material->SetFloat("_Mode", 1);
        material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
      } else if (source.alphaMode == "BLEND") {
        material->SetFloat("_Mode", 2);
      }
      if (source.doubleSided) material->SetFloat("_Cull", 0);
      Material* added = engine.objects.Add(std::move(material), &TypeOf<Material>());
      made.emplace_back(added);
      materials_.emplace_back(added);
    }
    std::vector<int> highestBone;  // of each mesh's weights, to check against its skins
    for (std::size_t i = 0; i < gltf.meshes.size(); ++i) {
      const tinygltf::Mesh& source = gltf.meshes[i];
      Mesh* mesh = Mesh::Create(Name() + "/" + NameOr(source.name, "mesh", i));
      made.emplace_back(mesh);
      std::vector<Ref<Material>> parts;
      // The first primitive sets the number of targets; the others are held to it below, since a
      // blend shape belongs to the whole mesh.
      const std::size_t targets = source.primitives.empty() ? 0 : source.primitives[0].targets.size();
      const std::vector<std::string> names = TargetNames(source, targets);
      for (std::size_t t = 0; t < targets; ++t) {
        Mesh::BlendShape shape;
        shape.name = names[t];
        // The file's weights run from 0 to 1 and the engine's from 0 to 100: 0.25 becomes 25.
        // Targets beyond the list keep the shape's own default.
        if (t < source.weights.size()) shape.defaultWeight = static_cast<float>(source.weights[t]) * 100;
        mesh->blendShapes.push_back(std::move(shape));
      }
      bool weighted = false;                 // some primitive has bones and weights
      std::vector<char> turned(targets, 0);  // some primitive offsets the target's normals
      for (const tinygltf::Primitive& primitive : source.primitives) {
        const auto firstIndex = static_cast<int>(mesh->indices.size());
        const std::size_t firstVertex = mesh->vertices.size();
        PrimitiveExtras extras;
        ReadPrimitive(gltf, primitive, mesh->vertices, mesh->indices, extras);
        const std::size_t added = mesh->vertices.size() - firstVertex;
        if (extras.positions.size() != targets)
          Refuse("the primitives of mesh \"{}\" have different numbers of morph targets", mesh->Name());
        for (std::size_t t = 0; t < targets; ++t) {
          Mesh::BlendShape& shape = mesh->blendShapes[t];
          // Every primitive adds one offset for each of its vertices, so offset v always belongs
          // to vertex v of the joined mesh.
          shape.positions.insert(shape.positions.end(), extras.positions[t].begin(), extras.positions[t].end());
          // Normals are offset only where some primitive says how; the others' stay.
          if (!extras.normals[t].empty() && !turned[t]) {
            turned[t] = true;
            // Fills in zeros for the vertices before this one. If a first primitive of 100
            // vertices has no normal offsets and a second of 50 has them, 100 zeros and then 50
            // offsets make 150, one for each vertex.
            shape.normals.assign(firstVertex, Vector3{0});
          }
          if (turned[t]) {
            if (extras.normals[t].empty()) extras.normals[t].assign(added, Vector3{0});
            shape.normals.insert(shape.normals.end(), extras.normals[t].begin(), extras.normals[t].end());
          }
        }
        // A primitive without weights in a skinned mesh follows the first bone.
        if (!extras.skin.empty() && !weighted) {
          weighted = true;
          // Backfills like the normals: earlier vertices get bone 0 at full weight, so the skin
          // ends up as long as the vertex list. Drawing uses bones only when the two lengths are
          // equal.
          mesh->skin.assign(firstVertex, SkinVertex{{0, 0, 0, 0}, {1, 0, 0, 0}});
        }
        if (weighted) {
          if (extras.skin.empty()) extras.skin.assign(added, SkinVertex{{0, 0, 0, 0}, {1, 0, 0, 0}});
          mesh->skin.insert(mesh->skin.end(), extras.skin.begin(), extras.skin.end());
        }
        // This mesh joins meshes_ only after the loop, so the present size is its index. A mesh
        // without primitives does not get here and may leave the list short, which the bone check
        // below allows for.
        highestBone.resize(meshes_.size() + 1, -1);
        highestBone.back() = std::max(highestBone.back(), extras.highestBone);
        mesh->subMeshes.push_back({firstIndex, static_cast<int>(mesh->indices.size()) - firstIndex});
        if (primitive.material >= static_cast<int>(materials_.size()))
          Refuse("mesh \"{}\" names material {}, which does not exist", mesh->Name(), primitive.material);
        // One entry for each sub-mesh, in the same order. A primitive without a material gets an
        // empty one, so that later entries do not move up.
        parts.push_back(primitive.material >= 0 ? materials_[static_cast<std::size_t>(primitive.material)] : Ref<Material>());
      }
      mesh->Changed();
      meshes_.emplace_back(mesh);
      meshMaterials_.push_back(std::move(parts));
    }

    // Sized in full before the loop, because a node sets the parent of children that may come
    // later in the file. Growing the list inside the loop would also invalidate the node
    // reference.
    nodes_.resize(gltf.nodes.size());
    for (std::size_t i = 0; i < gltf.nodes.size(); ++i) {
      const tinygltf::Node& source = gltf.nodes[i];
      Node& node = nodes_[i];
      // Named before the pose is read, as ReadPose puts the name into its messages.
      node.name = NameOr(source.name, "Node", i);
      ReadPose(source, node);
      if (source.mesh >= static_cast<int>(meshes_.size()))
        Refuse("node \"{}\" names mesh {}, which does not exist", node.name, source.mesh);
      node.mesh = source.mesh;
      if (source.skin >= static_cast<int>(gltf.skins.size()))
        Refuse("node \"{}\" names skin {}, which does not exist", node.name, source.skin);
      if (source.mesh >= 0) node.skin = source.skin;
      for (int child : source.children) {
        if (child < 0 || static_cast<std::size_t>(child) >= gltf.nodes.size())
          Refuse("node \"{}\" names child {}, which does not exist", node.name, child);
        // A parent that is already set means a second node claims the child, or the same node
        // lists it twice.
        if (nodes_[static_cast<std::size_t>(child)].parent >= 0 || static_cast<std::size_t>(child) == i)
          Refuse("node {} has two parents, or is its own", child);
        nodes_[static_cast<std::size_t>(child)].parent = static_cast<int>(i);
        node.children.push_back(child);
      }
    }
    // One parent each is not enough: a ring of nodes has that too, and no top.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      std::size_t steps = 0;
      for (int at = nodes_[i].parent; at >= 0; at = nodes_[static_cast<std::size_t>(at)].parent) {
        // A climb of more steps than there are nodes must have visited one twice. Instantiate
        // recurses through children and would not end on such a ring.
        if (++steps > nodes_.size()) Refuse("node \"{}\" is its own ancestor", nodes_[i].name);
      }
    }
    std::vector<std::vector<glm::mat4>> bindPoses;
    // Comes after the node checks and before the animations; bindPoses is needed only until the
    // meshes have their copies.
    skins_ = ReadSkins(gltf, bindPoses);
    // A skinned node draws its mesh with its skin's bind poses; a mesh that two skins share is copied for the second.
    skinnedMeshes_.assign(nodes_.size(), Ref<Mesh>());
    // The skin that each original mesh was given first, or -1 while none has claimed it.
    std::vector<int> skinOfMesh(meshes_.size(), -1);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      Node& node = nodes_[i];
      if (node.skin < 0 || node.mesh < 0) continue;
      const auto mesh = static_cast<std::size_t>(node.mesh);
      const auto skin = static_cast<std::size_t>(node.skin);
      if (meshes_[mesh]->skin.empty()) {
        node.skin = -1;  // nothing of it is weighted: it draws as a plain mesh
        continue;
      }
      const int highest = mesh < highestBone.size() ? highestBone[mesh] : -1;
      // A mesh does not know its skin until a node pairs the two, so only here can its bone
      // numbers be checked against the joints. With 20 joints the highest allowed is 19.
      if (highest >= static_cast<int>(skins_[skin].joints.size()))
        Refuse("mesh \"{}\" weights joint {}, but skin \"{}\" has {}", meshes_[mesh]->Name(), highest, skins_[skin].name,
               skins_[skin].joints.size());
      Mesh* drawn = meshes_[mesh].Get();
      // If nodes 1 and 2 use a mesh with skin 0 and node 3 uses it with skin 1, the first two
      // share the original and node 3 gets a copy. The bind poses are stored in the mesh, so
      // writing skin 1's into the original would break the other two.
      if (skinOfMesh[mesh] < 0) {
        skinOfMesh[mesh] = node.skin;
      } else if (skinOfMesh[mesh] != node.skin) {
        Mesh* copy = Mesh::Create(drawn->Name() + " (" + skins_[skin].name + ")");
        made.emplace_back(copy);
        copy->vertices = drawn->vertices;
        copy->indices = drawn->indices;
        copy->subMeshes = drawn->subMeshes;
        copy->skin = drawn->skin;
        copy->blendShapes = drawn->blendShapes;
        drawn = copy;
      }
      drawn->bindPoses = bindPoses[skin];
      // Marks the mesh as altered once its bind poses are set, as they came after the first
      // Changed.
      drawn->Changed();
      skinnedMeshes_[i] = drawn;
    }
    // Runs on this half-loaded model, whose nodes and meshes are complete by now.
    animations_ = ReadAnimations(gltf, *this);
    // A file without scenes shows every node that has no parent, whatever scene it names.
    const int scene = gltf.scenes.empty() ? -1 : std::max(gltf.defaultScene, 0);
    // A file that has scenes but names no default uses scene 0.
    if (scene >= static_cast<int>(gltf.scenes.size())) Refuse("the default scene {} does not exist", scene);
    if (scene >= 0) {
      for (int root : gltf.scenes[static_cast<std::size_t>(scene)].nodes) {
        if (root < 0 || static_cast<std::size_t>(root) >= nodes_.size())
          Refuse("the scene names node {}, which does not exist", root);
        // A root that is also a child would be built twice, once by itself and once under its
        // parent.
        if (nodes_[static_cast<std::size_t>(root)].parent >= 0) Refuse("the scene's node {} is a child of another", root);
        roots_.push_back(root);
      }
    } else {
      for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].parent < 0) roots_.push_back(static_cast<int>(i));
      }
    }
  } catch (const Refusal& refusal) {
    error_ = path.string() + ": " + refusal.what;
  } catch (const std::exception& exception) {
    // Covers what the reader or the standard library throws, so a failure of that kind takes the
    // same cleanup path as a refusal.
    error_ = path.string() + ": it cannot be read: " + exception.what();
  }
  if (error_.empty()) return true;
  Log::Error("model {}: {}", Name(), error_);
  // Removes what was registered in the engine; clearing the lists below only drops this model's
  // references.
  for (const Ref<Object>& object : made) {
    if (object) Engine::Current().objects.Remove(object.Id());
  }
  nodes_.clear();
  roots_.clear();
  meshes_.clear();
  meshMaterials_.clear();
  materials_.clear();
  textures_.clear();
  skins_.clear();
  animations_.clear();
  skinnedMeshes_.clear();
  return false;
}

// Returns the root objects, one for each root of the scene, or an empty list when the file could
// not be loaded. Each call builds new renderers that share the model's meshes and materials.
std::vector<SceneObject*> Model::Instantiate(Engine& engine, SceneObject* parent) {
  std::vector<SceneObject*> built;
  if (!Load()) return built;
  // Indexed like nodes_, which lets the skins find their bones by joint number. A node that the
  // scene does not reach stays null.
  std::vector<SceneObject*> objects(nodes_.size(), nullptr);
  // An authored child of the node's name that no node has taken yet is the node's object: content can hold
  // objects on the model's paths (an anchor that others point at) before the model is built.
  const auto objectFor = [&](const Node& node, SceneObject* under) {
    if (under) {
      for (const Ref<SceneObject>& child : under->Children()) {
        SceneObject* authored = child.Get();
        // The search through objects keeps two nodes of the same name apart: with one authored
        // "Arm" and two such nodes, the first takes it and the second gets a new object.
        if (authored && authored->Name() == node.name && std::find(objects.begin(), objects.end(), authored) == objects.end()) {
          return authored;
        }
      }
    }
    return engine.CreateObject(node.name, under);
  };
  // Depth first, each node's pose set before its renderer is added, since adding one to an active object wakes it.
  const auto build = [&](const auto& self, int index, SceneObject* under) -> SceneObject* {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    SceneObject* object = objectFor(node, under);
    objects[static_cast<std::size_t>(index)] = object;
    // An authored object is kept, but its pose is replaced by the file's.
    object->localPosition = node.position;
    object->localRotation = node.rotation;
    object->localScale = node.scale;
    // Passed on from parent to child, so the whole model ends up on the layer of the object it is
    // put under.
    if (under) object->layer = under->layer;
    // Nodes with a skin are left for the second pass, as their bones may not have been built yet.
    if (node.mesh >= 0 && node.skin < 0) {
      auto* renderer = object->AddComponent<MeshRenderer>();
      renderer->mesh = meshes_[static_cast<std::size_t>(node.mesh)];
      renderer->materials = meshMaterials_[static_cast<std::size_t>(node.mesh)];
    }
    for (int child : node.children) self(self, child, object);
    return object;
  };
  for (int root : roots_) built.push_back(build(build, root, parent));
  // Skinned ones once every bone exists. A joint outside the scene's tree is a null bone.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    // Skips nodes outside the scene, as well as those Load turned back into plain meshes by
    // setting skin to -1.
    if (!objects[i] || node.skin < 0 || node.mesh < 0) continue;
    const Skin& skin = skins_[static_cast<std::size_t>(node.skin)];
    auto* renderer = objects[i]->AddComponent<SkinnedMeshRenderer>();
    renderer->mesh = skinnedMeshes_[i];
    renderer->materials = meshMaterials_[static_cast<std::size_t>(node.mesh)];
    // The order has to match the skin's joints: vertex bone numbers and bind poses both count by
    // it. A missing joint therefore still takes its place as null.
    for (int joint : skin.joints) renderer->bones.emplace_back(objects[static_cast<std::size_t>(joint)]);
    // Prefers the skeleton the file names, then the first joint; a skin without either leaves
    // rootBone unset.
    const int top = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints[0];
    if (top >= 0) renderer->rootBone = objects[static_cast<std::size_t>(top)];
  }
  return built;
}

}  // namespace engine
