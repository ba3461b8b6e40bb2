/*
 * Turns a parsed JSON recipe into a Scene of nodes, meshes, materials, joints and animations.
 * Value wraps each piece of JSON with its place in the document and does the type and range
 * checks, so the rest of the code reads through it and stops at the first complaint. Builder reads
 * the palette, then the bones, then the tree of parts, and animations last, because each stage
 * looks up what earlier ones stored. A part's mesh is generated, deformed, scattered, painted and
 * morphed in its own space, then shaded. Whether the recipe has bones decides the output: without
 * them each part becomes a node of a hierarchy, with them all parts are baked into model space,
 * weighted to bones and merged into one mesh.
 */
#include "recipe.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace nelva::shapes {
namespace {

using nlohmann::json;

// A value of the recipe with where it is, so that every complaint names its line.
class Value {
 public:
  // Keeps pointers to the document and the JSON value, not copies, so both must outlive this Value
  // and must not move while it is in use.
  Value(const JsonDocument& document, const json& value, std::string pointer)
      : document_(&document), value_(&value), pointer_(std::move(pointer)) {}

  // Being noreturn lets functions such as axis, read_shape and bone_index end on a fail without
  // returning a value.
  [[noreturn]] void fail(const std::string& message) const { document_->fail(pointer_, message); }
  const json& raw() const { return *value_; }
  const std::string& pointer() const { return pointer_; }

  bool has(const std::string& key) const { return value_->is_object() && value_->contains(key); }
  // The check has to come first: operator[] on a const nlohmann json must not be given a missing
  // key. The pointer grows by one step, so "name" inside "/parts/0" becomes "/parts/0/name".
  Value at(const std::string& key) const {
    if (!has(key)) fail("needs \"" + key + "\"");
    return {*document_, (*value_)[key], pointer_ + "/" + key};
  }
  std::optional<Value> find(const std::string& key) const {
    if (!has(key)) return std::nullopt;
    return at(key);
  }
  std::vector<Value> items() const {
    if (!value_->is_array()) fail("should be a list");
    std::vector<Value> out;
    // Each element gets its index in the pointer, so the third part is "/parts/2" and a complaint
    // inside it points there.
    for (std::size_t i = 0; i < value_->size(); ++i)
      out.emplace_back(*document_, (*value_)[i], pointer_ + "/" + std::to_string(i));
    return out;
  }
  // Every key must be one that is read: a misspelt key would otherwise be dropped without a word.
  void only(std::initializer_list<const char*> keys) const {
    // Call this before reading optional fields: has, and the getters with a fallback, treat a
    // value that is not an object as having no keys.
    if (!value_->is_object()) fail("should be an object");
    for (const auto& [key, unused] : value_->items()) {
      if (std::none_of(keys.begin(), keys.end(), [&name = key](const char* allowed) { return name == allowed; })) {
        Value(*document_, unused, pointer_ + "/" + key).fail("unknown key \"" + key + "\"");
      }
    }
  }

  float number() const {
    if (!value_->is_number()) fail("should be a number");
    return value_->get<float>();
  }
  float number(const std::string& key, float fallback) const { return has(key) ? at(key).number() : fallback; }
  float positive(const std::string& key, float fallback) const {
    float value = number(key, fallback);
    // Written as a negation so that NaN is refused too. The fallback goes through the same test,
    // so it must itself be above 0; otherwise at would complain of a missing key.
    if (!(value > 0)) at(key).fail("should be more than 0");
    return value;
  }
  // The fallback is returned without being held against least. In the recipe 3 is accepted but 3.0
  // is not, since the parser stores that as a floating-point number.
  int count(const std::string& key, int fallback, int least) const {
    if (!has(key)) return fallback;
    Value v = at(key);
    if (!v.raw().is_number_integer() || v.raw().get<int>() < least)
      v.fail("should be a whole number of at least " + std::to_string(least));
    return v.raw().get<int>();
  }
  bool flag(const std::string& key, bool fallback) const {
    if (!has(key)) return fallback;
    Value v = at(key);
    if (!v.raw().is_boolean()) v.fail("should be true or false");
    return v.raw().get<bool>();
  }
  std::string text() const {
    if (!value_->is_string()) fail("should be a string");
    return value_->get<std::string>();
  }
  std::string text(const std::string& key, const std::string& fallback) const { return has(key) ? at(key).text() : fallback; }
  // Checks the lower bound alone; a caller that needs an exact length, as the tube's radii do,
  // must compare the size itself.
  std::vector<float> numbers(std::size_t least) const {
    if (!value_->is_array() || value_->size() < least) fail("should be a list of at least " + std::to_string(least) + " numbers");
    std::vector<float> out;
    for (const Value& item : items()) out.push_back(item.number());
    return out;
  }
  glm::vec2 vec2() const {
    if (!value_->is_array() || value_->size() != 2) fail("should be [x, y]");
    return {items()[0].number(), items()[1].number()};
  }
  glm::vec3 vec3() const {
    if (!value_->is_array() || value_->size() != 3) fail("should be [x, y, z]");
    auto v = items();
    return {v[0].number(), v[1].number(), v[2].number()};
  }
  glm::vec3 vec3(const std::string& key, glm::vec3 fallback) const { return has(key) ? at(key).vec3() : fallback; }
  // A number for all three, or [x, y, z].
  glm::vec3 scale(const std::string& key, glm::vec3 fallback) const {
    if (!has(key)) return fallback;
    Value v = at(key);
    return v.raw().is_number() ? glm::vec3(v.number()) : v.vec3();
  }
  // Gives the index used to subscript a vec3: 0 for x, 1 for y, 2 for z. The fallback is such an
  // index as well.
  int axis(const std::string& key, int fallback) const {
    if (!has(key)) return fallback;
    std::string name = at(key).text();
    if (name == "x") return 0;
    if (name == "y") return 1;
    if (name == "z") return 2;
    at(key).fail("should be \"x\", \"y\" or \"z\"");
  }

 private:
  const JsonDocument* document_;
  const json* value_;
  std::string pointer_;
};

// The standard sRGB curve: a straight piece near black and a power curve above it. A channel of
// 128/255, about 0.502, becomes about 0.216.
glm::vec3 srgb_to_linear(glm::vec3 c) {
  auto one = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return {one(c.r), one(c.g), one(c.b)};
}

// The length and digit checks come before std::stoi, which would throw its own exception, without
// a place in the recipe, on bad digits. "#ff8000" is read at offsets 1, 3 and 5 as 255, 128 and 0,
// giving roughly (1, 0.216, 0) in linear light.
glm::vec3 parse_hex(const Value& value) {
  std::string text = value.text();
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    value.fail("a colour is written #rrggbb");
  auto channel = [&](int at) {
    return static_cast<float>(std::stoi(text.substr(static_cast<std::size_t>(at), 2), nullptr, 16)) / 255.0f;
  };
  return srgb_to_linear({channel(1), channel(3), channel(5)});
}

// The name a mirrored copy gets: left and right swap, anything else gets "_mirror".
std::string mirrored_name(const std::string& name) {
  // The name must be longer than the tail, so a bare "_l" does not count as a left side and
  // becomes "_l_mirror".
  auto ends = [&](const std::string& tail) { return name.size() > tail.size() && name.ends_with(tail); };
  if (ends("_l")) return name.substr(0, name.size() - 2) + "_r";
  if (ends("_r")) return name.substr(0, name.size() - 2) + "_l";
  if (ends("_left")) return name.substr(0, name.size() - 5) + "_right";
  if (ends("_right")) return name.substr(0, name.size() - 6) + "_left";
  return name + "_mirror";
}

// A reflection rather than a rotation. It is applied to the mesh itself, while Transform::mirrored
// keeps the node's transform free of negative scale.
const glm::mat4 mirror_x = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
// Body masks are a 4 x 4 grid of regions; the bottom row is never hidden.
const glm::vec2 never_masked(0.125f, 0.875f);

// The defaults are the identity, so a part that gives no placement sits exactly where its parent
// does.
struct Transform {
  glm::vec3 translation{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};

