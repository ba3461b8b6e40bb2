/*
 * Turns a Scene into the bytes of a binary glTF 2.0 file through tinygltf. Vertex, index, skin and
 * animation data go through Writer into one shared buffer, and the accessor indices it returns are
 * what the meshes, skin and animations refer to. Names, nodes and materials go straight into the
 * model. Once the model is complete it is serialised in memory, and only then does write_glb open
 * a file. Failures come out as std::runtime_error.
 */
#include "glb.h"

#include <tiny_gltf.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nelva::shapes {
namespace {

constexpr int array_buffer = TINYGLTF_TARGET_ARRAY_BUFFER;
constexpr int element_array_buffer = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;

// Appends data to buffer 0 of a model it does not own, so the model must outlive it. Each block
// gets its own view and accessor, and the public methods other than `view` return the accessor's
// index.
class Writer {
 public:
  explicit Writer(tinygltf::Model& model) : model_(model) { model_.buffers.emplace_back(); }

  // Puts `bytes` in a view of its own, 4-byte aligned as every component type needs.
  int view(const void* bytes, std::size_t size, int target) {
    // The padding goes in before the offset is read: after 10 bytes of data the next view starts
    // at 12. It belongs to no view, so the byte length stays that of the data.
    std::vector<unsigned char>& data = model_.buffers[0].data;
    while (data.size() % 4 != 0) data.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = size;
    view.target = target;
    const auto* start = static_cast<const unsigned char*>(bytes);
    data.insert(data.end(), start, start + size);
    model_.bufferViews.push_back(view);
    return static_cast<int>(model_.bufferViews.size()) - 1;
  }

  // Floats in groups of `width`; positions need their bounds, so `bounds` writes min and max.
  int floats(const std::vector<float>& values, int width, int type, bool bounds, int target) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view(values.data(), values.size() * sizeof(float), target);
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    // Counts elements and not floats: 12 values of width 3 are 4 elements. The number of values
    // must be a multiple of `width`.
    accessor.count = values.size() / static_cast<std::size_t>(width);
    accessor.type = type;
    if (bounds) {
      // Bounds are kept for each component, value 7 of width 3 belonging to component 1. The
      // infinities give way to the first value seen, so bounds call for at least one element.
      accessor.minValues.assign(static_cast<std::size_t>(width), INFINITY);
      accessor.maxValues.assign(static_cast<std::size_t>(width), -INFINITY);
      for (std::size_t i = 0; i < values.size(); ++i) {
        std::size_t k = i % static_cast<std::size_t>(width);
        // Stored as the float's exact value, which the validator compares with the data.
        accessor.minValues[k] = std::min(accessor.minValues[k], static_cast<double>(values[i]));
        accessor.maxValues[k] = std::max(accessor.maxValues[k], static_cast<double>(values[i]));
      }
    }
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

  // Flattens the vectors component by component, so the bytes do not depend on how glm lays them
  // out. Meant for N of 2, 3 or 4.
  template <int N>
  int vectors(const std::vector<glm::vec<N, float>>& values, bool bounds, int target = array_buffer) {
    std::vector<float> flat;
    for (const auto& v : values)
      for (int k = 0; k < N; ++k) flat.push_back(v[k]);
    int type = N == 2 ? TINYGLTF_TYPE_VEC2 : N == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4;
    return floats(flat, N, type, bounds, target);
  }

