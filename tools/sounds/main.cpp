// nelva_sounds: a sound recipe to Ogg Vorbis.
//   nelva_sounds [--strings en.json] RECIPE.sound.json OUT.ogg
#include <cstdio>
#include <exception>
#include <string>

#include "recipe.h"

int main(int argc, char** argv) {
  nelva::sounds::Options options;
  int first = 1;
  if (argc >= 3 && std::string(argv[1]) == "--strings") {
    options.stringsFile = argv[2];
    first = 3;
  }
  // With the option, argc must be 5 (5 - 3 = 2); the count is tested first, so argv[first] exists
  // when it is read.
  if (argc - first != 2 || std::string(argv[first]).starts_with("-")) {
    std::fprintf(stderr, "usage: nelva_sounds [--strings en.json] RECIPE.sound.json OUT.ogg\n");
    return 2;
  }
  // Failures to read, build or write arrive as exceptions and exit with 1, apart from 2 for bad
  // usage.
  try {
    nelva::sounds::WriteOgg(nelva::sounds::LoadRecipe(argv[first], options), argv[first + 1]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nelva_sounds: %s\n", error.what());
    return 1;
  }
}
