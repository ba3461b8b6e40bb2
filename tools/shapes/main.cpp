// nelva_shapes: shape recipes to binary glTF, and previews of them.
//   nelva_shapes RECIPE.shape.json OUT.glb
//   nelva_shapes --preview RECIPE.shape.json OUT.png [VIEW_SIZE]
#include <cstdio>
#include <exception>
#include <string>

#include "glb.h"
#include "preview.h"
#include "recipe.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: nelva_shapes RECIPE.shape.json OUT.glb\n"
               "       nelva_shapes --preview RECIPE.shape.json OUT.png [VIEW_SIZE]\n");
  return 2;
}

std::size_t triangle_count(const nelva::shapes::Scene& scene) {
  std::size_t count = 0;
  for (const auto& mesh : scene.meshes) count += mesh.shaded.indices.size() / 3;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc >= 4 && std::string(argv[1]) == "--preview") {
      int size = argc >= 5 ? std::stoi(argv[4]) : 320;
      nelva::shapes::Scene scene = nelva::shapes::load_recipe(argv[2]);
      nelva::shapes::write_preview(scene, argv[3], size);
      std::printf("%s: %zu triangles\n", argv[2], triangle_count(scene));
      for (const auto& mesh : scene.meshes) std::printf("  %s: %zu\n", mesh.name.c_str(), mesh.shaded.indices.size() / 3);
      return 0;
    }
    if (argc != 3 || std::string(argv[1]).starts_with("-")) return usage();
    nelva::shapes::Scene scene = nelva::shapes::load_recipe(argv[1]);
    nelva::shapes::write_glb(scene, argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nelva_shapes: %s\n", error.what());
    return 1;
  }
}
