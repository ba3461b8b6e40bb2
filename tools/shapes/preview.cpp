/*
 * Draws posed scenes into PNG files with a small software rasteriser. Animation, morphs and
 * skinning are applied first, which leaves one flat list of triangles for all models; draw_view
 * then fits that list to a square and fills it against a depth buffer. write_preview puts three
 * views side by side on a plain background, while write_picture draws one view enlarged, averages
 * it down and adds an outline with transparency. Colours stay linear until write_png converts
 * them. An image's colour and depth must be filled before draw_view is called on it.
 */
#include "preview.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

namespace nelva::shapes {
namespace {

// Greater depth is nearer to the viewer, and -INFINITY marks a pixel that no triangle has covered.
struct Image {
  int width, height;
  std::vector<glm::vec3> colour;
  std::vector<float> depth;

  // The index of pixel (x, y) in `colour` and `depth`, row by row.
  std::size_t at(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

struct Triangle {
  std::array<glm::vec3, 3> position;  // model space
  std::array<glm::vec3, 3> normal;
  std::array<glm::vec3, 3> colour;
};

// World matrices with the posed nodes' locals put in, by name.
std::vector<glm::mat4> posed_world(Scene scene, const std::map<std::string, SceneNode>& posed) {
  // Works on its own copy of the scene, so the caller's rest pose is kept. Nodes are matched by
  // name, and those without an entry keep their own translation and rotation.
  for (SceneNode& node : scene.nodes) {
    auto found = posed.find(node.name);
    if (found == posed.end() || node.skinned) continue;
    node.translation = found->second.translation;
    node.rotation = found->second.rotation;
  }
  return world_matrices(scene);
}

void collect(const Scene& scene, const std::map<std::string, SceneNode>& posed, const Pose& pose, const glm::mat4& place,
             std::vector<Triangle>& out) {
  std::vector<glm::mat4> world = posed_world(scene, posed);
  // Applied before the joint matrices are built, so skinned and rigid meshes are both moved by
  // `place`.
  for (glm::mat4& m : world) m = place * m;
  std::vector<glm::mat4> joint_matrices;
  // The inverse bind takes a vertex from the rest pose into the joint's own space, and the joint's
  // world matrix puts it where the posed joint is.
  for (std::size_t j = 0; j < scene.joints.size(); ++j)
    joint_matrices.push_back(world[static_cast<std::size_t>(scene.joints[j])] * scene.inverse_binds[j]);
  for (std::size_t n = 0; n < scene.nodes.size(); ++n) {
    const SceneNode& node = scene.nodes[n];
    if (node.mesh < 0) continue;
    const SceneMesh& mesh = scene.meshes[static_cast<std::size_t>(node.mesh)];
    glm::vec3 base = scene.materials[static_cast<std::size_t>(mesh.material)].colour;
    std::vector<glm::vec3> positions = mesh.shaded.positions;
    // Offsets are added before any matrix, so they are in the mesh's rest space. A mesh without a
    // morph of the given name is left as it is.
    for (const MorphTarget& morph : mesh.morphs) {
      auto weight = pose.morphs.find(morph.name);
      if (weight == pose.morphs.end()) continue;
      for (std::size_t v = 0; v < positions.size(); ++v) positions[v] += morph.offsets[v] * weight->second;
    }
    // Every vertex gets a matrix: the node's own for a rigid mesh, replaced below by a blend of
    // four joints for a skinned one.
    std::vector<glm::mat4> matrices(positions.size(), world[n]);
    // Skinned meshes are written in model space for the rest pose; their joints move them.
    if (node.skinned)
      for (std::size_t v = 0; v < positions.size(); ++v) {
        glm::mat4 m(0);
        // The weights are used as they are, so they must sum to 1; the position is later taken
        // without dividing by w.
        for (int k = 0; k < 4; ++k) m += joint_matrices[mesh.joints[v][k]] * mesh.weights[v][k];
        matrices[v] = m;
      }
    for (std::size_t i = 0; i + 2 < mesh.shaded.indices.size(); i += 3) {
      Triangle t;
      for (int k = 0; k < 3; ++k) {
        std::uint32_t v = mesh.shaded.indices[i + static_cast<std::size_t>(k)];
        // The inverse transpose keeps normals perpendicular to a stretched surface: where x is
        // scaled by 2, the normal's x is scaled by 1/2.
        glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrices[v])));
        t.position[static_cast<std::size_t>(k)] = glm::vec3(matrices[v] * glm::vec4(positions[v], 1));
        t.normal[static_cast<std::size_t>(k)] = glm::normalize(normals * mesh.shaded.normals[v]);
        t.colour[static_cast<std::size_t>(k)] = mesh.vertex_colours ? base * mesh.shaded.colours[v] : base;
      }
      out.push_back(t);
    }
  }
}

// Soft light as the game's picture book has it: a warm key from the upper left front, a sky fill and a ground bounce.
glm::vec3 light(glm::vec3 albedo, glm::vec3 normal) {
  glm::vec3 key = glm::normalize(glm::vec3(-0.5f, 0.8f, 0.6f));
  float diffuse = std::max(glm::dot(normal, key), 0.0f);
  float sky = 0.5f + 0.5f * normal.y;
  return albedo * (glm::vec3(1.0f, 0.96f, 0.9f) * diffuse * 0.85f +
                   glm::mix(glm::vec3(0.25f, 0.22f, 0.2f), glm::vec3(0.45f, 0.5f, 0.6f), sky));
}

// Draws into the square of columns that starts at `left`, without perspective. The triangles are
// fitted anew for each view, so two views of one model can differ in scale.
void draw_view(Image& image, int left, int size, const std::vector<Triangle>& triangles, const glm::mat3& view) {
  glm::vec3 low(INFINITY), high(-INFINITY);
  for (const Triangle& t : triangles)
    for (glm::vec3 p : t.position) {
      low = glm::min(low, view * p);
      high = glm::max(high, view * p);
    }
  glm::vec3 centre = (low + high) * 0.5f;
  // The larger of width and height fills the square less a margin. A model 2 wide and 1 high in a
  // view of 320 has extent 2.2 and is drawn about 291 pixels wide.
  float extent = std::max(high.x - low.x, high.y - low.y) * 1.1f;
  // The lower bound avoids a division by zero when all points fall on one spot.
  float scale = static_cast<float>(size) / std::max(extent, 1e-6f);
  auto to_screen = [&](glm::vec3 p) {
    glm::vec3 v = view * p;
    return glm::vec3(static_cast<float>(left) + static_cast<float>(size) / 2 + (v.x - centre.x) * scale,
                     static_cast<float>(size) / 2 - (v.y - centre.y) * scale, v.z);
  };
  for (const Triangle& t : triangles) {
    std::array<glm::vec3, 3> s{to_screen(t.position[0]), to_screen(t.position[1]), to_screen(t.position[2])};
    // Twice the signed area. A counter-clockwise triangle such as (0,0), (1,0), (0,1) gets -1 once
    // y is flipped, so front faces are negative. Zero is dropped too, which keeps the divisions by
    // `area` below valid.
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
    // Back faces are dropped as the game drops them (no material is double sided); y runs down on screen.
    if (area >= 0) continue;
    // Clamped to this view's own columns, so that a triangle cannot spill into the view beside it.
    int x0 = std::max(left, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    int x1 = std::min(left + size - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        auto edge = [&](int a, int b) { return (s[b].x - s[a].x) * (p.y - s[a].y) - (s[b].y - s[a].y) * (p.x - s[a].x); };
        // Each weight is 1 at its own corner and 0 on the opposite edge, and the three sum to 1.
        // Dividing by the negative area makes them positive inside the triangle.
        float w0 = edge(1, 2) / area, w1 = edge(2, 0) / area, w2 = edge(0, 1) / area;
        // A weight of exactly 0 counts as inside, so neighbours leave no gap along a shared edge.
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
        std::size_t at = image.at(x, y);
        // On equal depth the triangle drawn first stays.
        if (z <= image.depth[at]) continue;
        image.depth[at] = z;
        // Blending unit normals shortens them, so the result is normalised again before lighting.
        glm::vec3 normal = glm::normalize(w0 * t.normal[0] + w1 * t.normal[1] + w2 * t.normal[2]);
        glm::vec3 albedo = w0 * t.colour[0] + w1 * t.colour[1] + w2 * t.colour[2];
        image.colour[at] = light(albedo, normal);
      }
    }
  }
}

// The inversions at both ends let an earlier result be passed as `crc` to continue over more data.
std::uint32_t crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The subtraction gives all ones or all zeros, so the constant is mixed in only when the bit
    // shifted out is set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Most significant byte first, as PNG stores its integers: 0x01020304 is written as 01 02 03 04.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data; hence the
// joined `body`. `type` must have four characters.
void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<unsigned char> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(body.data(), body.size()));
}

