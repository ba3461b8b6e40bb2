/*
 * Checks the image codecs by round trips and by sampling pixels. Small pictures built in memory go
 * through the PNG and JPEG encoders and back through one shared decoder, while SVG text is
 * rasterised directly. PNG results must match exactly; JPEG and SVG ones are compared within a
 * tolerance a channel. Damaged or absent input must come back as a result that tests false.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/headless_window.h"

namespace {

using engine::Image;
using testing_support::NearColor;

/// 6x4 pixels: red top-left, green top-right, blue bottom-left, white elsewhere. A flipped or mirrored
/// decode moves a corner.
Image Corners() {
  Image image(6, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) image.SetPixel(x, y, 0xFFFFFFFF);
  }
  image.SetPixel(0, 0, 0xFF0000FF);
  image.SetPixel(5, 0, 0x00FF00FF);
  image.SetPixel(0, 3, 0x0000FFFF);
  return image;
}

// The span borrows the string's storage, so the string must outlive it. A literal passed in makes
// a temporary that lasts until the end of the full expression, long enough for a decode call
// nested around it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Image, PngKeepsEveryPixelAndAlpha) {
  Image image = Corners();
  image.SetPixel(3, 2, 0x11223344);  // straight alpha must survive unchanged
  const std::vector<std::uint8_t> png = engine::EncodePng(image);
  ASSERT_FALSE(png.empty());
  engine::DecodedImage decoded = engine::DecodeImage(png);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(decoded.image.width, 6);
  EXPECT_EQ(decoded.image.height, 4);
  EXPECT_EQ(decoded.image.rgba, image.rgba);
}

TEST(Image, JpegKeepsSizeAndColoursRoughly) {
  Image image(32, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) image.SetPixel(x, y, x < 16 ? 0xFF0000FF : 0x0000FFFF);
  }
  const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg(image, 95);
  ASSERT_FALSE(jpeg.empty());
  engine::DecodedImage decoded = engine::DecodeImage(jpeg);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(decoded.image.width, 32);
  EXPECT_EQ(decoded.image.height, 16);
  // JPEG is lossy and blurs across the colour edge at x = 16, so both samples sit well inside
  // their halves.
  EXPECT_TRUE(NearColor(decoded.image.Pixel(4, 8), 0xFF0000FF, 12));
  EXPECT_TRUE(NearColor(decoded.image.Pixel(28, 8), 0x0000FFFF, 12));
}

TEST(Image, SvgDrawsGradientsAtTheAskedSize) {
  const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5" viewBox="0 0 100 50">
    <defs><linearGradient id="g"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
    <rect width="100" height="50" fill="url(#g)"/>
    <rect x="0" y="0" width="10" height="10" fill="#00ff00" fill-opacity="0.5"/>
  </svg>)svg";
  // The 100x50 view box doubles to 200x100, so the 10x10 green square covers pixels 0 to 19 each
  // way and the samples below at y = 50 and 99 miss it.
  engine::DecodedImage decoded = engine::DecodeSvg(Bytes(svg), 200, 100);
  ASSERT_TRUE(decoded) << decoded.error;
  const Image& image = decoded.image;
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 100);
  // The gradient runs from red at the left to blue at the right; half-transparent green sits at the top left,
  // given back as straight (not premultiplied) alpha.
  EXPECT_TRUE(NearColor(image.Pixel(1, 99), 0xFF0000FF, 8));
  EXPECT_TRUE(NearColor(image.Pixel(198, 50), 0x0000FFFF, 8));
  EXPECT_TRUE(NearColor(image.Pixel(100, 50), 0x800080FF, 8));
  // Near-full red, about 248 here, halved by the green's 0.5 opacity gives about 124, within 10 of
  // 0x7F.
  EXPECT_TRUE(NearColor(image.Pixel(5, 5), 0x7F7F00FF, 10));

  // With no size asked, the width and height attributes decide, not the larger view box.
  engine::DecodedImage natural = engine::DecodeSvg(Bytes(svg));
  ASSERT_TRUE(natural);
  EXPECT_EQ(natural.image.width, 10);
  EXPECT_EQ(natural.image.height, 5);

  const std::string boxOnly =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 12"><rect width="24" height="12"/></svg>)";
  // Without those attributes the view box gives the size.
  engine::DecodedImage fromBox = engine::DecodeSvg(Bytes(boxOnly));
  ASSERT_TRUE(fromBox) << fromBox.error;
  EXPECT_EQ(fromBox.image.width, 24);
  EXPECT_EQ(fromBox.image.height, 12);
}

TEST(Image, BrokenFilesGiveAReason) {
  EXPECT_FALSE(engine::DecodeImage(Bytes("not a picture")).error.empty());
  std::vector<std::uint8_t> truncated = engine::EncodePng(Corners());
  // The start stays intact, so the data begins as a PNG but ends early.
  truncated.resize(truncated.size() / 2);
  EXPECT_FALSE(engine::DecodeImage(truncated));
  EXPECT_FALSE(engine::DecodeSvg(Bytes("<svg")));
  EXPECT_FALSE(engine::DecodeImageFile("/nonexistent/picture.png"));
}

}  // namespace