  int indices(const std::vector<std::uint32_t>& values, std::size_t vertex_count) {
    tinygltf::Accessor accessor;
    accessor.count = values.size();
    accessor.type = TINYGLTF_TYPE_SCALAR;
    // With 65535 vertices the highest index is 65534, so 65535, which glTF keeps out of use as the
    // primitive restart value, cannot occur in 16 bits.
    if (vertex_count <= 65535) {
      std::vector<std::uint16_t> narrow(values.begin(), values.end());
      accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
      // `view` copies the bytes at once, so the narrowed list may go at the end of this block.
      accessor.bufferView = view(narrow.data(), narrow.size() * 2, element_array_buffer);
    } else {
      accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
      accessor.bufferView = view(values.data(), values.size() * 4, element_array_buffer);
    }
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

  int joints(const std::vector<glm::u16vec4>& values, std::size_t joint_count) {
    tinygltf::Accessor accessor;
    accessor.count = values.size();
    accessor.type = TINYGLTF_TYPE_VEC4;
    // With 256 joints the highest index is 255 and still fits a byte. The values count places in
    // the skin's joint list, not nodes. Four bytes a vertex also keep the elements 4-byte aligned.
    if (joint_count <= 256) {
      std::vector<std::uint8_t> narrow;
      for (glm::u16vec4 j : values)
        for (int k = 0; k < 4; ++k) narrow.push_back(static_cast<std::uint8_t>(j[k]));
      accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
      accessor.bufferView = view(narrow.data(), narrow.size(), array_buffer);
    } else {
      accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
      accessor.bufferView = view(values.data(), values.size() * sizeof(glm::u16vec4), array_buffer);
    }
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

 private:
  tinygltf::Model& model_;
};

std::vector<double> doubles(glm::vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

// The scene's own indices for materials, meshes, nodes and joints are written unchanged. The loops
// must therefore keep the scene's order and skip nothing, or those references would point at the
// wrong entry.
std::vector<unsigned char> to_glb(const Scene& scene) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "nelva_shapes";
  Writer writer(model);

  for (const Material& material : scene.materials) {
    tinygltf::Material out;
    out.name = material.name;
    out.pbrMetallicRoughness.baseColorFactor = {material.colour.r, material.colour.g, material.colour.b, 1.0};
    out.pbrMetallicRoughness.metallicFactor = 0.0;
    out.pbrMetallicRoughness.roughnessFactor = 0.9;
    out.doubleSided = false;
    model.materials.push_back(out);
  }

  for (const SceneMesh& mesh : scene.meshes) {
    tinygltf::Primitive primitive;
    // glTF wants the same count for each attribute of a primitive, so uvs, joints and weights need
    // one entry for each shaded vertex, in the same order.
    if (!mesh.uvs.empty()) primitive.attributes["TEXCOORD_0"] = writer.vectors(mesh.uvs, false);
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = mesh.material;
    primitive.attributes["POSITION"] = writer.vectors(mesh.shaded.positions, true);
    primitive.attributes["NORMAL"] = writer.vectors(mesh.shaded.normals, false);
    // glTF multiplies vertex colours by the material's base colour, so a white material shows them
    // unchanged.
    if (mesh.vertex_colours) primitive.attributes["COLOR_0"] = writer.vectors(mesh.shaded.colours, false);
    if (!mesh.joints.empty()) {
      primitive.attributes["JOINTS_0"] = writer.joints(mesh.joints, scene.joints.size());
      primitive.attributes["WEIGHTS_0"] = writer.vectors(mesh.weights, false);
    }
    primitive.indices = writer.indices(mesh.shaded.indices, mesh.shaded.positions.size());
    tinygltf::Mesh out;
    out.name = mesh.name;
    tinygltf::Value::Array names;
    // Offsets are added to the base positions, one for each shaded vertex. Weights, names and
    // targets grow together, so entry i of each means the same morph; a weight of 0 leaves the
    // shape at rest.
    for (const MorphTarget& morph : mesh.morphs) {
      // Morph positions need bounds like any other.
      primitive.targets.push_back({{"POSITION", writer.vectors(morph.offsets, true)}});
      out.weights.push_back(0.0);
      names.emplace_back(morph.name);
    }
    // glTF has no field for the name of a morph target; `targetNames` in the extras is the usual
    // convention.
    if (!names.empty()) out.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
    out.primitives.push_back(primitive);
    model.meshes.push_back(out);
  }

  // There is at most one skin, hence index 0. When the scene has no joints this stays -1,
  // tinygltf's value for none, even on a node marked as skinned.
  int skin = -1;
  if (!scene.joints.empty()) {
    std::vector<float> matrices;
    // Column by column, as glTF stores matrices, so a translation lands in values 12 to 14. The
    // matrices must follow the order of `scene.joints`, one for each joint.
    for (const glm::mat4& m : scene.inverse_binds)
      for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) matrices.push_back(m[column][row]);
    tinygltf::Skin out;
    out.name = scene.name + "_skin";
    out.joints = scene.joints;
    out.skeleton = scene.joints[0];
    out.inverseBindMatrices = writer.floats(matrices, 16, TINYGLTF_TYPE_MAT4, false, -1);
    model.skins.push_back(out);
    skin = 0;
  }

  for (const SceneNode& node : scene.nodes) {
    tinygltf::Node out;
    out.name = node.name;
    // A transform part left at its identity is not set, which glTF reads as that same identity.
    if (node.translation != glm::vec3(0)) out.translation = doubles(node.translation);
    // The glm constructor takes w first, while glTF stores x, y, z, w.
    if (node.rotation != glm::quat(1, 0, 0, 0))
      out.rotation = {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    if (node.scale != glm::vec3(1)) out.scale = doubles(node.scale);
    out.mesh = node.mesh;
    if (node.skinned) out.skin = skin;
    out.children = node.children;
    model.nodes.push_back(out);
  }

  for (const Animation& animation : scene.animations) {
    tinygltf::Animation out;
    out.name = animation.name;
    for (const Channel& channel : animation.channels) {
      bool rotation = channel.path == Channel::Path::rotation;
      tinygltf::AnimationSampler sampler;
      // glTF requires bounds on key times, so these are written with min and max. The target of -1
      // marks data that is neither vertices nor indices.
      sampler.input = writer.floats(channel.times, 1, TINYGLTF_TYPE_SCALAR, true, -1);
      if (rotation) {
        std::vector<glm::vec4> rotations;
        for (const glm::quat& q : channel.rotations) rotations.push_back({q.x, q.y, q.z, q.w});
        sampler.output = writer.vectors(rotations, false, -1);
      } else {
        sampler.output = writer.vectors(channel.translations, false, -1);
      }
      sampler.interpolation = "LINEAR";
      out.samplers.push_back(sampler);
      tinygltf::AnimationChannel target;
      // Counts within this animation, not across the model, and each channel has a sampler of its
      // own.
      target.sampler = static_cast<int>(out.samplers.size()) - 1;
      target.target_node = channel.node;
      target.target_path = rotation ? "rotation" : "translation";
      out.channels.push_back(target);
    }
    model.animations.push_back(out);
  }

  tinygltf::Scene out;
  out.name = scene.name;
  out.nodes = scene.roots;
  model.scenes.push_back(out);
  model.defaultScene = 0;

  std::vector<unsigned char>& data = model.buffers[0].data;
  while (data.size() % 4 != 0) data.push_back(0);

  std::ostringstream stream;
  tinygltf::TinyGLTF gltf;
  // The two flags ask for compact JSON and for the binary container.
  if (!gltf.WriteGltfSceneToStream(&model, stream, false, true)) throw std::runtime_error("the glTF writer refused the model");
  std::string bytes = stream.str();
  return {bytes.begin(), bytes.end()};
}

// The bytes are complete before the file is opened, so a model the writer refuses leaves an
// existing file untouched.
void write_glb(const Scene& scene, const std::string& path) {
  std::vector<unsigned char> bytes = to_glb(scene);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state and the write does nothing, so this check
  // catches that case too.
  if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace nelva::shapes
