// The data-bound scroll list over a concrete test list: frame-budgeted fills, swapping views, centring and easing
// to an item, and the physics-step re-centring.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/describe.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/endless_scroll.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/register_game_types.h"
#include "game/windows/scroll/generic_data_scroll_base.h"
#include "game/windows/scroll/generic_scroll_filler.h"
#include "game/windows/scroll/generic_scroll_focus_handler_base.h"
#include "game/windows/scroll/generic_scroll_item.h"
#include "game/windows/scroll/stopwatch.h"
#include "game/windows/scroll/ui_ext.h"
#include "support/test_game.h"

namespace {

using engine::Ref;

/// A data item: an asset, compared by identity as the game's items are.
class Entry : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Entry>& type) { type.Base<engine::Asset>(); }
};

/// The clock that the fill's stopwatch reads: every view built costs `perView` milliseconds.
struct FakeClock {
  double now = 0;
  double perView = 5;
  std::vector<int> builtPerFrame;  ///< views initialised in each frame, from the frame of the call on
  std::uint64_t frame = 0;
};

FakeClock& Clock() { return engine::Engine::Current().State<FakeClock>(); }

class TestList;

class TestItem : public nelva::GenericScrollItem<Ref<Entry>, TestList> {
 public:
  static void Describe(engine::TypeBuilder<TestItem>& type) { type.Base<GenericScrollItem>(); }
  void Init(Ref<Entry> item, Ref<TestList> mgr) override {
    GenericScrollItem::Init(item, mgr);
    FakeClock& clock = Clock();
    clock.now += clock.perView;
    const std::uint64_t frame = engine::Engine::Current().time.frameCount;
    if (clock.builtPerFrame.empty() || frame != clock.frame) clock.builtPerFrame.push_back(0);
    clock.frame = frame;
    ++clock.builtPerFrame.back();
  }
};

class TestList : public nelva::GenericDataScrollBase<Ref<Entry>, TestItem, TestList> {
 public:
  static void Describe(engine::TypeBuilder<TestList>& type) {
    type.Base<GenericDataScrollBase>().Method("Finished", &TestList::Finished);
  }
  bool InfiniteEnabled() const override { return _infiniteScroll && _infiniteScroll->Enabled(); }
  bool HasContent() const override { return !ListItems().empty(); }
  void Pressed(Ref<Entry> item) override { pressed.push_back(item); }

  void Finished() { ++authoredFinishes; }
  void Heard() { ++codeFinishes; }

  // The fields the tests look at or set.
  using GenericDataScrollBase::_autoFixPosition;
  using GenericDataScrollBase::_container;
  using GenericDataScrollBase::_contentSizeFitter;
  using GenericDataScrollBase::_infinite;
  using GenericDataScrollBase::_infiniteScroll;
  using GenericDataScrollBase::_items;
  using GenericDataScrollBase::_layoutGroup;
  using GenericDataScrollBase::_listItemTemplate;
  using GenericDataScrollBase::_scrollArea;
  using GenericDataScrollBase::dummyContainer;
  using GenericDataScrollBase::filling;

  std::vector<Ref<Entry>> pressed;
  int authoredFinishes = 0;
  int codeFinishes = 0;
};

class TestFiller : public nelva::GenericScrollFiller<Ref<Entry>, TestItem, TestList> {
 public:
  static void Describe(engine::TypeBuilder<TestFiller>& type) { type.Base<GenericScrollFiller>(); }
};

class TestFocus : public nelva::GenericScrollFocusHandlerBase<Ref<Entry>, TestItem, TestList> {
 public:
  static void Describe(engine::TypeBuilder<TestFocus>& type) { type.Base<GenericScrollFocusHandlerBase>(); }
  using GenericScrollFocusHandlerBase::_canvasGroup;
};

class DataScrollTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::RegisterRenderTypes();
    engine::Register<Entry>("ScrollTests.Entry");
    engine::Register<TestItem>("ScrollTests.TestItem");
    engine::Register<TestList>("ScrollTests.TestList");
    engine::Register<TestFiller>("ScrollTests.TestFiller");
    engine::Register<TestFocus>("ScrollTests.TestFocus");
  }

  /// A vertical list 200x300 whose views are 100 high, over the entries E0..E199; the filler holds E0..E4.
  void Start() {
    std::string names;
    for (int i = 0; i < 200; ++i) names += (i ? ", \"E" : "\"E") + std::to_string(i) + "\"";
    game.Write("assets/entries.json", R"([{"$type": "ScrollTests.Entry", "$names": [)" + names + "]}]");
    game.Write("templates/scroll/item.json", R"({"name": "Item", "components": [
        {"$type": "RectTransform", "sizeDelta": [200, 100]}, {"$type": "LayoutElement", "preferredHeight": 100},
        {"$type": "ScrollTests.TestItem"}, {"$type": "Button", "onClick": [{"target": ".", "method": "Pressed"}]}]})");
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [
        {"name": "List", "components": [
           {"$type": "RectTransform", "sizeDelta": [200, 300]},
           {"$type": "CanvasGroup"},
           {"$type": "ScrollRect", "content": "Canvas/List/Viewport/Content", "viewport": "Canvas/List/Viewport",
            "horizontal": false, "inertia": false},
           {"$type": "ScrollTests.TestList", "_container": "Canvas/List/Viewport/Content",
            "_listItemTemplate": "scroll/item", "_scrollArea": "Canvas/List",
            "_layoutGroup": "Canvas/List/Viewport/Content", "_contentSizeFitter": "Canvas/List/Viewport/Content",
            "_onFinishFillEvt": [{"target": "Canvas/List", "method": "Finished"}]},
           {"$type": "ScrollTests.TestFocus", "_scroll": "Canvas/List"},
           {"$type": "ScrollTests.TestFiller", "scroll": "Canvas/List", "itemsToFill": ["E0", "E1", "E2", "E3", "E4"]}],
         "children": [
           {"name": "Viewport", "components": [
              {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
            "children": [
              {"name": "Content", "components": [
                 {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                  "sizeDelta": [0, 0]},
                 {"$type": "VerticalLayoutGroup", "childForceExpandWidth": false, "childForceExpandHeight": false},
                 {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]}]}]})");
    game.Start();
    game.Load("start");
    nelva::Stopwatch::SetClock([] { return Clock().now; });
    list = game.Find<TestList>("Canvas/List");
    scroll = game.Find<engine::ui::ScrollRect>("Canvas/List");
    focus = game.Find<TestFocus>("Canvas/List");
    list->OnFinishFillEvt().Add({list, &TestList::Heard});
    game.Frame();
  }

  Ref<Entry> E(int i) { return game.Asset<Entry>("E" + std::to_string(i)); }
  std::vector<Ref<Entry>> Entries(int from, int count) {
    std::vector<Ref<Entry>> entries;
    for (int i = from; i < from + count; ++i) entries.push_back(E(i % 200));
    return entries;
  }
  /// Fills and runs frames until the fill has finished.
  void FillAndWait(const std::vector<Ref<Entry>>& entries) {
    const int before = list->codeFinishes;
    list->FillWithList(entries);
    for (int i = 0; i < 300 && list->codeFinishes == before; ++i) game.Frame();
    ASSERT_EQ(list->codeFinishes, before + 1);
  }
  engine::SceneObject& Content() { return list->_container->Owner(); }
  std::size_t Objects() { return game.Engine().objects.Count(); }
  float ScreenY(const Ref<TestItem>& view) {
    return view->Owner().GetComponent<engine::ui::RectTransform>()->ScreenRect().Center().y;
  }
  float ViewCenterY() { return scroll->viewport->ScreenRect().Center().y; }

  testing_support::TestGame game;
  TestList* list = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  TestFocus* focus = nullptr;
};

TEST_F(DataScrollTest, AFillBuildsWithinItsBudgetEachFrameAndSwapsTheSetInAtOnce) {
  Start();
  FillAndWait(Entries(0, 2));
  const Ref<TestItem> old = list->ListItems()[0];
  Clock().builtPerFrame.clear();

  list->FillWithList(Entries(0, 200));
  // The third view passes the 12 ms budget at 15 ms: three a frame, built under the hidden holder, not yet woken.
  ASSERT_TRUE(list->dummyContainer);
  EXPECT_EQ(list->dummyContainer->Name(), "dummyContainer");
  EXPECT_EQ(list->dummyContainer->Parent(), Content().Parent());
  EXPECT_FALSE(list->dummyContainer->ActiveSelf());
  EXPECT_EQ(list->dummyContainer->Children().size(), 3u);
  EXPECT_FALSE(list->dummyContainer->Children()[0]->GetComponent<TestItem>()->Woke());
  EXPECT_EQ(list->dummyContainer->Children()[0]->GetComponent<TestItem>()->Item(), E(0));
  EXPECT_TRUE(list->filling);

  // A second fill during the first is dropped; the old views stay on screen until the new set is complete.
  list->FillWithList(Entries(7, 4));
  for (int frame = 1; frame < 66; ++frame) game.Frame();
  EXPECT_EQ(list->ListItems().size(), 2u);
  EXPECT_TRUE(old && old->Owner().ActiveInHierarchy());
  game.Frame();
  // 66 frames of three and a last one of two; in that last frame the set is swapped in.
  std::vector<int> expected(66, 3);
  expected.push_back(2);
  EXPECT_EQ(Clock().builtPerFrame, expected);
  ASSERT_EQ(list->ListItems().size(), 200u);
  EXPECT_EQ(list->_items, Entries(0, 200));
  EXPECT_EQ(Content().Children().size(), 200u);
  EXPECT_TRUE(list->dummyContainer->Children().empty());
  EXPECT_EQ(list->ListItems()[199]->Owner().Parent(), &Content());
  EXPECT_TRUE(list->ListItems()[0]->Woke());
  EXPECT_TRUE(list->filling);
  EXPECT_EQ(list->codeFinishes, 1);

  // The next frame finishes: scrolling on, at the top, and both the authored and the code listeners hear it.
  game.Frame();
  EXPECT_FALSE(old);
  EXPECT_FALSE(list->filling);
  EXPECT_EQ(list->authoredFinishes, 2);
  EXPECT_EQ(list->codeFinishes, 2);
  EXPECT_TRUE(scroll->Enabled());
  EXPECT_TRUE(list->_layoutGroup->Enabled());
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  EXPECT_NEAR(ScreenY(list->ListItems()[0]), ViewCenterY() + 100, 1e-3f);
}

TEST_F(DataScrollTest, RefillsDestroyTheOldViewsAndSmallListsDoNotScroll) {
  Start();
  const std::size_t empty = Objects();
  FillAndWait(Entries(0, 10));
  game.Frame();
  const std::size_t perView = (Objects() - empty - 1) / 10;  // one holder, then the views
  ASSERT_GT(perView, 0u);
  EXPECT_EQ(Objects(), empty + 1 + 10 * perView);
  EXPECT_TRUE(scroll->Enabled());

  // Four views still scroll; three do not, and their layout group stops.
  FillAndWait(Entries(20, 4));
  game.Frame();
  EXPECT_EQ(Objects(), empty + 1 + 4 * perView);
  EXPECT_TRUE(scroll->Enabled());
  EXPECT_TRUE(list->_layoutGroup->Enabled());
  FillAndWait(Entries(30, 3));
  game.Frame();
  EXPECT_EQ(Objects(), empty + 1 + 3 * perView);
  EXPECT_FALSE(scroll->Enabled());
  EXPECT_FALSE(list->_layoutGroup->Enabled());
  EXPECT_EQ(Content().Children().size(), 3u);
  EXPECT_EQ(list->ListItems()[2]->Item(), E(32));

  // An empty fill takes the views away and still reports its end.
  const int finishes = list->codeFinishes;
  FillAndWait({});
  game.Frame();
  EXPECT_EQ(list->codeFinishes, finishes + 1);
  EXPECT_EQ(Objects(), empty + 1);
  EXPECT_TRUE(list->ListItems().empty());
  EXPECT_FALSE(scroll->Enabled());

  // The filler fills with its authored items; a view's button hands its item to the list once.
  game.Find<TestFiller>("Canvas/List")->Fill();
  for (int i = 0; i < 3; ++i) game.Frame();
  ASSERT_EQ(list->ListItems().size(), 5u);
  list->ListItems()[3]->Owner().GetComponent<engine::ui::Button>()->Click();
  EXPECT_EQ(list->pressed, (std::vector<Ref<Entry>>{E(3)}));
}

TEST_F(DataScrollTest, AListDeactivatedDuringAFillCanBeFilledAgain) {
  Start();
  const std::size_t empty = Objects();
  FillAndWait(Entries(0, 4));
  game.Frame();
  const std::size_t filled = Objects();

  list->FillWithList(Entries(0, 200));
  game.Frame(2);
  EXPECT_EQ(list->dummyContainer->Children().size(), 9u);
  list->Owner().SetActive(false);
  EXPECT_FALSE(list->filling);
  game.Frame();
  // What the cut fill had built is gone; the previous views stay.
  EXPECT_EQ(Objects(), filled);
  EXPECT_EQ(list->ListItems().size(), 4u);

  list->Owner().SetActive(true);
  FillAndWait(Entries(50, 6));
  game.Frame();
  ASSERT_EQ(list->ListItems().size(), 6u);
  EXPECT_EQ(list->ListItems()[0]->Item(), E(50));
  EXPECT_EQ(Objects(), empty + 1 + 6 * ((filled - empty - 1) / 4));
}

TEST_F(DataScrollTest, AFillWithoutAnAuthoredReferenceNamesItAndChangesNothing) {
  Start();
  FillAndWait(Entries(0, 4));
  auto without = [&](const char* field, auto& reference) {
    const auto kept = reference;
    reference = nullptr;
    list->FillWithList(Entries(10, 4));
    game.Frame(3);
    EXPECT_TRUE(game.Logged(std::string("cannot fill its list: ") + field + " is not set", engine::LogLevel::Error)) << field;
    EXPECT_FALSE(list->filling) << field;
    EXPECT_EQ(list->ListItems().size(), 4u) << field;
    reference = kept;
  };
  without("_container", list->_container);
  without("_listItemTemplate", list->_listItemTemplate);
  without("_scrollArea", list->_scrollArea);
  without("_layoutGroup", list->_layoutGroup);
  without("_contentSizeFitter", list->_contentSizeFitter);
  EXPECT_FALSE(game.Logged("", engine::LogLevel::Exception));
  FillAndWait(Entries(10, 4));
  EXPECT_EQ(list->ListItems()[0]->Item(), E(10));
}

TEST_F(DataScrollTest, CentringJumpsOrEasesToTheFirstViewOfAnItem) {
  Start();
  // Ten views of 100 in a view of 300; E3 is shown twice.
  std::vector<Ref<Entry>> entries = Entries(0, 10);
  entries[8] = E(3);
  FillAndWait(entries);
  game.Frame();

  float n = 0;
  EXPECT_FALSE(list->GetNormalizedPosForItem(E(150), n));
  EXPECT_EQ(n, -1);
  list->SetTarget(E(150), 0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

  // From the top, centring the fourth view moves the content 200 of its 700 hidden pixels; the second view of E3
  // is ignored.
  ASSERT_TRUE(list->GetNormalizedPosForItem(E(3), n));
  EXPECT_NEAR(n, 1 - 200.0f / 700, 1e-4f);
  list->SetTarget(E(3), 0);
  EXPECT_NEAR(ScreenY(list->ListItems()[3]), ViewCenterY(), 1e-2f);

  // Easing: the position closes in frame by frame with touches off, then lands on the aim exactly.
  focus->SetTarget(E(7));
  EXPECT_TRUE(focus->Tweening());
  ASSERT_TRUE(list->GetNormalizedPosForItem(E(7), n));
  const float aim = n;
  float before = scroll->VerticalNormalizedPosition();
  game.Frame();
  EXPECT_FALSE(focus->_canvasGroup->blocksRaycasts);
  EXPECT_LT(scroll->VerticalNormalizedPosition(), before);
  EXPECT_GT(scroll->VerticalNormalizedPosition(), aim);
  int frames = 0;
  while (focus->Tweening() && frames < 3000) {
    before = scroll->VerticalNormalizedPosition();
    game.Frame();
    ++frames;
    EXPECT_LE(scroll->VerticalNormalizedPosition(), before + 1e-6f);
  }
  EXPECT_FALSE(focus->Tweening());
  EXPECT_GT(frames, 3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), aim, 1e-4f);
  EXPECT_NEAR(ScreenY(list->ListItems()[7]), ViewCenterY(), 0.1f);
  EXPECT_TRUE(focus->_canvasGroup->blocksRaycasts);
  EXPECT_EQ(focus->Target(), nullptr);

  // Content no longer than its view: centring keeps the current position.
  FillAndWait(Entries(0, 2));
  game.Frame();
  const float kept = scroll->VerticalNormalizedPosition();
  ASSERT_TRUE(list->GetNormalizedPosForItem(E(1), n));
  EXPECT_FLOAT_EQ(n, kept);
  const float y = ScreenY(list->ListItems()[1]);
  list->SetTarget(E(1), 0);
  EXPECT_FLOAT_EQ(ScreenY(list->ListItems()[1]), y);
}

TEST_F(DataScrollTest, ThePhysicsStepBringsADriftedContentBackWithoutMovingTheViews) {
  Start();
  list->_autoFixPosition = true;
  // Nothing springs the content back: the drift is the list's to handle, as in endless mode.
  scroll->movementType = engine::ui::MovementType::Unrestricted;
  FillAndWait(Entries(0, 10));
  game.Frame();
  // Laid out once; from here the views keep the places that re-centring gives them, as in endless mode.
  list->_layoutGroup->SetEnabled(false);
  game.Find<engine::ui::ContentSizeFitter>("Canvas/List/Viewport/Content")->SetEnabled(false);
  auto* content = list->_container.Get();

  auto driftTo = [&](float y) {
    content->SetAnchoredPosition({content->anchoredPosition.x, y - (Content().localPosition.y - content->anchoredPosition.y)});
  };
  auto viewYs = [&] {
    std::vector<float> ys;
    for (const Ref<TestItem>& view : list->ListItems()) ys.push_back(view->Owner().localPosition.y);
    return ys;
  };
  for (float drift : {1500.0f, -1500.0f}) {
    driftTo(drift);
    const std::vector<float> local = viewYs();
    const float screen = ScreenY(list->ListItems()[4]);
    game.Frame(2);  // at least one physics step of 0.02 s
    EXPECT_NEAR(Content().localPosition.y, drift > 0 ? 500 : -500, 1e-3f);
    const std::vector<float> after = viewYs();
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], local[i] + (drift > 0 ? 1000 : -1000), 1e-3f);
    EXPECT_NEAR(ScreenY(list->ListItems()[4]), screen, 1e-3f);
  }
  // Within the limits, and during a fill, nothing moves.
  driftTo(900);
  game.Frame(3);
  EXPECT_NEAR(Content().localPosition.y, 900, 1e-3f);
  driftTo(-1200);
  list->FillWithList(Entries(0, 200));
  game.Frame(3);
  EXPECT_NEAR(Content().localPosition.y, -1200, 1e-3f);
}