  glm::mat4 matrix() const {
    // Read from right to left: scale first, then rotate, then move, so the scale follows the
    // part's own axes and does not stretch its position.
    return glm::translate(glm::mat4(1), translation) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);
  }
  // The same transform seen in the mirror x -> -x: M' = S M S.
  Transform mirrored() const {
    // Turns about x look the same in the mirror while turns about y and z reverse, hence the two
    // negated quaternion components. Scale is unchanged because a diagonal matrix commutes with
    // the reflection. A part at (0.3, 1, 0) goes to (-0.3, 1, 0).
    return {{-translation.x, translation.y, translation.z}, {rotation.w, rotation.x, -rotation.y, -rotation.z}, scale};
  }
};

Transform read_transform(const Value& part) {
  return {part.vec3("position", glm::vec3(0)), euler_degrees(part.vec3("rotation", glm::vec3(0))),
          part.scale("scale", glm::vec3(1))};
}

// Picks the generator by type. Each branch first limits the keys to those it reads, so a "height"
// on a box is refused rather than ignored. Counts carry the least number of segments or rings that
// the branch accepts.
Mesh read_shape(const Value& shape) {
  std::string type = shape.at("type").text();
  if (type == "box") {
    shape.only({"type", "size", "round", "round_segments"});
    return box(shape.scale("size", glm::vec3(1)), shape.number("round", 0), shape.count("round_segments", 2, 1));
  }
  if (type == "sphere") {
    shape.only({"type", "radius", "radii", "segments", "rings"});
    // With "radii" given, "radius" is not read at all.
    glm::vec3 radii = shape.has("radii") ? shape.at("radii").vec3() : glm::vec3(shape.positive("radius", 0.5f));
    return ellipsoid(radii, shape.count("segments", 12, 3), shape.count("rings", 8, 2));
  }
  if (type == "cylinder" || type == "cone") {
    shape.only({"type", "radius", "radius_top", "radius_bottom", "height", "segments", "caps"});
    float radius = shape.number("radius", 0.5f);
    // The general radius serves as default for both ends, except that a cone's top defaults to 0.
    // A cone with radius 0.3 gets bottom 0.3 and top 0; setting "radius_top" to 0.1 truncates it.
    float bottom = shape.number("radius_bottom", radius);
    float top = shape.number("radius_top", type == "cone" ? 0.0f : radius);
    if (bottom < 0 || top < 0 || bottom + top <= 0) shape.fail("radii must not be negative, nor both 0");
    return cylinder(bottom, top, shape.positive("height", 1), shape.count("segments", 12, 3), shape.flag("caps", true));
  }
  if (type == "capsule") {
    shape.only({"type", "radius", "height", "segments", "rings"});
    return capsule(shape.positive("radius", 0.25f), shape.positive("height", 1), shape.count("segments", 12, 3),
                   shape.count("rings", 6, 2));
  }
  if (type == "torus") {
    shape.only({"type", "radius", "thickness", "segments", "sides"});
    return torus(shape.positive("radius", 0.5f), shape.positive("thickness", 0.15f), shape.count("segments", 16, 3),
                 shape.count("sides", 8, 3));
  }
  if (type == "lathe") {
    shape.only({"type", "profile", "segments", "closed"});
    std::vector<glm::vec2> profile;
    for (const Value& point : shape.at("profile").items()) {
      glm::vec2 p = point.vec2();
      if (p.x < 0) point.fail("a profile's radius must not be negative");
      profile.push_back(p);
    }
    if (profile.size() < 2) shape.at("profile").fail("a profile needs at least 2 points");
    return lathe(profile, shape.count("segments", 12, 3), shape.flag("closed", false));
  }
  if (type == "extrude") {
    shape.only({"type", "outline", "depth", "bevel"});
    std::vector<glm::vec2> outline;
    for (const Value& point : shape.at("outline").items()) outline.push_back(point.vec2());
    if (outline.size() < 3) shape.at("outline").fail("an outline needs at least 3 points");
    return extrusion(outline, shape.positive("depth", 0.1f), shape.number("bevel", 0));
  }
  if (type == "tube") {
    shape.only({"type", "path", "radius", "segments", "smoothing", "caps", "squash"});
    std::vector<glm::vec3> path;
    for (const Value& point : shape.at("path").items()) path.push_back(point.vec3());
    if (path.size() < 2) shape.at("path").fail("a path needs at least 2 points");
    // Two equal neighbours would leave a stretch of the tube without a direction. Only neighbours
    // are compared, so a path may come back to an earlier point.
    for (std::size_t i = 1; i < path.size(); ++i)
      if (glm::length(path[i] - path[i - 1]) < 1e-5f) shape.at("path").items()[i].fail("a path point repeats the one before");
    std::vector<float> radii;
    // One number is repeated for each path point; a list must match the path. For 3 points a list
    // of 2 fails inside numbers, and a list of 4 passes there and fails at the size check below.
    Value radius = shape.at("radius");
    if (radius.raw().is_number())
      radii.assign(path.size(), radius.number());
    else
      radii = radius.numbers(path.size());
    if (radii.size() != path.size()) radius.fail("needs one radius a path point");
    std::string caps = shape.text("caps", "round");
    // An unknown word becomes round here for a moment; the next line refuses it before the value
    // is used.
    Caps kind = caps == "none" ? Caps::none : caps == "flat" ? Caps::flat : Caps::round;
    if (caps != "none" && caps != "flat" && caps != "round") shape.at("caps").fail("caps are \"none\", \"flat\" or \"round\"");
    glm::vec2 squash = shape.has("squash") ? shape.at("squash").vec2() : glm::vec2(1);
    return tube(path, radii, shape.count("segments", 8, 3), shape.count("smoothing", 2, 0), kind, squash);
  }
  shape.at("type").fail("unknown shape \"" + type + "\" (box, sphere, cylinder, cone, capsule, torus, lathe, extrude, tube)");
}

