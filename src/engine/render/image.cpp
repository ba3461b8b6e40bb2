/*
 * Turns PNG, JPEG and SVG bytes into straight-alpha RGBA8 pictures, and such pictures back into
 * PNG or JPEG bytes. Both decoders end in the same layout, four bytes a pixel with no padding
 * between rows, and report a library's failure as text in the result. For encoding, an SDL surface
 * borrows the picture's pixels and SDL_image writes through a stream that appends to a vector. The
 * file entry point only reads the bytes and picks a decoder.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {

std::uint32_t Image::Pixel(int x, int y) const {
  // The row offset is widened to size_t before multiplying, so large pictures do not overflow int.
  // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. The caller keeps x and y
  // inside the picture.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Image::SetPixel(int x, int y, std::uint32_t rrggbbaa) {
  std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  // Each cast keeps the low eight bits, so 0x11223344 is stored as the bytes 11, 22, 33, 44 on a
  // machine of either endianness.
  p[0] = static_cast<std::uint8_t>(rrggbbaa >> 24);
  p[1] = static_cast<std::uint8_t>(rrggbbaa >> 16);
  p[2] = static_cast<std::uint8_t>(rrggbbaa >> 8);
  p[3] = static_cast<std::uint8_t>(rrggbbaa);
}

namespace {

struct SurfaceDeleter {
  // For a surface made by SurfaceOver this frees only the SDL header: SDL does not own pixels
  // handed to it, so the image keeps them.
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// SDL_image's loaders are thread-safe and need no SDL_Init; they are initialised once for the formats used.
void InitImageLoaders() {
  // A local static is initialised once even when several threads arrive together, so later calls
  // cost only a check.
  static const bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

/// A surface over the image's pixels in the byte order R, G, B, A whatever the machine's endianness.
Surface SurfaceOver(const Image& image) {
  // The const_cast is there because SDL takes a mutable pointer; the encoders only read. The
  // surface borrows the pixels, so the image must outlive it and must not resize meanwhile.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                                    image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

/// Collects what SDL writes to an RW stream into a vector.
struct Collector {
  std::vector<std::uint8_t> bytes;
  static Sint64 Size(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Collector*>(rw->hidden.unknown.data1)->bytes.size());
  }
  // The stream is write-only and cannot seek: -1 is SDL's answer for a failed seek, and Read hands
  // out no data.
  static Sint64 Seek(SDL_RWops*, Sint64, int) { return -1; }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* self = static_cast<Collector*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    self->bytes.insert(self->bytes.end(), bytes, bytes + size * count);
    // SDL counts objects here, not bytes; a number below `count` would tell the encoder that the
    // write failed.
    return count;
  }
  static int Close(SDL_RWops* rw) {
    // Frees the stream alone. The bytes belong to the Collector and stay readable after SDL has
    // closed it.
    SDL_FreeRW(rw);
    return 0;
  }
  SDL_RWops* Open() {
    SDL_RWops* rw = SDL_AllocRW();
    rw->size = &Size;
    rw->seek = &Seek;
    rw->read = &Read;
    rw->write = &Write;
    rw->close = &Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The static callbacks find their Collector through this pointer, so it must neither move nor
    // die while the stream is open.
    rw->hidden.unknown.data1 = this;
    return rw;
  }
};

}  // namespace

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
  InitImageLoaders();
  DecodedImage result;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The length is tested first, so a five-byte buffer is never compared past its end.
  const bool png = bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
  const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
  if (!png && !jpeg) {
    SDL_RWclose(rw);
    result.error = "neither PNG nor JPEG";
    return result;
  }
  Surface loaded(png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
  SDL_RWclose(rw);
  if (!loaded) {
    result.error = IMG_GetError();
    return result;
  }
  // Loaded files may be palettised, 24-bit or in another channel order; converting brings them all
  // to the bytes R, G, B, A that Image holds.
  Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) {
    result.error = SDL_GetError();
    return result;
  }
  Image& image = result.image;
  image = Image(converted->w, converted->h);
  SDL_LockSurface(converted.get());
  // Copied row by row because a surface's pitch may exceed width * 4, while the image's rows are
  // packed.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * image.width * 4],
                static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch,
                static_cast<std::size_t>(image.width) * 4);
  }
  SDL_UnlockSurface(converted.get());
  return result;
}

DecodedImage DecodeSvg(std::span<const std::uint8_t> bytes, int width, int height) {
  DecodedImage result;
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
  if (!handle) {
    result.error = error ? error->message : "not an SVG document";
    if (error) g_error_free(error);
    return result;
  }
  double documentWidth = 0, documentHeight = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &documentWidth, &documentHeight)) {
    // A document with only a view box (or sizes in percent): its box gives the size.
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength lengthWidth{}, lengthHeight{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthWidth, &hasHeight, &lengthHeight, &hasViewBox, &viewBox);
    documentWidth = hasViewBox ? viewBox.width : 100;
    documentHeight = hasViewBox ? viewBox.height : 100;
  }
  // One missing dimension replaces both, so 64 x 0 also gives the document's own size. Rounding
  // has a floor of one pixel: 24.5 x 0.2 becomes 25 x 1.
  if (width <= 0 || height <= 0) {
    width = std::max(1, static_cast<int>(std::lround(documentWidth)));
    height = std::max(1, static_cast<int>(std::lround(documentHeight)));
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // `error` is still null here, as GLib requires of an error location, because loading the handle
  // succeeded.
  const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
  cairo_destroy(cairo);
  // Cairo may hold drawing back; the flush completes it before the pixels are read directly.
  cairo_surface_flush(surface);
  if (!drawn) {
    result.error = error ? error->message : "the SVG document cannot be drawn";
    if (error) g_error_free(error);
  } else {
    // Cairo stores premultiplied ARGB in native-endian 32-bit words; images are straight RGBA bytes.
    Image& image = result.image;
    image = Image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      std::uint8_t* out = &image.rgba[static_cast<std::size_t>(y) * width * 4];
      for (int x = 0; x < width; ++x, out += 4) {
        const std::uint32_t argb = row[x];
        const std::uint32_t a = argb >> 24;
        // Undoes the premultiplication, with a / 2 added to round to nearest: c = 64 at a = 128
        // gives (16320 + 64) / 128 = 128. Fully transparent pixels become black, which avoids
        // dividing by zero.
        auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a == 0 ? 0 : (c * 255 + a / 2) / a); };
        out[0] = straight((argb >> 16) & 0xFF);
        out[1] = straight((argb >> 8) & 0xFF);
        out[2] = straight(argb & 0xFF);
        out[3] = static_cast<std::uint8_t>(a);
      }
    }
  }
  // Released only after the copy, since `data` points into the surface.
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return result;
}

DecodedImage DecodeImageFile(const std::string& path, int width, int height) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    DecodedImage failed;
    failed.error = "the file cannot be read";
    return failed;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without a dot find_last_of gives npos, and npos + 1 wraps to 0, so the whole path serves as
  // the extension.
  std::string extension = path.substr(path.find_last_of('.') + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  // Whatever is not "svg" is judged by its bytes, so a PNG named .jpg still decodes; the requested
  // size is then ignored.
  return extension == "svg" ? DecodeSvg(bytes, width, height) : DecodeImage(bytes);
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  InitImageLoaders();
  Collector out;
  Surface surface = SurfaceOver(image);
  // The stream is opened only once the surface exists, and the 1 makes SDL_image close it, which
  // frees it through Close.
  if (!surface || IMG_SavePNG_RW(surface.get(), out.Open(), 1) != 0) return {};
  // A member of a local is not moved implicitly; without std::move the encoded bytes would be
  // copied.
  return std::move(out.bytes);
}

std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality) {
  InitImageLoaders();
  Collector out;
  Surface surface = SurfaceOver(image);
  if (!surface || IMG_SaveJPG_RW(surface.get(), out.Open(), 1, std::clamp(quality, 1, 100)) != 0) return {};
  return std::move(out.bytes);
}

}  // namespace engine
