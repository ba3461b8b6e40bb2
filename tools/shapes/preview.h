// A small software renderer, so that a recipe can be looked at without the game: front, side and three-quarter views,
// and pictures of models for the interface.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "scene.h"

namespace nelva::shapes {

// What to show: the rest pose, or a moment of an animation, and the weights of blend shapes by name.
struct Pose {
  std::string animation;  // empty: the rest pose
  float time = 0;
  std::map<std::string, float> morphs;
};

// A model to draw; with `bone`, a rigid one held by that bone of the first model (a hat, a camera in the hand).
struct PreviewModel {
  Scene scene;
  std::string bone;
};

// The models are drawn together, as a body is with its hair and clothes. An animation is looked for in each model in
// turn and, found, turns every model's nodes of the same names: models that share a skeleton move as one.
void write_preview(const std::vector<PreviewModel>& models, const std::string& png_path, int view_size, const Pose& pose = {});

// One view, size by size, smoothed, with an ink outline on a transparent ground: a card's picture. `turn` turns the
// model about the upright, in degrees: -35 shows it three-quarters, -90 from its side.
void write_picture(const std::vector<PreviewModel>& models, const std::string& png_path, int size, const Pose& pose = {},
                   float turn = -35);

// The nodes' local transforms at `time` in `animation`, by node name; nodes the animation leaves alone are absent.
std::map<std::string, SceneNode> sample_animation(const Scene& scene, const Animation& animation, float time);

}  // namespace nelva::shapes
