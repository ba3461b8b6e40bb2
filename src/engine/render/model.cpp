#include "engine/render/model.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>

#include "engine/content/asset_database.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Model::Describe(TypeBuilder<Model>& type) { type.Base<Asset>().Field("file", &Model::file); }

namespace {

/// A fault of the file; caught once, at the top of Load.
struct Refusal {
  std::string what;
};

template <class... A>
[[noreturn]] void Refuse(fmt::format_string<A...> format, A&&... args) {
  throw Refusal{fmt::format(format, std::forward<A>(args)...)};
}

std::string NameOr(const std::string& name, const char* kind, std::size_t index) {
  return name.empty() ? fmt::format("{} {}", kind, index) : name;
}

/// The bytes of an accessor's elements, checked against its view and buffer.
struct AccessorView {
  const unsigned char* data = nullptr;  ///< null: every element is zero (an accessor without a view)
  std::size_t count = 0;
  std::size_t stride = 0;
  int components = 0;
  int componentType = 0;
  bool normalized = false;
};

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
    return view;
  }
  if (static_cast<std::size_t>(accessor.bufferView) >= gltf.bufferViews.size())
    Refuse("accessor {} ({}) names buffer view {}, which does not exist", index, what, accessor.bufferView);
  const tinygltf::BufferView& bufferView = gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (bufferView.buffer < 0 || static_cast<std::size_t>(bufferView.buffer) >= gltf.buffers.size())
    Refuse("buffer view {} names buffer {}, which does not exist", accessor.bufferView, bufferView.buffer);
  const std::vector<unsigned char>& buffer = gltf.buffers[static_cast<std::size_t>(bufferView.buffer)].data;
  view.stride = bufferView.byteStride ? bufferView.byteStride : elementSize;
  if (view.stride < elementSize) Refuse("accessor {} ({}) has a stride smaller than its elements", index, what);
  // In 64 bits a count from a hostile file cannot wrap around.
  const std::uint64_t start = static_cast<std::uint64_t>(bufferView.byteOffset) + accessor.byteOffset;
  const std::uint64_t end =
      view.count == 0 ? start : start + static_cast<std::uint64_t>(view.stride) * (view.count - 1) + elementSize;
  const std::uint64_t viewEnd = static_cast<std::uint64_t>(bufferView.byteOffset) + bufferView.byteLength;
  if (end > viewEnd || viewEnd > buffer.size())
    Refuse("accessor {} ({}) reads past the end of its buffer ({} bytes needed, {} there)", index, what, end,
           std::min<std::uint64_t>(viewEnd, buffer.size()));
  view.data = buffer.data() + start;
  return view;
}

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
      return static_cast<float>(value);
    }
    default: return 0;
  }
}

/// The elements as `width` floats each; an element of fewer components is padded with `pad`.
std::vector<float> ReadFloats(const tinygltf::Model& gltf, int index, int minComponents, int width, float pad, const char* what) {
  const AccessorView view = ViewOf(gltf, index, what);
  if (view.components < minComponents || view.components > width)
    Refuse("accessor {} ({}) has {} components a element, not {}", index, what, view.components, width);
  if (view.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE) Refuse("accessor {} ({}) holds doubles", index, what);
  std::vector<float> values(view.count * static_cast<std::size_t>(width), pad);
  if (!view.data) {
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
    if (value >= vertexCount) Refuse("index {} of accessor {} points past the {} vertices", value, index, vertexCount);
    indices[i] = value;
  }
  return indices;
}

std::uint8_t ColorByte(float channel) { return static_cast<std::uint8_t>(std::lround(maths::Clamp01(channel) * 255)); }

