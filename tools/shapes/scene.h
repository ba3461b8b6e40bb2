// A built model, as it will be written: nodes, meshes with their morph targets, a skin and animations.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "geometry.h"

namespace nelva::shapes {

struct Material {
  std::string name;
  glm::vec3 colour;  // linear
};

struct MorphTarget {
  std::string name;
  std::vector<glm::vec3> offsets;  // one a vertex of the mesh
};

struct SceneMesh {
  std::string name;
  Shaded shaded;
  int material = 0;
  // Painted meshes carry their colours in the vertices, and their material is white.
  bool vertex_colours = false;
  // Texture coordinates, one a vertex (v from the image's top), or none.
  std::vector<glm::vec2> uvs;
  std::vector<MorphTarget> morphs;
  // Skinned meshes only: four joints (indices into Scene::joints) and weights a vertex, the weights adding to 1.
  std::vector<glm::u16vec4> joints;
  std::vector<glm::vec4> weights;
};

struct SceneNode {
  std::string name;
  glm::vec3 translation{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  int mesh = -1;
  bool skinned = false;
  std::vector<int> children;
};

// A node's rotation or translation over time, played linearly between keys.
struct Channel {
  enum class Path { rotation, translation };
  int node;
  Path path = Path::rotation;
  std::vector<float> times;
  std::vector<glm::quat> rotations;     // rotation channels
  std::vector<glm::vec3> translations;  // translation channels
};

struct Animation {
  std::string name;
  std::vector<Channel> channels;
};

struct Scene {
  std::string name;
  std::vector<SceneNode> nodes;
  std::vector<int> roots;
  std::vector<SceneMesh> meshes;
  std::vector<Material> materials;
  std::vector<int> joints;  // node indices of the bones, parents first
  std::vector<glm::mat4> inverse_binds;
  std::vector<Animation> animations;
};

glm::mat4 local_matrix(const SceneNode& node);
// Each node's model-space matrix in the rest pose.
std::vector<glm::mat4> world_matrices(const Scene& scene);

}  // namespace nelva::shapes
