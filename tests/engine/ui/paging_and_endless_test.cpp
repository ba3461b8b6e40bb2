/*
 * Drives two scroll helpers with simulated finger drags and checks where the content comes to
 * rest. Each test builds a masked view with a ScrollRect in the middle of the screen, adds the
 * helper to that same view, then alternates Drag with enough frames for the motion to end. The
 * drags build on one another, so each expectation depends on where the one before left the
 * content.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/input/pointer_targets.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/endless_scroll.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/paging_scroll.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Keeps the reported pages in order of arrival, so that a missing, repeated or unwanted report
// shows up in one comparison.
class PageListener : public Component {
 public:
  static void Describe(TypeBuilder<PageListener>& type) { type.Base<Component>(); }
  void Turned(int page) { pages.push_back(page); }
  std::vector<int> pages;
};

class PagingTest : public testing_support::UiFixture {};

TEST_F(PagingTest, LetGoItSnapsToTheNearestPageOrTheNextOneOnAFlick) {
  Start();
  RectTransform* view = Widget("Pages", nullptr, {200, 200});
  Add<ui::Image>(view);
  Add<Mask>(view);
  RectTransform* content = Widget("Content", &view->Owner(), {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0.5f});
  auto* row = Add<HorizontalLayoutGroup>(content);
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  Add<ContentSizeFitter>(content)->horizontalFit = FitMode::PreferredSize;
  // The group and the fitter make the content 4 * 200 = 800 wide. The view shows 200 of it,
  // leaving 600 to scroll, so a page is a third of the normalized range.
  for (int i = 0; i < 4; ++i) Add<ui::Image>(Widget("Page", &content->Owner(), {200, 200}));
  auto* scroll = Add<ScrollRect>(view);
  scroll->content = content;
  scroll->vertical = false;
  auto* paging = Add<PagingScroll>(view);
  auto* listener = game.Engine().CreateObject("Listener")->AddComponent<PageListener>();
  paging->pageChanged.Add({listener, &PageListener::Turned});
  game.Frame();
  ASSERT_EQ(paging->PageCount(), 4);
  ASSERT_NEAR(content->ScreenRect().width, 800, 1e-3f);

  // More than half a page, slowly: the next page.
  Drag({300, 480}, {180, 480}, 40);
  game.Frame(60);
  // The drag covers 120 of 200, or 0.6 of a page. Once snapped, the content's left edge is one
  // page left of the view's own left edge at 270 - 100 = 170.
  EXPECT_EQ(paging->CurrentPage(), 1);
  EXPECT_FALSE(paging->Snapping());
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f / 3);
  EXPECT_NEAR(content->ScreenRect().x, 170 - 200, 1e-3f);

  // A short quick flick still turns the page.
  Drag({300, 480}, {240, 480}, 3);
  game.Frame(60);
  // Only 60 of 200 were dragged, which by distance would fall back; three steps instead of forty
  // make it fast enough to turn.
  EXPECT_EQ(paging->CurrentPage(), 2);
  EXPECT_NEAR(content->ScreenRect().x, 170 - 400, 1e-3f);

  // Less than half, slowly: back where it was.
  Drag({200, 480}, {260, 480}, 40);
  game.Frame(60);
  EXPECT_EQ(paging->CurrentPage(), 2);
  EXPECT_NEAR(content->ScreenRect().x, 170 - 400, 1e-3f);
  // The drag that fell back to page 2 adds no entry, as the page did not change.
  EXPECT_EQ(listener->pages, (std::vector<int>{1, 2}));

  // Without animation the position is right at once, with no frame in between, and the listener
  // still hears of it.
  paging->GoToPage(0, false);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
  EXPECT_EQ(listener->pages, (std::vector<int>{1, 2, 0}));
}

class EndlessTest : public testing_support::UiFixture {};

TEST_F(EndlessTest, ChildrenGoRoundSoThatTheViewIsNeverEmpty) {
  Start();
  RectTransform* view = Widget("List", nullptr, {200, 300});
  Add<ui::Image>(view);
  Add<Mask>(view);
  RectTransform* content = Widget("Content", &view->Owner(), {0, 500}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 5; ++i) {
    // Row i has its centre 50 + 100 * i below the content's top, so five rows fill its 500 exactly
    // and can follow one another round without a gap.
    rows.push_back(Widget("Row", &content->Owner(), {200, 100}, {0, -50 - 100.0f * static_cast<float>(i)}, {0.5f, 1}, {0.5f, 1}));
    Add<ui::Image>(rows.back());
  }
  auto* scroll = Add<ScrollRect>(view);
  scroll->content = content;
  scroll->horizontal = false;
  auto* endless = Add<EndlessScroll>(view);
  game.Frame();
  // The test never sets this; the endless scroll does, since a list without ends must not be
  // stopped or pulled back at its edges.
  EXPECT_EQ(scroll->movementType, MovementType::Unrestricted);

  // Holds at any scroll position. Wrapping changes which row is topmost, so the centres are sorted
  // first; then they must be 100 apart and within half the ring's length, 250, of the view's
  // middle at 480. The view's image takes touches too, so a hit on a child of the content proves
  // that a row covers that point.
  auto check = [&] {
    std::vector<float> centers;
    for (RectTransform* row : rows) centers.push_back(row->ScreenRect().Center().y);
    std::sort(centers.begin(), centers.end());
    for (std::size_t i = 0; i < centers.size(); ++i) {
      EXPECT_GE(centers[i], 480 - 250 - 1e-3f);
      EXPECT_LE(centers[i], 480 + 250 + 1e-3f);
      if (i > 0) {
        EXPECT_NEAR(centers[i] - centers[i - 1], 100, 1e-3f);
      }
    }
    SceneObject* hit = game.Engine().State<PointerTargetList>().Hit({270, 480});
    EXPECT_TRUE(hit && hit->Parent() == &content->Owner());
  };
  // Up, far beyond the rows' own length, and back down past the start.
  Drag({270, 400}, {270, 600}, 10);
  game.Frame(240);
  EXPECT_GT(content->anchoredPosition.y, 500);
  EXPECT_GT(endless->WrapCount(), 0);
  check();
  const int wrapsUp = endless->WrapCount();
  for (int i = 0; i < 3; ++i) Drag({270, 600}, {270, 400}, 10);
  game.Frame(240);
  EXPECT_LT(content->anchoredPosition.y, 0);
  // The count rises for wraps in either direction; it does not go back down when the list returns.
  EXPECT_GT(endless->WrapCount(), wrapsUp);
  check();
}

}  // namespace
