/*
 * Reads and writes the file of baked meshes as one header followed by records of key, size and
 * bytes. Reading loads the whole file, walks it with one offset, and yields either every record or
 * none. Numbers go through shifts, so the file does not depend on the machine's byte order.
 */
#include "engine/navigation/stored_nav_mesh.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kHeader = "nelva navmesh 1\n";

template <class T>
bool ReadNumber(const std::vector<unsigned char>& file, std::size_t& at, T& value) {
  // `at` moves only past bytes that were checked, so it cannot exceed the file's size and this
  // unsigned subtraction cannot wrap.
  if (file.size() - at < sizeof(T)) return false;
  value = 0;
  // The bytes 2c 01 00 00 give 0x2c + (0x01 << 8) = 300.
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(file[at + i]) << (8 * i);
  at += sizeof(T);
  return true;
}

template <class T>
void WriteNumber(std::ofstream& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string StoredNavMeshFile(const std::string& scene) { return "scenes/" + scene + ".navmesh"; }

std::vector<StoredNavMesh> ReadStoredNavMeshes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < kHeader.size() || !std::equal(kHeader.begin(), kHeader.end(), file.begin())) return {};
  std::vector<StoredNavMesh> bakes;
  std::size_t at = kHeader.size();
  while (at < file.size()) {
    StoredNavMesh bake;
    std::uint32_t size = 0;
    // A truncated record also discards the bakes read before it.
    if (!ReadNumber(file, at, bake.key) || !ReadNumber(file, at, size) || file.size() - at < size) return {};
    bake.bytes.assign(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
    bakes.push_back(std::move(bake));
  }
  return bakes;
}

bool WriteStoredNavMeshes(const std::string& path, const std::vector<StoredNavMesh>& bakes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(kHeader.data(), static_cast<std::streamsize>(kHeader.size()));
  for (const StoredNavMesh& bake : bakes) {
    WriteNumber(out, bake.key);
    WriteNumber(out, static_cast<std::uint32_t>(bake.bytes.size()));
    out.write(reinterpret_cast<const char*>(bake.bytes.data()), static_cast<std::streamsize>(bake.bytes.size()));
  }
  // Closing flushes, so a failure on the last bytes shows in the stream's state below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace engine
