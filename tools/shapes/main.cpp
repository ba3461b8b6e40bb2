// nelva_shapes: shape recipes to binary glTF, and previews of them.
//   nelva_shapes RECIPE.shape.json OUT.glb
//   nelva_shapes --preview RECIPE.shape.json OUT.png [VIEW_SIZE] [--with RECIPE[@BONE]]...
//                [--pose ANIMATION@SECONDS] [--morph NAME=WEIGHT]...
//   nelva_shapes --picture RECIPE.shape.json OUT.png [SIZE] [the same options] [--turn DEGREES]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "glb.h"
#include "preview.h"
#include "recipe.h"

namespace {

// Returns 2, so that a wrong command line can be told from a failure while working, which exits
// with 1.
int usage() {
  std::fprintf(stderr,
               "usage: nelva_shapes RECIPE.shape.json OUT.glb\n"
               "       nelva_shapes --preview RECIPE.shape.json OUT.png [VIEW_SIZE] [--with RECIPE[@BONE]]...\n"
               "                    [--pose ANIMATION@SECONDS] [--morph NAME=WEIGHT]...\n"
               "       nelva_shapes --picture RECIPE.shape.json OUT.png [SIZE] [the same options] [--turn DEGREES]\n");
  return 2;
}

std::size_t triangle_count(const nelva::shapes::Scene& scene) {
  std::size_t count = 0;
  for (const auto& mesh : scene.meshes) count += mesh.shaded.indices.size() / 3;
  return count;
}

// Expects the recipe and the output path in args[0] and args[1]; main checks the count before it
// drops the mode flag. Nothing is written until all options have been read.
int preview(const std::vector<std::string>& args, bool picture) {
  std::vector<nelva::shapes::PreviewModel> models{{nelva::shapes::load_recipe(args[0]), ""}};
  const std::string& out = args[1];
  // The side in pixels of one view for a preview, or of the whole image for a picture.
  int size = 320;
  nelva::shapes::Pose pose;
  float turn = -35;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool has_value = i + 1 < args.size();
    if (arg == "--with" && has_value) {
      // RECIPE@BONE: a rigid model held by a bone of the first one.
      const std::string& value = args[++i];
      std::size_t at = value.rfind('@');
      std::string bone = at == std::string::npos ? "" : value.substr(at + 1);
      models.push_back({nelva::shapes::load_recipe(value.substr(0, at)), bone});
    } else if (arg == "--pose" && has_value) {
      const std::string& value = args[++i];
      std::size_t at = value.find('@');
      pose.animation = value.substr(0, at);
      pose.time = at == std::string::npos ? 0 : std::stof(value.substr(at + 1));
    } else if (arg == "--morph" && has_value) {
      const std::string& value = args[++i];
      std::size_t at = value.find('=');
      // A name without '=' gets full weight, 1. A name given twice keeps its last weight.
      pose.morphs[value.substr(0, at)] = at == std::string::npos ? 1 : std::stof(value.substr(at + 1));
    } else if (arg == "--turn" && has_value && picture) {
      // Consumed as a value, so a negative angle is not taken for an option. With --preview this
      // branch is skipped and --turn ends in usage().
      turn = std::stof(args[++i]);
    } else if (i == 2 && !arg.starts_with("-")) {
      size = std::stoi(arg);
    } else {
      return usage();
    }
  }
  if (picture) {
    nelva::shapes::write_picture(models, out, size, pose, turn);
    return 0;
  }
  nelva::shapes::write_preview(models, out, size, pose);
  for (const auto& [scene, unused] : models) {
    std::printf("%s: %zu triangles\n", scene.name.c_str(), triangle_count(scene));
    for (const auto& mesh : scene.meshes) std::printf("  %s: %zu\n", mesh.name.c_str(), mesh.shaded.indices.size() / 3);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && (args[0] == "--preview" || args[0] == "--picture"))
      return preview({args.begin() + 1, args.end()}, args[0] == "--picture");
    // A leading '-' is refused so that a mistyped option is not opened as a recipe.
    if (args.size() != 2 || args[0].starts_with("-")) return usage();
    nelva::shapes::Scene scene = nelva::shapes::load_recipe(args[0]);
    nelva::shapes::write_glb(scene, args[1]);
    return 0;
  } catch (const std::exception& error) {
    // Bad recipes, failed writes and numbers that std::stof or std::stoi cannot read all end here.
    std::fprintf(stderr, "nelva_shapes: %s\n", error.what());
    return 1;
  }
}