TEST_F(DataScrollTest, AnEndlessFillWrapsRoundAndEasingSwitchesItOff) {
  Start();
  list->_infinite = true;
  FillAndWait(Entries(0, 10));
  ASSERT_TRUE(list->_infiniteScroll);
  EXPECT_EQ(list->_infiniteScroll->Owner().GetComponent<TestList>(), list);
  EXPECT_FALSE(list->_layoutGroup->Enabled());
  EXPECT_FALSE(game.Find<engine::ui::ContentSizeFitter>("Canvas/List/Viewport/Content")->Enabled());
  EXPECT_TRUE(list->InfiniteEnabled());

  // Switching endless mode on re-centres first.
  auto* content = list->_container.Get();
  content->SetAnchoredPosition(content->anchoredPosition + engine::Vector2{0, 2000});
  const float y = Content().localPosition.y;
  list->SetInfinite(true);
  EXPECT_NEAR(Content().localPosition.y, y - 1000, 1e-3f);

  focus->SetTarget(E(5));
  game.Frame();
  EXPECT_FALSE(list->InfiniteEnabled());
  for (int i = 0; i < 3000 && focus->Tweening(); ++i) game.Frame();
  EXPECT_FALSE(focus->Tweening());
  EXPECT_FALSE(list->InfiniteEnabled());

  // A new fill replaces the endless component.
  const Ref<engine::ui::EndlessScroll> first = list->_infiniteScroll;
  FillAndWait(Entries(0, 6));
  EXPECT_FALSE(first);
  EXPECT_TRUE(list->InfiniteEnabled());
  EXPECT_EQ(list->Owner().GetComponent<engine::ui::EndlessScroll>(), list->_infiniteScroll.Get());
}

