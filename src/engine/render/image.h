#pragma once
// A picture in memory: RGBA8 pixels, rows from the top, as files store them. Decoding and encoding PNG and JPEG,
// and drawing SVG at a chosen pixel size (gradients, clips and `<use>` included). A plain value: copy it freely.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, rows from the top

  Image() = default;
  Image(int width, int height) : width(width), height(height), rgba(static_cast<std::size_t>(width) * height * 4) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  /// The pixel at column x and row y from the top, as 0xRRGGBBAA.
  std::uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint32_t rrggbbaa);
};

/// The result of a decode: an empty image and the reason when the bytes are not a picture of a known kind.
struct DecodedImage {
  Image image;
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

/// PNG or JPEG (told apart by their first bytes).
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes);
/// SVG, scaled to fill width x height pixels (keeping its proportions, centred). A size of 0 takes the
/// document's own size in pixels.
DecodedImage DecodeSvg(std::span<const std::uint8_t> bytes, int width = 0, int height = 0);
/// Decodes a file by its extension (.png, .jpg, .jpeg, .svg); SVG at the given size as above.
DecodedImage DecodeImageFile(const std::string& path, int width = 0, int height = 0);

/// Encoded files; empty when encoding failed (which only a broken image does).
std::vector<std::uint8_t> EncodePng(const Image& image);
/// `quality` from 1 to 100. JPEG keeps no alpha.
std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality = 90);

}  // namespace engine
