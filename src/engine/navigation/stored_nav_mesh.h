#pragma once
// Walking meshes baked when the content is built, stored beside their scene as `scenes/NAME.navmesh` in the built
// content folder, so that loading a scene does not bake them again. A surface looks its bake up by its key
// (BakedNavMesh::Key): one whose scenery or settings changed since finds none and bakes at run time.
//
// The file: the line "nelva navmesh 1", then for each bake its key (8 bytes) and its size (4 bytes), both least
// significant byte first, and its bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct StoredNavMesh {
  std::uint64_t key = 0;
  std::vector<unsigned char> bytes;
};

/// Where the bakes of `scene` are stored, relative to the content folder.
std::string StoredNavMeshFile(const std::string& scene);
/// The bakes in `path`; none when it is missing or is not such a file.
std::vector<StoredNavMesh> ReadStoredNavMeshes(const std::string& path);
/// False when the file cannot be written.
bool WriteStoredNavMeshes(const std::string& path, const std::vector<StoredNavMesh>& bakes);

}  // namespace engine
