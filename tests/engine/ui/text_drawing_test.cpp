/*
 * Draws labels through the whole engine in a headless window and judges them by the pixels that
 * come out. A test builds widgets with Label, calls Show to run a frame and take the shot, then
 * asks InkOf for the bounds of the dark pixels and compares them with the label's rect. Where
 * pixels say too little, the label's layout is asked for its size, line count or rebuilds. The
 * shot belongs to the fixture, so InkOf describes the latest one taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/headless_window.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using testing_support::HeadlessWindow;

/// Where dark pixels are on the shot, in screen pixels from the bottom left; empty when there are none.
struct Ink {
  // The minimums start above and the maximums below any real pixel, so the first dark one sets all
  // four. A maxX still at -1 means none was found.
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  bool Empty() const { return maxX < 0; }
  // Ink bounds are the pixels themselves, last one included, hence the strict test on the far
  // sides: a rect at x 100, 300 wide, accepts columns 100 to 399. No ink counts as not within, so
  // a blank shot cannot pass.
  bool Within(const Rect& rect) const {
    return !Empty() && minX >= rect.x && maxX < rect.x + rect.width && minY >= rect.y && maxY < rect.y + rect.height;
  }
};

class TextDrawingTest : public testing_support::UiFixture {
 protected:
  void Show() {
    HeadlessWindow().Attach(game.Engine());
    game.Frame();
    shot = HeadlessWindow().Screenshot();
  }
  /// Dark against the light sky the idle canvas shows.
  Ink InkOf() const {
    Ink ink;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // The image's rows run from the top and y from the bottom, so y = 0 reads the last row.
        const std::uint32_t p = shot.Pixel(x, shot.height - 1 - y);
        // Red, green and blue are summed, at most 765, and alpha in the low byte is left out.
        // Black text gives 0 and the panel's dark blue about 38 + 51 + 115 = 204, both ink; white
        // is far above the limit.
        if ((p >> 24) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) > 300) continue;
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
      }
    }
    return ink;
  }
  Text* Label(const char* name, Vector2 min, Vector2 size, std::string text, SceneObject* parent = nullptr) {
    RectTransform* rect = Widget(name, parent, size, min, {0, 0}, {0, 0}, {0, 0});
    auto* label = Add<Text>(rect);
    label->text = std::move(text);
    label->color = Color{0, 0, 0, 1};
    label->fontSize = 24;
    return label;
  }
  /// Written next to the tests, to be looked at.
  static void Keep(const engine::Image& image, const char* name) {
    const std::vector<std::uint8_t> png = EncodePng(image);
    std::ofstream(std::filesystem::current_path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  engine::Image shot;
};

TEST_F(TextDrawingTest, ALabelDrawsInsideItsRectAndAlignmentMovesTheInk) {
  Start();
  Text* label = Label("Label", {100, 500}, {300, 60}, "Hello there");
  Show();
  const Rect rect{100, 500, 300, 60};
  const Ink left = InkOf();
  ASSERT_TRUE(left.Within(rect));
  EXPECT_LT(left.minX, 110);
  // The picture's rows run from the top: upper-aligned ink sits in the rect's upper half.
  EXPECT_GT(left.maxY, 530);

  // The same label is changed in place and shown again, so the new alignment has to reach a text
  // that was already laid out.
  label->alignment = TextAnchor::LowerRight;
  Show();
  const Ink right = InkOf();
  ASSERT_TRUE(right.Within(rect));
  // The rect ends at x = 400 and starts at y = 500, so the ink must come within 15 pixels of both
  // sides it was sent to.
  EXPECT_GT(right.maxX, 385);
  EXPECT_GT(right.minX, left.minX + 100);
  EXPECT_LT(right.minY, 515);
}

TEST_F(TextDrawingTest, NaturalAlignmentSetsArabicFromTheRight) {
  Start();
  Ui().SetLanguage("ar");
  Text* label = Label("Label", {100, 500}, {300, 60}, "مرحبا بالعالم");
  // The alignment itself is left alone: the move to the right side comes from the direction of the
  // script.
  label->naturalAlignment = true;
  Show();
  const Ink ink = InkOf();
  ASSERT_TRUE(ink.Within({100, 500, 300, 60}));
  EXPECT_GT(ink.maxX, 385);
  EXPECT_GT(ink.minX, 200);
  EXPECT_EQ(label->Layout().UnknownGlyphs(), 0);
}

TEST_F(TextDrawingTest, AFitterGrowsToTheTextAndBestFitKeepsALongWordInside) {
  Start();
  Text* line = Label("Line", {20, 800}, {10, 10}, "A line that runs on and on");
  auto* fitter = Add<ContentSizeFitter>(line->Transform());
  // The 10 by 10 rect is just a starting size; the fitter replaces both sides with what the text
  // asks for.
  fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
  // Wrapped at a fixed width, the fitter gives it the height of its lines.
  Text* block = Label("Block", {20, 500}, {150, 10}, "Several words that cannot share one narrow line");
  Add<ContentSizeFitter>(block->Transform())->verticalFit = FitMode::PreferredSize;
  Text* word = Label("Word", {300, 300}, {120, 40}, "Unbelievably");
  word->bestFit = true;
  word->maxSize = 40;
  word->minSize = 6;
  // Without wrapping the word cannot be broken to fit, so the size has to give way.
  word->wrap = false;
  Show();

  const Vector2 lineSize = line->Transform()->Size();
  EXPECT_GT(lineSize.x, 200);
  EXPECT_LT(lineSize.x, 450);
  EXPECT_GT(lineSize.y, 20);
  EXPECT_LT(lineSize.y, 50);
  EXPECT_GT(block->Transform()->Size().y, 3 * lineSize.y);
  EXPECT_FLOAT_EQ(block->Transform()->Size().x, 150);
  EXPECT_EQ(line->Layout().LineCount(), 1);

  EXPECT_TRUE(word->Layout().Fits());
  EXPECT_LT(word->Layout().UsedSize(), 40);
  // Well above minSize: the search stopped at a size that fits and did not fall to the smallest.
  EXPECT_GT(word->Layout().UsedSize(), 10);
  const Ink ink = InkOf();
  EXPECT_FALSE(ink.Empty());
}

TEST_F(TextDrawingTest, UnchangedFramesLayOutAndUploadNothing) {
  Start();
  Text* label = Label("Label", {100, 500}, {300, 60}, "Counting");
  Show();
  ASSERT_EQ(label->Uploads(), 1u);
  // The total counts the rebuilds of all layouts together, the other figure this label's own.
  const std::uint64_t total = TextLayout::TotalRebuilds(), own = label->Layout().Rebuilds();
  Show();
  Show();
  EXPECT_EQ(TextLayout::TotalRebuilds(), total);
  EXPECT_EQ(label->Uploads(), 1u);
  // A fade is the quad's alpha, not the picture's.
  label->color.w = 0.5f;
  Show();
  EXPECT_EQ(label->Layout().Rebuilds(), own);
  EXPECT_EQ(label->Uploads(), 1u);

  label->text = "Counted";
  Show();
  Show();
  // Two frames after one change: the first lays out and uploads, the second finds nothing new, so
  // each count rises by one.
  EXPECT_EQ(label->Layout().Rebuilds(), own + 1);
  EXPECT_EQ(label->Uploads(), 2u);
  EXPECT_EQ(label->Layout().Picture().width, 300);

  // The window's pixel scale: laid out again, in twice the pixels, drawn at the same size.
  Screen::Of(game.Engine()).pixelScale = 2;
  game.Frame();
  (void)HeadlessWindow().Screenshot();
  EXPECT_EQ(label->Layout().Picture().width, 600);
  EXPECT_EQ(label->Layout().Picture().height, 120);
  EXPECT_FLOAT_EQ(label->Transform()->Size().x, 300);
  Screen::Of(game.Engine()).pixelScale = 1;
}

TEST_F(TextDrawingTest, AFadedOutGroupHidesItsLabelsAndLinksAreFoundUnderAPoint) {
  Start();
  RectTransform* group = Widget("Group", nullptr, {540, 960}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  Add<CanvasGroup>(group)->alpha = 0;
  Label("Hidden", {100, 500}, {300, 60}, "Not shown", &group->Owner());
  Text* link = Label("Link", {100, 200}, {300, 40}, "<link=shop>Shop</link> and more words");
  link->richText = true;
  Show();
  const Ink ink = InkOf();
  // Checked first, since the bounds of an empty shot would pass the next line too.
  ASSERT_FALSE(ink.Empty());
  // The hidden label starts at y = 500 and the link's ends at 240, so ink below 300 can only be
  // the link's.
  EXPECT_LT(ink.maxY, 300);

  // Points are in the same pixels as the rects. The first is 5 pixels into the label, on the
  // linked word; the second is inside the box but past that word; the third is below the box.
  EXPECT_EQ(link->LinkAt({105, 225}), "shop");
  EXPECT_EQ(link->LinkAt({380, 225}), "");
  EXPECT_EQ(link->LinkAt({105, 100}), "");
}

TEST_F(TextDrawingTest, APanelShowsEveryScriptWithoutBoxes) {
  Start();
  RectTransform* panel = Widget("Panel", nullptr, {520, 470}, {10, 480}, {0, 0}, {0, 0}, {0, 0});
  // A white ground is too bright to count as ink, so InkOf still finds just the letters.
  Add<ui::Image>(panel)->color = Color{1, 1, 1, 1};
  struct Sample {
    const char* language;
    const char* text;
  };
  const std::vector<Sample> samples = {{"en", "Explore the sky island!"}, {"ru", "Исследуй небесный остров!"},
                                       {"ar", "استكشف جزيرة السماء!"},    {"hi", "आकाश द्वीप की खोज करें!"},
                                       {"ja", "空の島を探検しよう！"},    {"ko", "하늘 섬을 탐험하세요!"},
                                       {"zh", "探索天空之岛！"}};
  std::vector<Text*> labels;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The rows step down by 60 pixels, from y = 890 to 530 for the seventh, which keeps all of
    // them on the panel.
    Text* label = Label(samples[i].language, {20, 890 - 60.0f * static_cast<float>(i)}, {480, 50}, samples[i].text);
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleLeft;
    label->naturalAlignment = true;
    label->color = Color{0.15f, 0.2f, 0.45f, 1};
    labels.push_back(label);
  }
  // One language a frame, as the game switches; each label is checked in its own.
  HeadlessWindow().Attach(game.Engine());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    Ui().SetLanguage(samples[i].language);
    // Labels up to the current one are active, so the last shot, the one kept and measured, holds
    // all seven.
    for (std::size_t j = 0; j < labels.size(); ++j) labels[j]->Owner().SetActive(j <= i);
    game.Frame();
    shot = HeadlessWindow().Screenshot();
    EXPECT_EQ(labels[i]->Layout().UnknownGlyphs(), 0) << samples[i].language;
  }
  Keep(shot, "text_panel.png");

  // As a window twice the phone's size shows it: laid out in its pixels, the ink covers twice the span.
  const Ink single = InkOf();
  Screen::Of(game.Engine()).pixelScale = 2;
  Renderer& renderer = HeadlessWindow().Renderer();
  const std::shared_ptr<GpuTarget> large = renderer.Device().CreateTarget(2 * shot.width, 2 * shot.height, true);
  // Drawn into a target of its own, twice the shot's size each way; the pixels read back replace
  // the shot so that InkOf measures them.
  renderer.DrawFrame(game.Engine(), *large);
  shot = renderer.Device().ReadPixels(*large);
  Keep(shot, "text_panel_2x.png");
  EXPECT_EQ(labels[0]->Layout().Picture().width, 960);
  const Ink twice = InkOf();
  // Spans are compared, not positions; the 4 pixels leave room for the rounding of glyph edges at
  // the two sizes.
  EXPECT_NEAR(twice.maxX - twice.minX, 2 * (single.maxX - single.minX), 4);
  EXPECT_NEAR(twice.maxY - twice.minY, 2 * (single.maxY - single.minY), 4);
}

}  // namespace