// Converts a linear value to an sRGB byte, clamped first: 0.5 becomes 188, and anything above 1
// becomes 255.
unsigned char to_srgb(float linear) {
  float c = std::clamp(linear, 0.0f, 1.0f);
  float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
  return static_cast<unsigned char>(std::lround(v * 255));
}

// An uncompressed PNG: no library is needed, and pictures are small. With `alpha`, the image's coverage is written too.
void write_png(const Image& image, const std::string& path, const std::vector<float>* alpha = nullptr) {
  std::vector<unsigned char> raw;
  for (int y = 0; y < image.height; ++y) {
    // Each PNG row starts with its filter type; 0 means the bytes are stored unfiltered.
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at = image.at(x, y);
      for (int k = 0; k < 3; ++k) raw.push_back(to_srgb(image.colour[at][k]));
      // Coverage is not a colour, so it is scaled directly and skips the sRGB curve.
      if (alpha) raw.push_back(static_cast<unsigned char>(std::lround(std::clamp((*alpha)[at], 0.0f, 1.0f) * 255)));
    }
  }
  std::vector<unsigned char> z{0x78, 0x01};
  // A stored deflate block has a 16-bit length, so the data is cut into pieces of at most 65535:
  // 70000 bytes become blocks of 65535 and 4465. The test for 0 still gives empty data one final
  // block.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    // 1 marks the last block. The length follows, low byte first, and then its complement, which
    // decoders check.
    z.push_back(at + length >= raw.size() ? 1 : 0);
    z.push_back(static_cast<unsigned char>(length & 0xff));
    z.push_back(static_cast<unsigned char>(length >> 8));
    z.push_back(static_cast<unsigned char>(~length & 0xff));
    z.push_back(static_cast<unsigned char>((~length >> 8) & 0xff));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    if (at + length >= raw.size()) break;
  }
  // The Adler-32 checksum that ends a zlib stream, taken over the uncompressed bytes and stored
  // high byte first, unlike the block lengths.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);
  std::vector<unsigned char> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  put32(header, static_cast<std::uint32_t>(image.width));
  put32(header, static_cast<std::uint32_t>(image.height));
  // Eight bits per channel, then colour type 6 for RGBA or 2 for RGB; it must agree with the bytes
  // pushed per pixel above.
  header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A path that could not be opened is caught here too, since writing to an unopened stream leaves
  // it failed.
  if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