TEST_F(DataScrollTest, InAHorizontalListAViewRightOfTheCentreCentresFurtherOn) {
  Start();
  engine::Engine& run = game.Engine();
  engine::SceneObject* row = run.CreateObject("Row", game.FindObject("Canvas"));
  row->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({300, 100});
  auto* strip = run.CreateObject("Strip", row)->AddComponent<engine::ui::RectTransform>();
  strip->SetSizeDelta({900, 100});
  auto* cell = run.CreateObject("Cell", &strip->Owner())->AddComponent<engine::ui::RectTransform>();
  cell->SetSizeDelta({100, 100});
  cell->SetAnchoredPosition({150, 0});
  auto* area = row->AddComponent<engine::ui::ScrollRect>();
  area->content = strip;
  area->vertical = false;
  ASSERT_FLOAT_EQ(area->HorizontalNormalizedPosition(), 0.5f);

  const float n = nelva::UIExt::GetScrollCenterToTransform(*area, *cell);
  EXPECT_NEAR(n, 0.5f + 150.0f / 600, 1e-4f);
  nelva::UIExt::SetScrollNormal(*area, n);
  EXPECT_NEAR(cell->ScreenRect().Center().x, row->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center().x, 1e-3f);
  EXPECT_EQ(nelva::UIExt::TransformBoundsTo(nullptr, cell), engine::Rect{});
}

}  // namespace