// Deformers run in list order, each on the result of the one before, so a taper followed by a bend
// gives a different shape from a bend followed by a taper.
void apply_deformers(Mesh& mesh, const Value& list) {
  for (const Value& deformer : list.items()) {
    std::string type = deformer.at("type").text();
    if (type == "taper") {
      deformer.only({"type", "axis", "from", "to"});
      taper(mesh, deformer.axis("axis", 1), deformer.number("from", 1), deformer.number("to", 0.5f));
    } else if (type == "bend") {
      deformer.only({"type", "axis", "towards", "angle"});
      int axis = deformer.axis("axis", 1), towards = deformer.axis("towards", 2);
      // Also catches an axis of "z" with "towards" left out, since the default there is z too; at
      // then reports that "towards" is needed.
      if (axis == towards) deformer.at("towards").fail("must differ from the axis");
      bend(mesh, axis, towards, deformer.number("angle", 30));
    } else if (type == "twist") {
      deformer.only({"type", "axis", "angle"});
      twist(mesh, deformer.axis("axis", 1), deformer.number("angle", 45));
    } else if (type == "jitter") {
      deformer.only({"type", "amount", "seed"});
      // Welding first lets triangles that meet at a corner share one position, so the jitter moves
      // that corner once and does not pull the surface apart.
      mesh.weld();
      jitter(mesh, deformer.number("amount", 0.02f), static_cast<std::uint32_t>(deformer.count("seed", 1, 0)));
    } else {
      deformer.at("type").fail("unknown deformer \"" + type + "\" (taper, bend, twist, jitter)");
    }
  }
}

// Both vectors must have length 1, since their dot product is taken as the cosine of the angle.
// For +y to +x it is 0, which gives 90 degrees about -z.
glm::quat rotation_between(glm::vec3 from, glm::vec3 to) {
  float d = glm::dot(from, to);
  // Close to parallel or opposite, the cross product is almost zero and cannot be normalised, so
  // both cases are answered directly.
  if (d > 0.99999f) return {1, 0, 0, 0};
  // A half turn needs an axis at right angles to the start vector. The x axis is one for +y, the
  // start that scatter passes; another start vector may need another axis.
  if (d < -0.99999f) return glm::angleAxis(std::numbers::pi_v<float>, glm::vec3(1, 0, 0));
  return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(from, to)));
}

// Returns the copies alone; the shape at its original place is not among them unless a copy lands
// there. All draws come from one generator, so changing their number or order alters the later
// copies for a given seed.
Mesh scatter(const Mesh& shape, const Value& recipe) {
  recipe.only({"count", "seed", "spread", "rotate", "scale", "on", "sink"});
  int count = recipe.count("count", 8, 1);
  Random random(static_cast<std::uint32_t>(recipe.count("seed", 1, 0)));
  glm::vec3 spread = recipe.vec3("spread", glm::vec3(0));
  glm::vec3 rotate = recipe.vec3("rotate", glm::vec3(0));
  // The smallest and largest size of a copy, not a scale per axis: [0.8, 1.2] draws one uniform
  // factor between them for each copy.
  glm::vec2 scale = recipe.has("scale") ? recipe.at("scale").vec2() : glm::vec2(1);
  float sink = recipe.number("sink", 0);
  std::optional<Value> on = recipe.find("on");
  // If both are given, "ellipsoid" wins over "cylinder". "centre" and "limits" are read in the
  // ellipsoid case alone.
  if (on) on->only({"ellipsoid", "centre", "cylinder", "limits"});
  Mesh out;
  for (int i = 0; i < count; ++i) {
    // Without "on" these values stay: copies start at the origin facing +y, and only "spread"
    // moves them apart.
    glm::vec3 position(0), normal(0, 1, 0);
    if (on && on->has("ellipsoid")) {
      glm::vec3 radii = on->at("ellipsoid").vec3();
      glm::vec3 direction(0, 1, 0);
      // Uniform directions, kept to the limits (a band of the body) by trying again a bounded number of times.
      for (int attempt = 0; attempt < 200; ++attempt) {
        // Equal steps in z cut bands of equal area from a sphere, so a uniform z with a uniform
        // angle gives an even spread, with no crowding at the poles. For z = 0.6 the ring's radius
        // r is 0.8. The max keeps rounding from giving sqrt a negative number.
        float z = random.uniform(-1, 1), angle = random.uniform(0, 2 * std::numbers::pi_v<float>);
        float r = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {r * std::cos(angle), r * std::sin(angle), z};
        bool inside = true;
        // The limits apply to the unit direction, before the radii and the centre, so they run
        // from -1 to 1 whatever the ellipsoid's size. A y range of [0.5, 1] keeps the top quarter
        // of the directions.
        if (on->has("limits")) {
          Value limits = on->at("limits");
          limits.only({"x", "y", "z"});
          for (int axis = 0; axis < 3; ++axis) {
            const char* key = axis == 0 ? "x" : axis == 1 ? "y" : "z";
            if (!limits.has(key)) continue;
            glm::vec2 range = limits.at(key).vec2();
            if (direction[axis] < range.x || direction[axis] > range.y) inside = false;
          }
        }
        // When no attempt falls inside, the last direction drawn is used, so the loop ends and the
        // number of copies stays as asked.
        if (inside) break;
      }
      position = on->vec3("centre", glm::vec3(0)) + direction * radii;
      // Dividing by the radii gives the true surface normal; the direction itself would be right
      // only for a sphere. With radii (2, 1, 1) and direction (0.6, 0.8, 0) the point is (1.2,
      // 0.8, 0) and the normal leans along (0.3, 0.8, 0).
      normal = glm::normalize(direction / radii);
    } else if (on && on->has("cylinder")) {
      Value cylinder = on->at("cylinder");
      cylinder.only({"from", "to", "radius"});
      glm::vec3 from = cylinder.at("from").vec3(), to = cylinder.at("to").vec3();
      glm::vec3 axis = glm::normalize(to - from);
      // Builds two directions across the axis. The helper vector switches from y to x for a nearly
      // upright cylinder, where the cross product with y would vanish.
      glm::vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
      glm::vec3 other = glm::cross(axis, side);
      // Places copies on the curved side between the two ends; the flat ends get none.
      float t = random.uniform(0, 1), angle = random.uniform(0, 2 * std::numbers::pi_v<float>);
      normal = std::cos(angle) * side + std::sin(angle) * other;
      position = from + (to - from) * t + normal * cylinder.positive("radius", 0.1f);
    }
    // Braces guarantee that x, y and z are drawn in that order. As arguments in parentheses the
    // order would be up to the compiler, and the same seed could give different results.
    glm::vec3 offset{random.uniform(-spread.x, spread.x), random.uniform(-spread.y, spread.y),
                     random.uniform(-spread.z, spread.z)};
    glm::vec3 turn{random.uniform(-rotate.x, rotate.x), random.uniform(-rotate.y, rotate.y), random.uniform(-rotate.z, rotate.z)};
    float size = random.uniform(scale.x, scale.y);
    // From right to left: size the copy, turn it at random about its own axes, tip its +y onto the
    // surface normal, then move it. A positive sink pushes it against the normal, so with a normal
    // of +y and a sink of 0.02 it sits 0.02 lower.
    glm::mat4 matrix = glm::translate(glm::mat4(1), position + offset - normal * sink) *
                       glm::mat4_cast(rotation_between({0, 1, 0}, normal) * euler_degrees(turn)) *
                       glm::scale(glm::mat4(1), glm::vec3(size));
    Mesh copy = shape;
    copy.transform(matrix);
    out.append(copy);
  }
  return out;
}