std::map<std::string, SceneNode> sample_animation(const Scene& scene, const Animation& animation, float time) {
  std::map<std::string, SceneNode> out;
  for (const Channel& channel : animation.channels) {
    const SceneNode& rest = scene.nodes[static_cast<std::size_t>(channel.node)];
    // Starts from the node's rest state and is shared by all channels of that node, so a rotation
    // and a translation combine, and a part without a channel stays at rest.
    SceneNode& node = out.try_emplace(rest.name, rest).first->second;
    // The span the time falls in, held at the ends.
    std::size_t next =
        static_cast<std::size_t>(std::upper_bound(channel.times.begin(), channel.times.end(), time) - channel.times.begin());
    // With times 0, 1, 2, a time of 1.5 gives a = 1, b = 2 and u = 0.5; a time of -1 gives a = b =
    // 0, and 5 gives a = b = 2. The times must be sorted and not empty.
    std::size_t a = next == 0 ? 0 : std::min(next - 1, channel.times.size() - 1);
    std::size_t b = std::min(next, channel.times.size() - 1);
    float u = a == b ? 0 : (time - channel.times[a]) / (channel.times[b] - channel.times[a]);
    if (channel.path == Channel::Path::rotation)
      node.rotation = glm::slerp(channel.rotations[a], channel.rotations[b], u);
    else
      node.translation = glm::mix(channel.translations[a], channel.translations[b], u);
  }
  return out;
}

namespace {

// Every model's triangles, posed, the held ones in their bones' frames.
std::vector<Triangle> posed_triangles(const std::vector<PreviewModel>& models, const Pose& pose) {
  std::map<std::string, SceneNode> posed;
  if (!pose.animation.empty()) {
    bool found = false;
    for (const PreviewModel& model : models)
      for (const Animation& animation : model.scene.animations)
        if (!found && animation.name == pose.animation) {
          posed = sample_animation(model.scene, animation, pose.time);
          found = true;
        }
    if (!found) throw std::runtime_error("no animation \"" + pose.animation + "\" to preview");
  }
  std::vector<Triangle> triangles;
  // Worked out once from the posed first model, in node order, so a bone's index in `nodes` also
  // finds its matrix.
  std::vector<glm::mat4> holder = posed_world(models.front().scene, posed);
  for (const PreviewModel& model : models) {
    glm::mat4 place(1);
    if (!model.bone.empty()) {
      const std::vector<SceneNode>& nodes = models.front().scene.nodes;
      auto bone =
          std::find_if(nodes.begin(), nodes.end(), [&](const SceneNode& n) { return n.name == model.bone && !n.skinned; });
      if (bone == nodes.end()) throw std::runtime_error("no bone \"" + model.bone + "\" to hold " + model.scene.name);
      place = holder[static_cast<std::size_t>(bone - nodes.begin())];
    }
    // A held model gets no animation of its own and moves only with its bone; morph weights still
    // reach it.
    collect(model.scene, model.bone.empty() ? posed : std::map<std::string, SceneNode>{}, pose, place, triangles);
  }
  return triangles;
}

// A view from a little above, turned `degrees` about the upright: -35 is the three-quarter view, -90 the side.
glm::mat3 three_quarter_view(float degrees = -35) {
  glm::mat3 turn = glm::mat3(glm::rotate(glm::mat4(1), glm::radians(degrees), glm::vec3(0, 1, 0)));
  glm::mat3 tilt = glm::mat3(glm::rotate(glm::mat4(1), glm::radians(20.0f), glm::vec3(1, 0, 0)));
  // The turn is applied first and the tilt second, so the camera looks down by the same 20 degrees
  // whatever the turn.
  return tilt * turn;
}

}  // namespace