/// One primitive's vertices, appended to `vertices`; its triangles, appended to `indices` as clockwise ones.
void ReadPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, std::vector<MeshVertex>& vertices,
                   std::vector<std::uint32_t>& indices) {
  const auto attribute = [&primitive](const char* name) {
    auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
  };
  const int positionIndex = attribute("POSITION");
  if (positionIndex < 0) Refuse("a primitive has no positions");
  const std::vector<float> positions = ReadFloats(gltf, positionIndex, 3, 3, 0, "POSITION");
  const std::size_t count = positions.size() / 3;
  const auto check = [count](const std::vector<float>& values, int width, const char* what) {
    if (values.size() != count * static_cast<std::size_t>(width)) Refuse("{} has another count than POSITION", what);
  };
  std::vector<float> normals, uvs, colors;
  if (const int at = attribute("NORMAL"); at >= 0) check(normals = ReadFloats(gltf, at, 3, 3, 0, "NORMAL"), 3, "NORMAL");
  if (const int at = attribute("TEXCOORD_0"); at >= 0) check(uvs = ReadFloats(gltf, at, 2, 2, 0, "TEXCOORD_0"), 2, "TEXCOORD_0");
  if (const int at = attribute("COLOR_0"); at >= 0) check(colors = ReadFloats(gltf, at, 3, 4, 1, "COLOR_0"), 4, "COLOR_0");

  const std::size_t first = vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    MeshVertex vertex{};
    // Mirrored in x: glTF is right-handed, the engine left-handed.
    vertex.px = -positions[i * 3];
    vertex.py = positions[i * 3 + 1];
    vertex.pz = positions[i * 3 + 2];
    if (!std::isfinite(vertex.px) || !std::isfinite(vertex.py) || !std::isfinite(vertex.pz))
      Refuse("accessor {} (POSITION) holds a position that is not a finite number", positionIndex);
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
    local.resize(count);
    for (std::size_t i = 0; i < count; ++i) local[i] = static_cast<std::uint32_t>(i);
  }
  std::vector<std::uint32_t> triangles;
  switch (primitive.mode) {
    case TINYGLTF_MODE_TRIANGLES: triangles = std::move(local); break;
    case TINYGLTF_MODE_TRIANGLE_STRIP:
      for (std::size_t i = 2; i < local.size(); ++i) {
        // Every other triangle of a strip runs the other way round.
        if (i % 2 == 0) {
          triangles.insert(triangles.end(), {local[i - 2], local[i - 1], local[i]});
        } else {
          triangles.insert(triangles.end(), {local[i - 1], local[i - 2], local[i]});
        }
      }
      break;
    case TINYGLTF_MODE_TRIANGLE_FAN:
      for (std::size_t i = 2; i < local.size(); ++i) triangles.insert(triangles.end(), {local[0], local[i - 1], local[i]});
      break;
    default: Refuse("a primitive draws points or lines (mode {}), which are not supported", primitive.mode);
  }
  triangles.resize(triangles.size() / 3 * 3);
  // Mirroring turned the file's anticlockwise fronts clockwise as seen from the back: swapping two corners
  // puts them clockwise as seen from the front.
  for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  if (normals.empty()) {
    Mesh::SmoothNormals(std::span<MeshVertex>(vertices).subspan(first), triangles);
  }
  for (std::uint32_t index : triangles) indices.push_back(static_cast<std::uint32_t>(first) + index);
}

Image ImageOf(const tinygltf::Image& source) {
  Image image(source.width, source.height);
  const int components = source.component;
  const std::size_t bytesPerComponent = source.bits == 16 ? 2 : 1;
  const std::size_t needed = static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) *
                             static_cast<std::size_t>(components) * bytesPerComponent;
  if (source.width <= 0 || source.height <= 0 || components < 1 || components > 4 || source.image.size() < needed) return {};
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const std::size_t pixel =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(x)) *
          static_cast<std::size_t>(components);
      // 16-bit samples are little-endian: their high byte is the second.
      const auto sample = [&](int c) -> std::uint32_t {
        return source.image[(pixel + static_cast<std::size_t>(c)) * bytesPerComponent + (bytesPerComponent - 1)];
      };
      std::uint32_t r, g, b, a = 255;
      if (components <= 2) {
        r = g = b = sample(0);
        if (components == 2) a = sample(1);
      } else {
        r = sample(0);
        g = sample(1);
        b = sample(2);
        if (components == 4) a = sample(3);
      }
      image.SetPixel(x, y, r << 24 | g << 16 | b << 8 | a);
    }
  }
  return image;
}

