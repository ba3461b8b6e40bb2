/*
 * Checks the values of a curve at, between and outside its keys, and then its way through content.
 * An asset type with a curve field is registered before the game starts and reads the JSON file;
 * the loaded curve is written to a ContentValue and read back, and both must evaluate alike.
 * Malformed keys have to make the start fail with a ContentError.
 */
#include "engine/core/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/content/describe.h"
#include "support/test_game.h"

namespace {

using namespace engine;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutsideTheKeys) {
  // Keys given out of order: the curve sorts them.
  const AnimationCurve curve({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}});
  struct Case {
    float time;
    float expected;
  };
  const Case cases[] = {
      {-5, 0},
      {0, 0},
      {0.5f, 0.5f},       // flat tangents: smoothstep, halfway at the middle
      {0.25f, 0.15625f},  // 3s^2 - 2s^3 at s = 0.25
      {1, 1},
      {1.5f, 0.5f},
      {2, 0},
      {9, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;

  // A curve without keys gives 0, and a curve with one key gives that key's value at any time.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(0), 7);
}

TEST(AnimationCurve, UsesTangentsScaledBySegmentLength) {
  // A straight line over a segment of length 4 must stay straight: the tangents are per second.
  const AnimationCurve line = AnimationCurve::Linear(0, 10, 4, 30);
  // The slope is (30 - 10) / 4 = 5 per second. If the tangents were not multiplied by the
  // segment's length of 4, the line would bend between its ends.
  for (float t : {0.5f, 1.0f, 2.0f, 3.7f}) EXPECT_NEAR(line.Evaluate(t), 10 + 5 * t, 1e-4f);

  const float infinity = std::numeric_limits<float>::infinity();
  // An infinite tangent makes the segment a step: it holds 1 right up to the next key and changes
  // to 2 exactly there.
  const AnimationCurve steps({{0, 1, 0, infinity}, {1, 2, infinity, 0}});
  EXPECT_EQ(steps.Evaluate(0.99f), 1);
  EXPECT_EQ(steps.Evaluate(1), 2);

  AnimationCurve added;
  added.AddKey({1, 5, 0, 0});
  added.AddKey({0, 3, 0, 0});
  ASSERT_EQ(added.Length(), 2u);
  EXPECT_EQ(added.Keys().front().time, 0);
}

class CurveHolder : public Asset {
 public:
  static void Describe(TypeBuilder<CurveHolder>& type) { type.Base<Asset>().Field("curve", &CurveHolder::curve); }
  AnimationCurve curve;
};

TEST(AnimationCurve, ReadsLongAndShortKeysAndWritesThemBack) {
  Register<CurveHolder>("Test.CurveHolder");
  testing_support::TestGame game;
  game.Write("assets/curves.json", R"([{"$type": "CurveHolder", "$name": "Fade",
    "curve": [{"time": 1, "value": 2, "inTangent": 0.5}, [0, 0], [2, 4, 1, 1]]}])");
  game.Start();
  const AnimationCurve& curve = game.Asset<CurveHolder>("Fade")->curve;
  ASSERT_EQ(curve.Length(), 3u);
  // The keys are sorted by time, so the second one in the file comes first. The long key lands at
  // index 1, and the outTangent it leaves out is read as 0.
  EXPECT_EQ(curve.Keys()[0].value, 0);
  EXPECT_EQ(curve.Keys()[1].inTangent, 0.5f);
  EXPECT_EQ(curve.Keys()[1].outTangent, 0);
  EXPECT_EQ(curve.Keys()[2].outTangent, 1);

  ContentValue written;
  WriteContext writer;
  Serializer<AnimationCurve, void>::Write(curve, written, writer);
  ASSERT_EQ(written.items.size(), 3u);
  EXPECT_EQ(written.items[1].Find("inTangent")->number, 0.5);

  ReadContext reader("again.json", ReadContext::Mode::Strict);
  AnimationCurve again;
  Serializer<AnimationCurve, void>::Read(again, written, reader);
  EXPECT_EQ(again.Evaluate(1.5f), curve.Evaluate(1.5f));
}

TEST(AnimationCurve, RefusesMalformedKeys) {
  Register<CurveHolder>("Test.CurveHolder");
  // In turn: three numbers, where a short key has two or four; an unknown member; an object in
  // place of the list; and text as a time.
  for (const char* curve : {R"([[0, 1, 2]])", R"([{"time": 0, "speed": 1}])", R"({"time": 0})", R"([["a", 1]])"}) {
    testing_support::TestGame game;
    game.Write("assets/curves.json", std::string(R"([{"$type": "CurveHolder", "$name": "Bad", "curve": )") + curve + "}]");
    EXPECT_THROW(game.Start(), ContentError) << curve;
  }
}

}  // namespace