// A paint layer is a colour where every one of its fields is above 0; the mesh is cut along each field's zero line
// first, so that the colour border is clean.
void paint(Mesh& mesh, const Value& list, const std::function<glm::vec3(const Value&)>& colour_of) {
  // Later layers paint over earlier ones, and triangles that no layer covers keep the colour they
  // came with, so the base colour must be set before this runs.
  for (const Value& layer : list.items()) {
    std::string type = layer.at("type").text();
    glm::vec3 colour = colour_of(layer.at("colour"));
    std::vector<std::function<float(glm::vec3)>> fields;
    // Adds up to two fields, one for each end given, so a band can be open on either side. A
    // "range" with neither end has no fields, and the test below then holds for the whole mesh.
    auto bounds = [&](int axis) {
      if (layer.has("from")) fields.push_back([axis, from = layer.number("from", 0)](glm::vec3 p) { return p[axis] - from; });
      if (layer.has("to")) fields.push_back([axis, to = layer.number("to", 0)](glm::vec3 p) { return to - p[axis]; });
    };
    if (type == "stripes") {
      layer.only({"type", "colour", "axis", "period", "width", "offset", "wave", "wave_axis", "wave_period", "from", "to"});
      int axis = layer.axis("axis", 0), wave_axis = layer.axis("wave_axis", 1);
      float period = layer.positive("period", 0.2f), width = layer.number("width", 0.5f), offset = layer.number("offset", 0);
      // At a width of 0 the field would never rise above 0, and at 1 it would only touch it, so
      // neither has a border to cut along.
      if (width <= 0 || width >= 1) layer.at("width").fail("a stripe's width is a share of its period, between 0 and 1");
      float wave = layer.number("wave", 0), wave_period = layer.positive("wave_period", 1);
      // Above 0 on the first `width` of each period; smooth, so that the zero line can be found between two corners.
      fields.push_back([=](glm::vec3 p) {
        constexpr float tau = 2 * std::numbers::pi_v<float>;
        // The wave shifts the stripes along their axis by a sine of the position on the other
        // axis, which makes straight borders wavy.
        float s = p[axis] + offset + wave * std::sin(p[wave_axis] * tau / wave_period);
        // The first cosine peaks in the middle of the stripe and equals the second at its two
        // edges. With period 0.2 and width 0.5 the second is 0, and the field is above 0 for s
        // between 0 and 0.1, then below 0 up to 0.2.
        return std::cos(tau * (s / period - width / 2)) - std::cos(std::numbers::pi_v<float> * width);
      });
      bounds(axis);
    } else if (type == "range") {
      layer.only({"type", "colour", "axis", "from", "to"});
      bounds(layer.axis("axis", 1));
    } else if (type == "sphere") {
      layer.only({"type", "colour", "centre", "radius"});
      fields.push_back([centre = layer.at("centre").vec3(), radius = layer.positive("radius", 0.1f)](glm::vec3 p) {
        return radius - glm::length(p - centre);
      });
    } else {
      layer.at("type").fail("unknown paint \"" + type + "\" (stripes, range, sphere)");
    }
    // Cutting along all the fields comes before colouring, so that the centre of a triangle can
    // speak for the whole of it. The triangle count is read after the cuts because they can add
    // triangles.
    for (const auto& field : fields) split_along(mesh, field);
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
      glm::uvec3 t = mesh.triangles[i];
      glm::vec3 c = (mesh.positions[t.x] + mesh.positions[t.y] + mesh.positions[t.z]) / 3.0f;
      if (std::all_of(fields.begin(), fields.end(), [&](const auto& field) { return field(c) > 0; }))
        mesh.triangle_colours[i] = colour;
    }
  }
  // Cutting and welding can change the list of positions, so anything stored per position, such as
  // morph offsets, must be computed after painting.
  mesh.weld();
}

// Slopes are flat at 0 and 1, so a blend starts and ends without a crease: 0.25 gives about 0.156,
// 0.5 gives 0.5, and values outside the range are clamped.
float smoothstep01(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

// Offsets a position of the mesh, for one morph target.
std::vector<glm::vec3> morph_offsets(const Mesh& mesh, const Value& morph) {
  morph.only({"name", "deform"});
  // Runs parallel to mesh.positions, so the mesh must not be welded or cut between this and the
  // use of the offsets. The mesh itself is not changed.
  std::vector<glm::vec3> offsets(mesh.positions.size(), glm::vec3(0));
  for (const Value& deformer : morph.at("deform").items()) {
    std::string type = deformer.at("type").text();
    if (type == "push")
      deformer.only({"type", "centre", "radius", "offset"});
    else if (type == "scale")
      deformer.only({"type", "centre", "radius", "factor"});
    else
      deformer.at("type").fail("unknown morph deformer \"" + type + "\" (push, scale)");
    glm::vec3 centre = deformer.vec3("centre", glm::vec3(0));
    float radius = deformer.positive("radius", 0.2f);
    // A push must give its offset, while a scale without a factor uses 1 and moves nothing.
    glm::vec3 push = type == "push" ? deformer.at("offset").vec3() : glm::vec3(0);
    glm::vec3 factor = deformer.scale("factor", glm::vec3(1));
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      // Deformers add up: each sees the position as moved so far, but its weight is measured from
      // the resting position, so an earlier push does not change which vertices a later one
      // reaches.
      glm::vec3 p = mesh.positions[i] + offsets[i];
      // Full strength at the centre, fading to nothing at the radius, so the surface stays whole.
      float weight = 1 - smoothstep01(glm::length(mesh.positions[i] - centre) / radius);
      // With centre 0, radius 0.2 and factor 2, a vertex at x = 0.1 is halfway out and has weight
      // 0.5. Full scaling would move it by 0.1, so it gets an offset of 0.05.
      if (type == "push")
        offsets[i] += push * weight;
      else
        offsets[i] += (centre + (p - centre) * factor - p) * weight;
    }
  }
  return offsets;
}

// A bone at rest, in model space, kept for binding and weighting. The scene holds the same bone as
// a node with a local transform.
struct Bone {
  std::string name;
  // An index into the builder's bones_, with -1 for a root; it always lies below the bone's own
  // index.
  int parent = -1;
  // An index into scene_.nodes, which is a different numbering from the one used for parent.
  int node = -1;
  glm::mat4 world{1};
  glm::vec3 head{0};
  std::optional<glm::vec3> tail;  // the first child's head
};

// Holds the state of one build: the growing scene and the lookups by name. It works once, as build
// moves the scene out, and it keeps a reference to the document, which must live until then.
class Builder {
 public:
  explicit Builder(const JsonDocument& document) : document_(document), root_(document, document.root, "") {}

  Scene build() {
    root_.only({"name", "palette", "smooth", "bones", "parts", "animations", "note"});
    scene_.name = root_.text("name", "model");
    smooth_ = root_.number("smooth", 50);
    read_palette();
    read_bones();
    // Top-level parts start with the identity as their parent, unmirrored, with no parent node and
    // no inherited bone.
    for (const Value& part : root_.at("parts").items()) read_part(part, glm::mat4(1), false, -1, std::nullopt);
    // Must come after the parts, whose meshes it joins, and before the animations, which store
    // node indices: merging removes nodes and appends one.
    merge_skinned_parts();
    if (root_.has("animations"))
      for (const Value& animation : section("animations").items()) read_animation(animation);
    return std::move(scene_);
  }