/// A node's pose from its matrix or its translation, rotation and scale, mirrored in x.
void ReadPose(const tinygltf::Node& source, Model::Node& node) {
  if (source.matrix.size() == 16) {
    glm::mat4 matrix;
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[static_cast<std::size_t>(i)]);
    const glm::mat4 mirror = glm::scale(glm::mat4(1), {-1, 1, 1});
    matrix = mirror * matrix * mirror;
    glm::vec3 skew;
    glm::vec4 perspective;
    if (!glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective)) {
      Refuse("node \"{}\" has a matrix that is not a pose", node.name);
    }
    return;
  }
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

}  // namespace

bool Model::Load() {
  if (tried_) return error_.empty();
  tried_ = true;
  std::filesystem::path path(file);
  if (AssetDatabase::Current()) path = AssetDatabase::Current()->FilePath(file);

  std::vector<Ref<Object>> made;  // removed again when the file is refused half way
  try {
    tinygltf::TinyGLTF reader;
    tinygltf::Model gltf;
    std::string readError, warning;
    if (!std::filesystem::is_regular_file(path)) Refuse("there is no such file");
    const bool binary = path.extension() == ".glb";
    const bool read = binary ? reader.LoadBinaryFromFile(&gltf, &readError, &warning, path.string())
                             : reader.LoadASCIIFromFile(&gltf, &readError, &warning, path.string());
    if (!read) {
      while (!readError.empty() && (readError.back() == '\n' || readError.back() == ' ')) readError.pop_back();
      Refuse("it cannot be read: {}", readError.empty() ? "it is not glTF" : readError);
    }
    if (gltf.asset.version.empty() || gltf.asset.version[0] != '2') Refuse("it is glTF {}, not 2.0", gltf.asset.version);
    for (const std::string& extension : gltf.extensionsRequired) {
      if (extension != "KHR_materials_unlit") Refuse("it requires the extension {}, which is not supported", extension);
    }
    for (const tinygltf::Buffer& buffer : gltf.buffers) {
      if (buffer.data.empty()) Refuse("buffer \"{}\" is missing", buffer.uri);
    }

    Engine& engine = Engine::Current();
    for (std::size_t i = 0; i < gltf.images.size(); ++i) {
      auto texture = std::make_unique<Texture>();
      texture->SetName(Name() + "/" + NameOr(gltf.images[i].name, "image", i));
      Image pixels = ImageOf(gltf.images[i]);
      if (pixels.Empty()) Refuse("image {} could not be decoded", i);
      texture->SetPixels(std::move(pixels));
      Texture* added = engine.objects.Add(std::move(texture), &TypeOf<Texture>());
      made.emplace_back(added);
      textures_.emplace_back(added);
    }
    for (std::size_t i = 0; i < gltf.materials.size(); ++i) {
      const tinygltf::Material& source = gltf.materials[i];
      auto material = std::make_unique<Material>();
      material->SetName(Name() + "/" + NameOr(source.name, "material", i));
      material->shader = source.extensions.count("KHR_materials_unlit") ? "Unlit" : "Lit";
      const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
      if (factor.size() == 4) {
        material->SetColor("_Color", Color{factor[0], factor[1], factor[2], factor[3]});
      }
      if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        if (static_cast<std::size_t>(texture) >= gltf.textures.size())
          Refuse("material {} names texture {}, which does not exist", i, texture);
        const int image = gltf.textures[static_cast<std::size_t>(texture)].source;
        if (image < 0 || static_cast<std::size_t>(image) >= textures_.size())
          Refuse("texture {} names image {}, which does not exist", texture, image);
        Texture* picture = textures_[static_cast<std::size_t>(image)].Get();
        // One wrap mode serves both axes here: the horizontal one, which tiles more often.
        const int sampler = gltf.textures[static_cast<std::size_t>(texture)].sampler;
        const int wrap = sampler >= 0 && static_cast<std::size_t>(sampler) < gltf.samplers.size()
                             ? gltf.samplers[static_cast<std::size_t>(sampler)].wrapS
                             : TINYGLTF_TEXTURE_WRAP_REPEAT;
        picture->wrap = wrap == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrap::Clamp
                        : wrap == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror
                                                                        : TextureWrap::Repeat;
        material->SetTexture("_MainTex", picture);
      }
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
    for (std::size_t i = 0; i < gltf.meshes.size(); ++i) {
      const tinygltf::Mesh& source = gltf.meshes[i];
      Mesh* mesh = Mesh::Create(Name() + "/" + NameOr(source.name, "mesh", i));
      made.emplace_back(mesh);
      std::vector<Ref<Material>> parts;
      for (const tinygltf::Primitive& primitive : source.primitives) {
        const auto firstIndex = static_cast<int>(mesh->indices.size());
        ReadPrimitive(gltf, primitive, mesh->vertices, mesh->indices);
        mesh->subMeshes.push_back({firstIndex, static_cast<int>(mesh->indices.size()) - firstIndex});
        if (primitive.material >= static_cast<int>(materials_.size()))
          Refuse("mesh \"{}\" names material {}, which does not exist", mesh->Name(), primitive.material);
        parts.push_back(primitive.material >= 0 ? materials_[static_cast<std::size_t>(primitive.material)] : Ref<Material>());
      }
      mesh->Changed();
      meshes_.emplace_back(mesh);
      meshMaterials_.push_back(std::move(parts));
    }

    nodes_.resize(gltf.nodes.size());
    for (std::size_t i = 0; i < gltf.nodes.size(); ++i) {
      const tinygltf::Node& source = gltf.nodes[i];
      Node& node = nodes_[i];
      node.name = NameOr(source.name, "Node", i);
      ReadPose(source, node);
      if (source.mesh >= static_cast<int>(meshes_.size()))
        Refuse("node \"{}\" names mesh {}, which does not exist", node.name, source.mesh);
      node.mesh = source.mesh;
      for (int child : source.children) {
        if (child < 0 || static_cast<std::size_t>(child) >= gltf.nodes.size())
          Refuse("node \"{}\" names child {}, which does not exist", node.name, child);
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
        if (++steps > nodes_.size()) Refuse("node \"{}\" is its own ancestor", nodes_[i].name);
      }
    }
    // A file without scenes shows every node that has no parent, whatever scene it names.
    const int scene = gltf.scenes.empty() ? -1 : std::max(gltf.defaultScene, 0);
    if (scene >= static_cast<int>(gltf.scenes.size())) Refuse("the default scene {} does not exist", scene);
    if (scene >= 0) {
      for (int root : gltf.scenes[static_cast<std::size_t>(scene)].nodes) {
        if (root < 0 || static_cast<std::size_t>(root) >= nodes_.size())
          Refuse("the scene names node {}, which does not exist", root);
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
    error_ = path.string() + ": it cannot be read: " + exception.what();
  }
  if (error_.empty()) return true;
  Log::Error("model {}: {}", Name(), error_);
  for (const Ref<Object>& object : made) {
    if (object) Engine::Current().objects.Remove(object.Id());
  }
  nodes_.clear();
  roots_.clear();
  meshes_.clear();
  meshMaterials_.clear();
  materials_.clear();
  textures_.clear();
  return false;
}

std::vector<SceneObject*> Model::Instantiate(Engine& engine, SceneObject* parent) {
  std::vector<SceneObject*> built;
  if (!Load()) return built;
  // Depth first, each node's pose set before its renderer is added, since adding one to an active object wakes it.
  const auto build = [&](const auto& self, int index, SceneObject* under) -> SceneObject* {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    SceneObject* object = engine.CreateObject(node.name, under);
    object->localPosition = node.position;
    object->localRotation = node.rotation;
    object->localScale = node.scale;
    if (under) object->layer = under->layer;
    if (node.mesh >= 0) {
      auto* renderer = object->AddComponent<MeshRenderer>();
      renderer->mesh = meshes_[static_cast<std::size_t>(node.mesh)];
      renderer->materials = meshMaterials_[static_cast<std::size_t>(node.mesh)];
    }
    for (int child : node.children) self(self, child, object);
    return object;
  };
  for (int root : roots_) built.push_back(build(build, root, parent));
  return built;
}

}  // namespace engine
