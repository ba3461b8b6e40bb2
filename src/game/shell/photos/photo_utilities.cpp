/*
 * Keeps the list of photo names and moves pictures between the photo folder, memory and engine
 * textures. GetUserPhotos fills the list, ReadPhoto decodes a file into an image, and MakeTexture
 * turns an image into a texture that DestroyTexture later removes. The folder service is looked up
 * on each call, and each method that uses it handles a null result.
 */
#include "game/shell/photos/photo_utilities.h"

#include <algorithm>

#include "device/photo_files.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

struct MadeAssets {
  int count = 0;
};

device::PhotoFiles* Folder() { return engine::Engine::Current().Service<device::PhotoFiles>(); }

}  // namespace

void PhotoUtilities::Describe(engine::TypeBuilder<PhotoUtilities>& type) { type.Base<DescribedAsset>(); }

std::string PhotoUtilities::GetScreenshotsPath() const {
  device::PhotoFiles* folder = Folder();
  return folder ? folder->FolderPath() : std::string();
}

void PhotoUtilities::GetUserPhotos() {
  device::PhotoFiles* folder = Folder();
  if (!folder || !folder->FolderExists()) return;
  std::vector<device::PhotoFiles::Entry> files = folder->List();
  // The match is case-sensitive: "a.jpg" stays and "a.JPG" is dropped.
  std::erase_if(files, [](const device::PhotoFiles::Entry& entry) { return !entry.name.ends_with(".jpg"); });
  // Files with equal creation times keep the order of the folder's listing.
  std::stable_sort(files.begin(), files.end(),
                   [](const auto& a, const auto& b) { return a.createdNanoseconds < b.createdNanoseconds; });
  std::vector<std::string> names;
  for (const device::PhotoFiles::Entry& entry : files) {
    // A name listed twice keeps its earliest place.
    if (std::find(names.begin(), names.end(), entry.name) == names.end()) names.push_back(entry.name);
  }
  userPhotos = std::move(names);
}

void PhotoUtilities::RemovePhoto(const std::string& fileName) {
  // The name is forgotten even when there is no folder or file.
  std::erase(userPhotos, fileName);
  device::PhotoFiles* folder = Folder();
  if (folder && folder->Exists(fileName)) folder->Remove(fileName);
}

engine::Image PhotoUtilities::ReadPhoto(const std::string& fileName) {
  device::PhotoFiles* folder = Folder();
  if (!folder) return {};
  const device::FileText file = folder->Read(fileName);
  if (file.status != device::FileText::Status::Read) {
    engine::Log::Warning("the photo {} cannot be read: {}", fileName,
                         file.status == device::FileText::Status::Missing ? "it is missing" : file.reason);
    return {};
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.text.data());
  engine::DecodedImage decoded = engine::DecodeImage({bytes, file.text.size()});
  if (!decoded) {
    engine::Log::Warning("the photo {} cannot be read: {}", fileName, decoded.error);
    return {};
  }
  return std::move(decoded.image);
}

std::string PhotoUtilities::UniqueName(std::string_view prefix) {
  // One count serves all prefixes: the first two calls could give "photo sprite 1" and "photo
  // picture 2".
  return std::string(prefix) + " " + std::to_string(++engine::Engine::Current().State<MadeAssets>().count);
}

engine::Ref<engine::Texture> PhotoUtilities::MakeTexture(engine::Image picture) {
  engine::Texture* texture = engine::Engine::Current().assets.Create<engine::Texture>(UniqueName("photo picture"));
  texture->smooth = true;
  texture->SetPixels(std::move(picture));
  return texture;
}

void PhotoUtilities::DestroyTexture(engine::Ref<engine::Texture>& texture) {
  // The caller's reference is cleared too, so it does not point to a removed texture.
  if (engine::Texture* existing = texture.Get()) engine::Engine::Current().objects.Remove(existing->Id());
  texture = nullptr;
}

}  // namespace nelva
