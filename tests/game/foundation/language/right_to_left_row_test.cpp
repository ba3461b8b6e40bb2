/*
 * Checks that a row of words is mirrored for languages written from right to left and returns to
 * its authored places for others. The row takes the language from the string tables, set as the
 * Localisation service, and moves its children's rectangles when that language changes. The scene
 * is loaded after the service and the language are in place, so the first layout read is already
 * the Arabic one.
 */
#include "game/foundation/language/right_to_left_row.h"

#include <gtest/gtest.h>

#include <memory>

#include "desktop/json_string_tables.h"
#include "engine/scene/register_engine_types.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace {

using nelva::RightToLeftRow;

TEST(RightToLeftRowTest, KnowsTheLanguagesWrittenFromRightToLeft) {
  // The code may stand alone or carry a region after a hyphen or an underscore.
  for (const char* iso : {"ar", "ar-EG", "he", "fa_IR", "ur"}) EXPECT_TRUE(RightToLeftRow::IsRightToLeft(iso)) << iso;
  // "arn" and "hel" begin with the letters of "ar" and "he" but are other codes, so comparing two
  // letters is not enough.
  for (const char* iso : {"en", "de", "ja", "zh-Hant", "pt-BR", "", "arn", "hel"})
    EXPECT_FALSE(RightToLeftRow::IsRightToLeft(iso)) << iso;
}

// Three words in a row, the first on the left and one of them anchored to the row's left edge.
TEST(RightToLeftRowTest, MirrorsTheRowInArabicAndPutsItBackInEnglish) {
  engine::RegisterEngineTypes();
  nelva::RegisterFoundationTypes();
  // The string tables outlive the game, which uses them until it has shut down.
  std::unique_ptr<desktop::JsonStringTables> tables;
  testing_support::TestGame game;
  game.Write("strings/en.json", R"({"ONE": "one"})");
  game.Write("strings/ar.json", R"({"ONE": "\u0648\u0627\u062d\u062f"})");
  game.Write("scenes/row.json", R"({"objects": [
    {"name": "Words", "components": [{"$type": "RectTransform", "sizeDelta": [440, 60]}, {"$type": "RightToLeftRow"}],
     "children": [
      {"name": "First", "components": [{"$type": "RectTransform", "anchoredPosition": [-145, 4]}]},
      {"name": "Second", "components": [{"$type": "RectTransform", "anchoredPosition": [0, 0]}]},
      {"name": "Third", "components": [{"$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.25, 0.5],
                                        "pivot": [0, 0.5], "anchoredPosition": [20, 0]}]}]}
  ]})");
  tables = std::make_unique<desktop::JsonStringTables>((game.Folder() / "content" / "strings").string(), "ar_EG");
  engine::Engine& engine = game.Start();
  engine.SetService<device::Localisation>(tables.get());
  tables->SetLanguage("ar");
  game.Load("row");
  auto* first = game.Find<engine::ui::RectTransform>("Words/First");
  auto* third = game.Find<engine::ui::RectTransform>("Words/Third");
  ASSERT_TRUE(first && third);

  EXPECT_FLOAT_EQ(first->anchoredPosition.x, 145);
  EXPECT_FLOAT_EQ(first->anchoredPosition.y, 4);
  // The anchors are mirrored within the parent and change places: the new minimum is 1 - 0.25 =
  // 0.75, the new maximum 1 - 0 = 1. The pivot goes from 0 to 1 and the offset from 20 to -20, so
  // the word stands as far from the right edge as it did from the left.
  EXPECT_FLOAT_EQ(third->anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(third->anchorMax.x, 1);
  EXPECT_FLOAT_EQ(third->pivot.x, 1);
  EXPECT_FLOAT_EQ(third->anchoredPosition.x, -20);

  tables->SetLanguage("en");
  EXPECT_FLOAT_EQ(first->anchoredPosition.x, -145) << "a change of language while enabled moves the row at once";
  EXPECT_FLOAT_EQ(third->anchorMin.x, 0);
  EXPECT_FLOAT_EQ(third->pivot.x, 0);
  EXPECT_FLOAT_EQ(third->anchoredPosition.x, 20);
  // Mirroring the current place again would give -145 after the second call.
  tables->SetLanguage("ar");
  tables->SetLanguage("ar");
  EXPECT_FLOAT_EQ(first->anchoredPosition.x, 145) << "mirrored from the authored places, not twice";
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