 private:
  // Stores the colours in linear light, so what reaches the materials and triangles needs no
  // further conversion.
  void read_palette() {
    Value palette = root_.at("palette");
    if (!palette.raw().is_object() || palette.raw().empty()) palette.fail("a palette names at least one colour");
    for (const auto& [name, unused] : palette.raw().items()) palette_[name] = parse_hex(palette.at(name));
  }

  glm::vec3 colour(const Value& name) const {
    auto found = palette_.find(name.text());
    if (found == palette_.end()) name.fail("\"" + name.text() + "\" is not in the palette");
    return found->second;
  }

  // The dressing gives a garment's blend shapes, colours and mask to one renderer, so a skinned model is one mesh:
  // its parts' colours go into the vertices, with the white material "painted", and their blend shapes are merged
  // by name. When any part has texture coordinates, the parts without read the cell that is never masked.
  void merge_skinned_parts() {
    // A model without bones keeps one mesh and one node for each shaped part, so its parts can
    // still move separately.
    if (bones_.empty() || scene_.meshes.empty()) return;
    const bool textured =
        std::any_of(scene_.meshes.begin(), scene_.meshes.end(), [](const SceneMesh& mesh) { return !mesh.uvs.empty(); });
    SceneMesh merged;
    merged.name = scene_.name;
    merged.vertex_colours = true;
    // Collects each name once in order of first appearance. The targets are created before any
    // mesh is copied, so that each one grows with every mesh below and ends up as long as the
    // vertex list.
    std::vector<std::string> morph_names;
    for (const SceneMesh& mesh : scene_.meshes)
      for (const MorphTarget& morph : mesh.morphs)
        if (std::find(morph_names.begin(), morph_names.end(), morph.name) == morph_names.end()) morph_names.push_back(morph.name);
    for (const std::string& name : morph_names) merged.morphs.push_back({name, {}});
    for (const SceneMesh& mesh : scene_.meshes) {
      const std::size_t count = mesh.shaded.positions.size();
      // Indices count from the start of their own mesh, so they shift by the number of vertices
      // already merged: after a first mesh of 100 vertices, index 3 of the second becomes 103.
      const auto offset = static_cast<std::uint32_t>(merged.shaded.positions.size());
      Shaded& out = merged.shaded;
      out.positions.insert(out.positions.end(), mesh.shaded.positions.begin(), mesh.shaded.positions.end());
      out.normals.insert(out.normals.end(), mesh.shaded.normals.begin(), mesh.shaded.normals.end());
      // An unpainted part has its colour in its material, which is replaced after this loop, so
      // the colour is copied to each of its vertices now.
      if (mesh.vertex_colours)
        out.colours.insert(out.colours.end(), mesh.shaded.colours.begin(), mesh.shaded.colours.end());
      else
        out.colours.insert(out.colours.end(), count, scene_.materials[static_cast<std::size_t>(mesh.material)].colour);
      for (std::uint32_t index : mesh.shaded.indices) out.indices.push_back(index + offset);
      if (!mesh.uvs.empty())
        merged.uvs.insert(merged.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
      else if (textured)
        merged.uvs.insert(merged.uvs.end(), count, never_masked);
      merged.joints.insert(merged.joints.end(), mesh.joints.begin(), mesh.joints.end());
      merged.weights.insert(merged.weights.end(), mesh.weights.begin(), mesh.weights.end());
      for (MorphTarget& target : merged.morphs) {
        auto own =
            std::find_if(mesh.morphs.begin(), mesh.morphs.end(), [&](const MorphTarget& m) { return m.name == target.name; });
        // A part without this blend shape gets zero offsets, so the shape leaves it still and the
        // offsets stay in step with the vertices.
        if (own == mesh.morphs.end())
          target.offsets.insert(target.offsets.end(), count, glm::vec3(0));
        else
          target.offsets.insert(target.offsets.end(), own->offsets.begin(), own->offsets.end());
      }
    }
    scene_.meshes = {std::move(merged)};
    scene_.materials = {{"painted", glm::vec3(1)}};
    // Skinned parts are nodes of their own after the bones, at the top; one node takes their place.
    std::erase_if(scene_.roots, [&](int node) { return scene_.nodes[static_cast<std::size_t>(node)].skinned; });
    // The roots had to be filtered first, since that test looks nodes up by their old indices.
    // Erasing here leaves the bones' indices alone because they all come before the skinned nodes,
    // so joints, children and remaining roots stay valid.
    std::erase_if(scene_.nodes, [](const SceneNode& node) { return node.skinned; });
    // Added without add_node, so the model may carry the same name as one of its parts or bones.
    SceneNode node;
    node.name = scene_.name;
    node.mesh = 0;
    node.skinned = true;
    scene_.nodes.push_back(node);
    scene_.roots.push_back(static_cast<int>(scene_.nodes.size()) - 1);
  }

  // Shares one material between parts that ask for the same name; the colour passed with a later
  // request is not used.
  int material(const std::string& name, glm::vec3 colour) {
    for (std::size_t i = 0; i < scene_.materials.size(); ++i)
      if (scene_.materials[i].name == name) return static_cast<int>(i);
    scene_.materials.push_back({name, colour});
    return static_cast<int>(scene_.materials.size()) - 1;
  }

  // Names must be unique across bones and parts because animation channels find their target by
  // name. Keep the returned index rather than a reference: the vector may reallocate when the next
  // node is added.
  int add_node(SceneNode node, const Value& where) {
    if (!names_.insert(node.name).second) where.fail("the name \"" + node.name + "\" is used twice");
    scene_.nodes.push_back(std::move(node));
    return static_cast<int>(scene_.nodes.size()) - 1;
  }

  void read_bones() {
    if (!root_.has("bones")) return;
    Value list = section("bones");
    for (const Value& recipe : list.items()) {
      recipe.only({"name", "parent", "position", "rotation"});
      Bone bone;
      bone.name = recipe.at("name").text();
      if (recipe.has("parent")) {
        // Looked up before this bone joins the list, so a bone cannot be its own parent and cycles
        // cannot arise.
        bone.parent = bone_index(recipe.at("parent"));
      }
      SceneNode node;
      node.name = bone.name;
      node.translation = recipe.vec3("position", glm::vec3(0));
      node.rotation = euler_degrees(recipe.vec3("rotation", glm::vec3(0)));
      bone.node = add_node(node, recipe.at("name"));
      glm::mat4 parent = bone.parent >= 0 ? bones_[static_cast<std::size_t>(bone.parent)].world : glm::mat4(1);
      // The parent's world matrix is already final, so one multiplication is enough. With an
      // unrotated parent at (0, 1, 0), a child at (0, 0.5, 0) has its head at (0, 1.5, 0).
      bone.world = parent * local_matrix(node);
      bone.head = glm::vec3(bone.world[3]);
      if (bone.parent >= 0) {
        Bone& up = bones_[static_cast<std::size_t>(bone.parent)];
        scene_.nodes[static_cast<std::size_t>(up.node)].children.push_back(bone.node);
        // The first child listed decides where the bone ends for weighting; later children do not
        // move it. A bone without children keeps no tail and counts as a point.
        if (!up.tail) up.tail = bone.head;
      } else {
        scene_.roots.push_back(bone.node);
      }
      // Joints, inverse binds and bones_ grow together, one entry a bone in the same order. The
      // vertices store indices into bones_, so this order must not be broken.
      scene_.joints.push_back(bone.node);
      // Takes a point from model space into the bone's own space. Multiplied by the bone's resting
      // world matrix it gives the identity, so the rest pose leaves the mesh unmoved.
      scene_.inverse_binds.push_back(glm::inverse(bone.world));
      bones_.push_back(bone);
    }
    // An empty list is refused because elsewhere an empty bones_ means a rigid model.
    if (bones_.empty()) list.fail("a skeleton needs at least one bone");
  }

  // Bones named before the one that asks, so that parents come first.
  int bone_index(const Value& name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
      if (bones_[i].name == name.text()) return static_cast<int>(i);
    name.fail("no bone \"" + name.text() + "\" is named before this");
  }

  int bone_for(const std::string& name, bool mirrored, const Value& where) const {
    // On a mirrored part "hand_l" finds "hand_r". A bone in the middle has no counterpart: "head"
    // turns into "head_mirror", which normally does not exist, and the second candidate finds
    // "head" itself.
    std::string wanted = mirrored ? mirrored_name(name) : name;
    for (const std::string& candidate : {wanted, name})
      for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == candidate) return static_cast<int>(i);
    where.fail("no bone \"" + name + "\"");
  }