void write_preview(const std::vector<PreviewModel>& models, const std::string& png_path, int view_size, const Pose& pose) {
  std::vector<Triangle> triangles = posed_triangles(models, pose);
  Image image{view_size * 3, view_size, {}, {}};
  // at(0, height) is one past the last pixel and so equals the pixel count: 307200 for 960 by 320.
  image.colour.assign(image.at(0, image.height), glm::vec3(0.75f, 0.85f, 0.95f));
  image.depth.assign(image.colour.size(), -INFINITY);
  // Rows of a view matrix: screen right, screen up, towards the viewer. Models face +z.
  glm::mat3 front = glm::transpose(glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)));
  // Seen from the -x side, so a model that faces +z looks to the right of the image.
  glm::mat3 side = glm::transpose(glm::mat3(glm::vec3(0, 0, 1), glm::vec3(0, 1, 0), glm::vec3(-1, 0, 0)));
  draw_view(image, 0, view_size, triangles, front);
  draw_view(image, view_size, view_size, triangles, side);
  draw_view(image, view_size * 2, view_size, triangles, three_quarter_view());
  write_png(image, png_path);
}

void write_picture(const std::vector<PreviewModel>& models, const std::string& png_path, int size, const Pose& pose, float turn) {
  // Drawn at three times the size and averaged down, so that edges are smooth.
  constexpr int kSamples = 3;
  // A size of 320 is drawn as 960 by 960, nine samples for each final pixel.
  const int big = size * kSamples;
  Image image{big, big, {}, {}};
  image.colour.assign(image.at(0, big), glm::vec3(0));
  image.depth.assign(image.colour.size(), -INFINITY);
  draw_view(image, 0, big, posed_triangles(models, pose), three_quarter_view(turn));
  Image small{size, size, {}, {}};
  small.colour.assign(small.at(0, size), glm::vec3(0));
  std::vector<float> cover(small.colour.size(), 0);
  for (int y = 0; y < big; ++y)
    for (int x = 0; x < big; ++x) {
      const std::size_t from = image.at(x, y);
      // Uncovered samples are left out of the sum, so the black background does not darken the
      // edges.
      if (image.depth[from] == -INFINITY) continue;
      const std::size_t to = small.at(x / kSamples, y / kSamples);
      small.colour[to] += image.colour[from];
      // Coverage grows by a ninth per sample: six covered samples give about 0.67.
      cover[to] += 1.0f / (kSamples * kSamples);
    }
  // An ink outline a little over 1 % of the size wide, under the model, as the interface's icons have.
  const glm::vec3 ink = glm::pow(glm::vec3(0x2F, 0x3B, 0x5C) / 255.0f, glm::vec3(2.2f));
  // 320 gives a reach of 4 pixels; sizes below 160 get the minimum of 1.
  const int reach = std::max(1, size / 80);
  std::vector<float> alpha(cover.size(), 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float ring = 0;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= size || v >= size || dx * dx + dy * dy > reach * reach) continue;
          // The greatest coverage within a disc of radius `reach` widens the silhouette. It reads
          // `cover`, which this loop never changes, so colours can be replaced in place.
          ring = std::max(ring, cover[small.at(u, v)]);
        }
      const std::size_t at = small.at(x, y);
      // cover * 9 is the number of covered samples, so this is the mean of those alone; the test
      // avoids dividing by zero.
      glm::vec3 model = cover[at] > 0 ? small.colour[at] / (cover[at] * kSamples * kSamples) : glm::vec3(0);
      // A partly covered edge pixel blends into ink, and one with no coverage is pure ink, which
      // shows only where `ring` is above 0.
      small.colour[at] = glm::mix(ink, model, cover[at]);
      alpha[at] = ring;
    }
  write_png(small, png_path, &alpha);
}

}  // namespace nelva::shapes