  void read_part(const Value& part, const glm::mat4& parent_world, bool mirrored, int parent_node,
                 std::optional<int> parent_bone) {
    // Checks the keys once for both builds. A mirrored part's children skip this method, but the
    // plain build that runs first has already checked them here.
    part.only({"name", "colour", "position", "rotation", "scale", "shape", "deform", "scatter", "paint", "smooth", "flat",
               "mirror", "bone", "skin", "morphs", "uv", "parts", "note"});
    build_part(part, parent_world, mirrored, parent_node, parent_bone);
    // Builds the part and everything under it again as the mirrored copy, beside the first and
    // under the same parent. "ear_l" yields "ear_r", while "horn" yields "horn_mirror".
    if (part.flag("mirror", false) && !mirrored) build_part(part, parent_world, true, parent_node, parent_bone);
  }

  void build_part(const Value& part, const glm::mat4& parent_world, bool mirrored, int parent_node,
                  std::optional<int> parent_bone) {
    std::string name = part.at("name").text();
    if (mirrored) name = mirrored_name(name);
    Transform transform = read_transform(part);
    if (mirrored) transform = transform.mirrored();
    // Accumulated for both kinds of model, but only skinned ones bake it into their vertices; in a
    // rigid model the node hierarchy does the same work.
    glm::mat4 world = parent_world * transform.matrix();
    bool skinned = !bones_.empty();
    std::optional<int> bone = parent_bone;
    // A part's own bone wins over the one inherited from its parent, and a skinned part with
    // neither follows the first bone.
    if (part.has("bone")) bone = bone_for(part.at("bone").text(), mirrored, part.at("bone"));
    if (skinned && !bone) bone = 0;
    if (!skinned && (part.has("bone") || part.has("skin"))) part.fail("binds to a bone, but the model has no \"bones\"");

    int node_index = -1;
    // A rigid part gets a node even without a shape, so it can serve as a group or a pivot. A
    // skinned part without a shape adds no node, yet its transform still reaches its children
    // through world.
    if (!skinned) {
      SceneNode node;
      node.name = name;
      node.translation = transform.translation;
      node.rotation = transform.rotation;
      node.scale = transform.scale;
      node_index = add_node(node, part.at("name"));
      if (parent_node >= 0)
        scene_.nodes[static_cast<std::size_t>(parent_node)].children.push_back(node_index);
      else
        scene_.roots.push_back(node_index);
    }

    if (part.has("shape")) {
      Mesh mesh = read_shape(part.at("shape"));
      // Deforming comes before scattering, so the shape is bent once and then copied; the other
      // way round, the whole cluster would be bent.
      if (part.has("deform")) apply_deformers(mesh, part.at("deform"));
      if (part.has("scatter")) mesh = scatter(mesh, part.at("scatter"));
      mesh.weld();
      if (mesh.triangles.empty()) part.at("shape").fail("makes no triangles");
      std::string colour_name = part.at("colour").text();
      glm::vec3 base = colour(part.at("colour"));
      // The colour is required even when the part is painted, since it shows wherever no layer
      // applies.
      mesh.set_colour(base);
      bool painted = part.has("paint");
      if (painted) paint(mesh, part.at("paint"), [&](const Value& v) { return colour(v); });

      std::vector<MorphTarget> morphs;
      // Computed after painting, which may add positions, and before the bake, so a morph's centre
      // and radius are in the part's own space.
      if (part.has("morphs")) {
        for (const Value& morph : part.at("morphs").items())
          morphs.push_back({morph.at("name").text(), morph_offsets(mesh, morph)});
      }
      // A mirrored node already carries the mirrored transform, so its mesh must be reflected as
      // well. For a part at x = 0.3 with a vertex at 0.1 inside it, the plain copy lands at 0.4
      // and the mirrored one at -0.3 - 0.1 = -0.4.
      glm::mat4 bake = mirrored ? mirror_x : glm::mat4(1);
      if (skinned) bake = world * bake;
      mesh.transform(bake);
      // Offsets are differences between points, so they take the rotation, scale and reflection
      // but not the translation, which would shift the whole mesh as the morph is applied.
      glm::mat3 linear(bake);
      for (MorphTarget& morph : morphs)
        for (glm::vec3& offset : morph.offsets) offset = linear * offset;

      // "flat" overrides "smooth" by forcing the value to 0; otherwise the part's own value
      // counts, then the model's.
      float smooth = part.flag("flat", false) ? 0 : part.number("smooth", smooth_);
      SceneMesh out;
      out.name = name;
      out.shaded = shade(mesh, smooth);
      out.vertex_colours = painted;
      if (part.has("uv")) {
        glm::vec2 uv = part.at("uv").vec2();
        if (glm::any(glm::lessThan(uv, glm::vec2(0))) || glm::any(glm::greaterThan(uv, glm::vec2(1))))
          part.at("uv").fail("a texture coordinate is between 0 and 1");
        if (!skinned) part.at("uv").fail("texture coordinates are for skinned bodies, and the model has no \"bones\"");
        // The whole part gets one texture coordinate, so all of it reads a single spot of the
        // mask.
        out.uvs.assign(out.shaded.positions.size(), uv);
      }
      out.material = painted ? material("painted", glm::vec3(1)) : material(colour_name, base);
      // Shading can give several vertices to one position. Its source list says which position
      // each vertex came from, so they all take the same offset and the surface does not split as
      // it morphs.
      for (const MorphTarget& morph : morphs) {
        MorphTarget per_vertex{morph.name, {}};
        for (std::uint32_t source : out.shaded.source) per_vertex.offsets.push_back(morph.offsets[source]);
        out.morphs.push_back(std::move(per_vertex));
      }
      // The bone is set by now: a skinned part without one was given bone 0 above.
      if (skinned) weigh(out, part, *bone, mirrored);
      scene_.meshes.push_back(std::move(out));
      int mesh_index = static_cast<int>(scene_.meshes.size()) - 1;
      if (skinned) {
        // Skinned meshes are in model space and ignore their node's place, so they hang at the top.
        SceneNode node;
        node.name = name;
        node.mesh = mesh_index;
        node.skinned = true;
        // Goes through add_node, so a skinned part may not share a name with a bone or with
        // another part.
        scene_.roots.push_back(add_node(node, part.at("name")));
      } else {
        scene_.nodes[static_cast<std::size_t>(node_index)].mesh = mesh_index;
      }
    } else if (part.has("colour") || part.has("deform") || part.has("scatter") || part.has("paint") || part.has("morphs") ||
               part.has("uv")) {
      part.fail("has no \"shape\" for its colour, deformers, scatter, paint, morphs or uv");
    }

    // Children inherit the world matrix, node and bone worked out above, whether or not this part
    // has a shape.
    if (part.has("parts"))
      for (const Value& child : part.at("parts").items()) {
        // A child of a mirrored part is mirrored with it, and mirrored once only.
        if (mirrored)
          build_part(child, world, true, node_index, bone);
        else
          read_part(child, world, false, node_index, bone);
      }
  }

  // Rigid: every vertex follows one bone. Smooth: the nearest bones share it, weighted by inverse distance.
  void weigh(SceneMesh& mesh, const Value& part, int bone, bool mirrored) {
    // The positions are already baked into model space, the space of the bones' heads and tails,
    // so distances can be measured directly.
    std::size_t count = mesh.shaded.positions.size();
    if (!part.has("skin")) {
      mesh.joints.assign(count, glm::u16vec4(static_cast<std::uint16_t>(bone), 0, 0, 0));
      mesh.weights.assign(count, glm::vec4(1, 0, 0, 0));
      return;
    }
    Value skin = part.at("skin");
    skin.only({"bones", "falloff"});
    std::vector<int> candidates;
    // Without a list each bone of the skeleton competes for the vertex. Naming them keeps, for
    // example, a sleeve from following a leg that happens to be near.
    if (skin.has("bones"))
      for (const Value& name : skin.at("bones").items()) candidates.push_back(bone_for(name.text(), mirrored, name));
    else
      for (std::size_t i = 0; i < bones_.size(); ++i) candidates.push_back(static_cast<int>(i));
    // The higher the falloff, the tighter the hold of the nearest bone. Bones 0.09 and 0.19 away
    // score 1 / 0.1^4 = 10000 and 1 / 0.2^4 = 625 at a falloff of 4, or about 94% and 6%.
    float falloff = skin.positive("falloff", 4);
    for (glm::vec3 p : mesh.shaded.positions) {
      std::vector<std::pair<float, int>> scored;
      for (int candidate : candidates) {
        const Bone& b = bones_[static_cast<std::size_t>(candidate)];
        glm::vec3 nearest = b.head;
        if (b.tail) {
          glm::vec3 along = *b.tail - b.head;
          // Projects the vertex onto the line from head to tail and clamps to its ends, so the
          // distance is to the bone itself, not to the endless line. The tiny minimum avoids
          // dividing by zero when head and tail coincide.
          float t = std::clamp(glm::dot(p - b.head, along) / std::max(glm::dot(along, along), 1e-9f), 0.0f, 1.0f);
          nearest = b.head + along * t;
        }
        // The added 0.01 keeps the weight finite for a vertex lying exactly on the bone.
        scored.push_back({1 / std::pow(glm::length(p - nearest) + 0.01f, falloff), candidate});
      }
      // Heaviest first, ties by bone order, so the output does not depend on sorting details.
      std::sort(scored.begin(), scored.end(),
                [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
      // A vertex has room for four joints, so the weaker ones are cut off before the total is
      // taken.
      scored.resize(std::min<std::size_t>(scored.size(), 4));
      float total = 0;
      for (const auto& [weight, unused] : scored) total += weight;
      glm::u16vec4 joints(0);
      glm::vec4 weights(0);
      for (std::size_t k = 0; k < scored.size(); ++k) {
        joints[static_cast<int>(k)] = static_cast<std::uint16_t>(scored[k].second);
        weights[static_cast<int>(k)] = scored[k].first / total;
      }
      // Tiny shares are dropped: they only add rounding, and the rest is given to the heaviest so the sum is 1.
      for (int k = 1; k < 4; ++k)
        if (weights[k] < 1e-3f) {
          weights[k] = 0;
          joints[k] = 0;
        }
      // Slot 0 holds the heaviest bone because of the sort, so what was dropped and any rounding
      // error go where they matter least.
      weights[0] = 1 - (weights[1] + weights[2] + weights[3]);
      mesh.joints.push_back(joints);
      mesh.weights.push_back(weights);
    }
  }

  // Keys are [seconds, [x, y, z]] with rising times; a loop repeats the first key at its length.
  struct Track {
    // Parallel to values: entry i of both lists makes one key.
    std::vector<float> times;
    std::vector<glm::vec3> values;
  };

  // Serves both kinds of channel: the values are degrees for "keys" and distances for "moves", and
  // are not told apart here.
  Track read_keys(const Value& list, std::optional<float> loop) const {
    Track track;
    for (const Value& key : list.items()) {
      if (!key.raw().is_array() || key.raw().size() != 2) key.fail("a key is [seconds, [x, y, z]]");
      float time = key.items()[0].number();
      if (time < 0) key.fail("key times start at 0 or later");
      // Strictly rising times also keep the slopes in smoothed from dividing by a zero span.
      if (!track.times.empty() && time <= track.times.back()) key.fail("key times must rise");
      if (loop && time >= *loop) key.fail("a looping animation's keys come before its loop's end");
      track.times.push_back(time);
      track.values.push_back(key.items()[1].vec3());
    }
    if (track.times.empty()) list.fail("a channel needs keys");
    // Keys at 0 and 0.5 with a loop of 1 become 0, 0.5 and 1, the last with the first key's value,
    // so playback meets its start without a jump.
    if (loop) {
      track.times.push_back(*loop);
      track.values.push_back(track.values.front());
    }
    return track;
  }

  // A Catmull-Rom curve through the keys, written as linear keys at 30 a second (and at every key), so that any
  // player that interpolates linearly plays it smoothly. A loop's ends take their slopes from across the seam.
  static Track smoothed(const Track& in, bool loop) {
    std::size_t n = in.times.size();
    // Two keys leave no curve to find, so they stay a straight line.
    if (n < 3) return in;
    auto neighbour = [&](std::ptrdiff_t i) -> std::pair<float, glm::vec3> {
      auto last = static_cast<std::ptrdiff_t>(n) - 1;
      float length = in.times.back() - in.times.front();
      if (i < 0) {
        // In a loop the last key repeats the first, so the one before the start is the last but
        // one, moved back by a length. For times 0, 0.5 and 1 that is -0.5, and the key past the
        // end is at 1.5.
        if (loop) return {in.times[static_cast<std::size_t>(last - 1)] - length, in.values[static_cast<std::size_t>(last - 1)]};
        // Without a loop the missing key continues the line through the two end keys, which makes
        // the curve leave the end with the slope of its first piece.
        return {2 * in.times[0] - in.times[1], 2.0f * in.values[0] - in.values[1]};
      }
      if (i > last) {
        if (loop) return {in.times[1] + length, in.values[1]};
        return {2 * in.times[n - 1] - in.times[n - 2], 2.0f * in.values[n - 1] - in.values[n - 2]};
      }
      return {in.times[static_cast<std::size_t>(i)], in.values[static_cast<std::size_t>(i)]};
    };
    Track out;
    for (std::size_t k = 0; k + 1 < n; ++k) {
      auto [t0, p0] = neighbour(static_cast<std::ptrdiff_t>(k) - 1);
      auto [t1, p1] = neighbour(static_cast<std::ptrdiff_t>(k));
      auto [t2, p2] = neighbour(static_cast<std::ptrdiff_t>(k) + 1);
      auto [t3, p3] = neighbour(static_cast<std::ptrdiff_t>(k) + 2);
      float span = t2 - t1;
      // Slopes for uneven key spacing, scaled to the span: a cubic Hermite piece.
      glm::vec3 m1 = (p2 - p0) / (t2 - t0) * span, m2 = (p3 - p1) / (t3 - t1) * span;
      // A span of 0.5 s gives 15 steps. The small subtraction keeps a product that rounding left
      // just above 15 from becoming 16, and a very short span still gets one step.
      int steps = std::max(1, static_cast<int>(std::ceil(span * 30 - 1e-4f)));
      // Stops short of u = 1 because the next piece writes that key as its own start; the final
      // key is added after the loops. At u = 0 the formula gives p1 exactly, so the keys
      // themselves are kept.
      for (int step = 0; step < steps; ++step) {
        float u = static_cast<float>(step) / static_cast<float>(steps);
        float u2 = u * u, u3 = u2 * u;
        out.times.push_back(t1 + span * u);
        out.values.push_back((2 * u3 - 3 * u2 + 1) * p1 + (u3 - 2 * u2 + u) * m1 + (-2 * u3 + 3 * u2) * p2 + (u3 - u2) * m2);
      }
    }
    out.times.push_back(in.times.back());
    out.values.push_back(in.values.back());
    return out;
  }

  void read_animation(const Value& recipe) {
    recipe.only({"name", "channels", "loop", "smooth", "note"});
    Animation animation;
    animation.name = recipe.at("name").text();
    std::optional<float> loop;
    // The fallback is never used, as the key is known to be there; an empty loop means the
    // animation does not repeat.
    if (recipe.has("loop")) loop = recipe.positive("loop", 1);
    bool smooth = recipe.flag("smooth", false);
    for (const Value& channel : recipe.at("channels").items()) {
      channel.only({"node", "keys", "moves"});
      std::string target = channel.at("node").text();
      int node = -1;
      // In a model with bones the parts' nodes are gone by now and the merged one is skipped, so
      // only bones can be animated. In a rigid model any part can.
      for (std::size_t i = 0; i < scene_.nodes.size(); ++i)
        if (scene_.nodes[i].name == target && !scene_.nodes[i].skinned) node = static_cast<int>(i);
      if (node < 0) channel.at("node").fail("no bone or part \"" + target + "\" to animate");
      if (!channel.has("keys") && !channel.has("moves")) channel.fail("a channel needs \"keys\" (turns) or \"moves\"");
      const SceneNode& rest = scene_.nodes[static_cast<std::size_t>(node)];
      if (channel.has("keys")) {
        Track track = read_keys(channel.at("keys"), loop);
        // Smoothing works on the degrees, before they become quaternions, so the added keys pass
        // through the angles between two keys.
        if (smooth) track = smoothed(track, loop.has_value());
        Channel out{node, Channel::Path::rotation, track.times, {}, {}};
        // The turn is relative to the rest pose and about the node's own resting axes, so a key of
        // [0, 0, 0] means the rest pose, not an unrotated node.
        for (glm::vec3 degrees : track.values) out.rotations.push_back(glm::normalize(rest.rotation * euler_degrees(degrees)));
        animation.channels.push_back(std::move(out));
      }
      if (channel.has("moves")) {
        Track track = read_keys(channel.at("moves"), loop);
        if (smooth) track = smoothed(track, loop.has_value());
        Channel out{node, Channel::Path::translation, track.times, {}, {}};
        // Moves are added to the resting place and measured along the parent's axes, so [0, 0, 0]
        // leaves the node where the recipe put it.
        for (glm::vec3 offset : track.values) out.translations.push_back(rest.translation + offset);
        animation.channels.push_back(std::move(out));
      }
    }
    scene_.animations.push_back(std::move(animation));
  }

  // A section of the recipe, or of the file it names: "bones": "rig.json" takes the bones of rig.json, so that
  // models sharing a skeleton (a body, its hair and its clothes) share one list.
  Value section(const std::string& key) {
    Value value = root_.at(key);
    // A value that is not a string is the section itself and is returned as it stands; the caller
    // checks that it is a list.
    if (!value.raw().is_string()) return value;
    std::string name = value.text();
    // Relative to the recipe unless absolute; find_last_of gives npos for a bare file name, and npos + 1 is 0.
    std::string path = name.starts_with('/') ? name : document_.file.substr(0, document_.file.find_last_of('/') + 1) + name;
    // Keeps each file under its path, so bones and animations taken from one file read it once.
    auto found = included_.find(path);
    if (found == included_.end()) {
      JsonDocument document;
      try {
        document = read_json_file(path);
      } catch (const RecipeError& error) {
        // Reports the failure at the recipe's own key and carries the reader's message along, so
        // both files can be traced.
        value.fail(std::string("cannot read the included file: ") + error.what());
      }
      // Stored before any Value is made from it, because a Value points into its document. Entries
      // of a std::map stay put when others are added, so sections handed out earlier remain valid.
      found = included_.emplace(path, std::move(document)).first;
    }
    Value included(found->second, found->second.root, "");
    // A file with parts or a palette is refused here, so a shared skeleton needs a file of its
    // own.
    included.only({"bones", "animations", "note"});
    if (!included.has(key)) value.fail("\"" + name + "\" has no \"" + key + "\"");
    // Returned without following it further: if the included file's own section is again a file
    // name, the caller stops with "should be a list".
    return included.at(key);
  }

  const JsonDocument& document_;
  Value root_;
  Scene scene_;
  float smooth_ = 50;
  std::map<std::string, glm::vec3> palette_;
  // Empty means a rigid model; this is tested throughout, so the bones must be read before any
  // part.
  std::vector<Bone> bones_;
  std::set<std::string> names_;
  std::map<std::string, JsonDocument> included_;
};

}  // namespace

Scene build_scene(const JsonDocument& recipe) { return Builder(recipe).build(); }

// The temporary document lives until the end of this full expression, which covers the whole
// build, so the builder's reference to it holds.
Scene load_recipe(const std::string& path) { return build_scene(read_json_file(path)); }

}  // namespace nelva::shapes
