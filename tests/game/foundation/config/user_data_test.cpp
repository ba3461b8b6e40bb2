/*
 * Checks that a player's saved data survives restarts, upgrades, damaged files and failing disks.
 * The game defined here authors one user data asset and a scene whose initializer fills it from
 * "userData.json", or writes a fresh file when there is none. From then on, changes made through
 * the asset's methods are saved at once, and the tests compare three things: the asset in memory,
 * the file, and the disk's count of completed saves. A file that start-up should find, or a fault
 * it should meet, has to be in place before StartAndInit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config_test_game.h"
#include "engine/content/content_value.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/config/user_initializer.h"

namespace {

using nelva::NelvaTravelUserConfigAsset;
using Strings = std::vector<std::string>;

// The keys of the stored file in the order they are written. The first test compares the whole
// list, so adding, renaming or moving a stored member means changing it here too.
const Strings kUserDataMembers = {"json_version",   "fileName",        "lastBundleVersionPlayed", "parserVersion",
                                  "tempStringData", "activeClothes",   "activeHotspots",          "completedFtueSteps",
                                  "activeItems",    "currentLanguage", "_currentCharacter",       "_currentOutfit"};

/// A game whose start-up reads the user data of the asset "UserData" into memory.
class UserDataGame : public config_test::ConfigTestGame {
 public:
  // The asset's parserVersion of 1 is the version of the build; a file with 0 or no version is
  // upgraded to it.
  UserDataGame() {
    game.Write("assets/user.json", R"([{"$type": "NelvaTravelUserConfigAsset", "$name": "UserData", "parserVersion": 1}])");
    game.Write("scenes/start.json", R"({"objects": [{"name": "UserInit", "components": [
      {"$type": "UserInitializer", "_userData": "UserData"}]}]})");
  }

  // The log line is checked without stepping a frame, so Init must have finished by the time it
  // returns. After a Stop, call this again for a new reference.
  NelvaTravelUserConfigAsset& StartAndInit() {
    Start();
    game.Find<nelva::UserInitializer>("UserInit")->Init();
    EXPECT_TRUE(game.Logged("UserInit finished init"));
    return *game.Asset<NelvaTravelUserConfigAsset>("UserData");
  }

  // Reads and parses the file anew on each call, so it shows the latest save and not what memory
  // holds.
  engine::ContentValue StoredFile() { return engine::ParseJson(GetData("userData.json"), "userData.json"); }
  Strings StoredList(const std::string& key) {
    Strings values;
    const engine::ContentValue file = StoredFile();
    // The key must be in the file, since the result of Find is used directly. Only the text of the
    // items is collected, so this suits lists of strings.
    for (const engine::ContentValue& item : file.Find(key)->items) values.push_back(item.text);
    return values;
  }
};

class UserDataTest : public testing::Test {
 protected:
  UserDataGame test;
};

TEST_F(UserDataTest, AFirstStartWritesTheWholeFileAndASecondStartReadsItBack) {
  NelvaTravelUserConfigAsset& first = test.StartAndInit();
  // With no file to read, start-up itself writes one, exactly once.
  EXPECT_EQ(test.disk.saves, 1);
  EXPECT_TRUE(test.game.Logged(test.DataPath("userData.json").string()));
  const std::string text = test.GetData("userData.json");
  // Fixes the layout as well: four spaces of indentation and one member a line.
  EXPECT_NE(text.find("{\n    \"json_version\": 0,\n    \"fileName\": \"userData.json\",\n"), std::string::npos) << text;
  const engine::ContentValue file = test.StoredFile();
  Strings keys;
  for (const auto& [key, value] : file.members) keys.push_back(key);
  EXPECT_EQ(keys, kUserDataMembers);
  EXPECT_EQ(file.Find("lastBundleVersionPlayed")->integer, 0);
  EXPECT_EQ(file.Find("parserVersion")->integer, 1);
  EXPECT_EQ(file.Find("tempStringData")->text, "initialized from build. testing.");
  // The file stores the empty string, while the getters on the next lines answer "Nelva" and
  // "career_startup". The defaults are applied on reading and are not saved.
  EXPECT_EQ(file.Find("_currentCharacter")->text, "");
  EXPECT_EQ(first.CurrentCharacter(), "Nelva");
  EXPECT_EQ(first.CurrentOutfit(), "career_startup");

  first.AddHotspot("hotspot_rome");
  first.AddClothes("career_chef");
  first.AddFtueStep("step_intro");
  first.AddItem("item_hat");
  first.ChangeLanguage("fr");
  first.CurrentCharacter("Ayla");
  first.CurrentOutfit("career_chef");
  test.game.Stop();
  // Taken after Stop, so that the comparison below counts only what the second start writes.
  const int saves = test.disk.saves;

  NelvaTravelUserConfigAsset& second = test.StartAndInit();
  EXPECT_EQ(test.disk.saves, saves) << "reading wrote the file";
  EXPECT_EQ(second.activeHotspots, Strings{"hotspot_rome"});
  EXPECT_EQ(second.activeClothes, Strings{"career_chef"});
  EXPECT_EQ(second.completedFtueSteps, Strings{"step_intro"});
  EXPECT_EQ(second.activeItems, Strings{"item_hat"});
  EXPECT_EQ(second.currentLanguage, "fr");
  EXPECT_EQ(second.CurrentCharacter(), "Ayla");
  EXPECT_EQ(second.CurrentOutfit(), "career_chef");
  EXPECT_EQ(second.tempStringData, "initialized from build. testing.");
  EXPECT_EQ(test.Errors(), "");
}

TEST(UserData, EveryChangeSavesAtOnceAndNothingElseDoes) {
  struct Case {
    std::string name;
    std::function<void(NelvaTravelUserConfigAsset&)> act;
    int saves;  ///< after the first start's own save
    std::function<void(NelvaTravelUserConfigAsset&)> check;
  };
  // The lists save only when they change: adding "a" twice is one save, while three additions and
  // one removal are four. The setters for language and outfit save on every call, so setting the
  // same language twice still counts 2.
  const std::vector<Case> cases = {
      {"the same hotspot twice", [](auto& u) { u.AddHotspot("a"), u.AddHotspot("a"); }, 1,
       [](auto& u) { EXPECT_EQ(u.activeHotspots, Strings{"a"}); }},
      {"identifiers are case-sensitive", [](auto& u) { u.AddItem("a"), u.AddItem("A"); }, 2,
       [](auto& u) {
         EXPECT_EQ(u.activeItems, (Strings{"a", "A"}));
       }},
      {"empty identifiers", [](auto& u) { u.AddClothes(""), u.AddFtueStep(""), u.RemoveHotspot(""); }, 0,
       [](auto& u) { EXPECT_TRUE(u.activeClothes.empty() && u.completedFtueSteps.empty()); }},
      {"removing what is not there", [](auto& u) { u.AddItem("a"), u.RemoveItem("b"), u.RemoveClothes("a"); }, 1,
       [](auto& u) { EXPECT_EQ(u.activeItems, Strings{"a"}); }},
      {"removing keeps the order of the rest",
       [](auto& u) { u.AddFtueStep("a"), u.AddFtueStep("b"), u.AddFtueStep("c"), u.RemoveFtueStep("b"); }, 4,
       [](auto& u) {
         EXPECT_EQ(u.completedFtueSteps, (Strings{"a", "c"}));
       }},
      {"the same language again", [](auto& u) { u.ChangeLanguage(""), u.ChangeLanguage(""); }, 2,
       [](auto& u) { EXPECT_EQ(u.currentLanguage, ""); }},
      {"an empty outfit reads as the start-up career", [](auto& u) { u.CurrentOutfit("x"), u.CurrentOutfit(""); }, 2,
       [](auto& u) {
         EXPECT_EQ(u._currentOutfit, "");
         EXPECT_EQ(u.CurrentOutfit(), "career_startup");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserDataGame test;
    NelvaTravelUserConfigAsset& user = test.StartAndInit();
    c.act(user);
    // The 1 is the file written by the first start, before the case acts.
    EXPECT_EQ(test.disk.saves, 1 + c.saves);
    c.check(user);
    // The file holds what memory holds.
    EXPECT_EQ(test.GetData("userData.json"), user.ToJson());
  }
}

TEST_F(UserDataTest, TheFileNameInsideTheFileNeverChoosesThePath) {
  // The version matches the build's, so no upgrade is involved. Only the name inside the file is
  // out of line.
  test.PutData("userData.json", R"({"fileName": "elsewhere.json", "parserVersion": 1, "activeItems": ["a"]})");
  NelvaTravelUserConfigAsset& user = test.StartAndInit();
  EXPECT_EQ(user.FileName(), "userData.json");
  EXPECT_EQ(user.activeItems, Strings{"a"});
  user.AddItem("b");
  // The save made by AddItem puts the asset's own name back into the file, and nothing is written
  // under the other name.
  EXPECT_EQ(test.StoredFile().Find("fileName")->text, "userData.json");
  EXPECT_EQ(test.StoredList("activeItems"), (Strings{"a", "b"}));
  EXPECT_EQ(test.GetData("elsewhere.json"), "<missing>");
}

TEST(UserData, UpgradingFromVersionZeroKeepsTheProgress) {
  // The fragment brings its own trailing comma, so the text around it stays valid JSON with or
  // without the version key.
  for (const std::string version : {R"("parserVersion": 0, )", ""}) {
    SCOPED_TRACE(version);
    UserDataGame test;
    test.PutData("userData.json", "{" + version + R"("activeHotspots": ["h1", "h2"], "currentLanguage": "de",
      "_currentCharacter": "Ayla", "tempStringData": "old"})");
    NelvaTravelUserConfigAsset& user = test.StartAndInit();
    EXPECT_EQ(user.parserVersion, 1);
    EXPECT_EQ(user.activeHotspots, (Strings{"h1", "h2"}));
    EXPECT_EQ(user.currentLanguage, "de");
    EXPECT_EQ(user.CurrentCharacter(), "Ayla");
    // The old text stays: an upgrade raises the version but does not put the build's initial
    // values over stored ones.
    EXPECT_EQ(user.tempStringData, "old");
    // Causes a save, so the checks below see the new version and the old progress together in the
    // file.
    user.AddHotspot("h3");
    EXPECT_EQ(test.StoredFile().Find("parserVersion")->integer, 1);
    EXPECT_EQ(test.StoredList("activeHotspots"), (Strings{"h1", "h2", "h3"}));
    EXPECT_EQ(test.Errors(), "");
  }
}

TEST(UserData, ADamagedFileIsMovedAsideAndTheGameStartsFresh) {
  // The texts fail at different points: cut off, not an object, a wrong type at the current
  // version, a wrong type on the way through the upgrade, a version that is no number, and the
  // smallest 32-bit integer as version. Where "kept?" appears, it is a valid value that must not
  // survive from a file that is otherwise rejected.
  const std::vector<std::string> damaged = {
      "{\"activeItems\": [\"a\"",
      "[\"activeItems\"]",
      R"({"parserVersion": 1, "activeClothes": ["kept?"], "activeItems": "a"})",
      R"({"parserVersion": 0, "activeClothes": ["kept?"], "activeItems": 5})",
      R"({"parserVersion": "one"})",
      R"({"parserVersion": -2147483648, "activeClothes": ["kept?"]})",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    UserDataGame test;
    test.PutData("userData.json", text);
    NelvaTravelUserConfigAsset& user = test.StartAndInit();
    // Nothing read before the damage was noticed may stay in memory: "kept?" must be gone.
    EXPECT_TRUE(user.activeClothes.empty() && user.activeItems.empty());
    EXPECT_EQ(user.parserVersion, 1);
    // The old file has to be there unchanged, byte for byte. Each text runs in its own game, so
    // the number is 1 every time.
    EXPECT_EQ(test.GetData("userData.json.damaged-1"), text);
    EXPECT_EQ(test.StoredFile().Find("tempStringData")->text, "initialized from build. testing.");
    // One error is enough, but it has to name the file the player's data was moved to.
    ASSERT_EQ(test.ErrorLines().size(), 1u) << test.Errors();
    EXPECT_NE(test.ErrorLines()[0].find("userData.json.damaged-1"), std::string::npos) << test.Errors();
  }
}

TEST_F(UserDataTest, AFailedSaveKeepsTheOldFileAndTheNextSaveCarriesEverything) {
  NelvaTravelUserConfigAsset& user = test.StartAndInit();
  const std::string before = test.GetData("userData.json");
  // Makes the final rename fail, so the new text never takes the place of the old file.
  test.disk.failSaves = true;
  EXPECT_NO_THROW(user.AddHotspot("a"));
  EXPECT_NO_THROW(user.CurrentCharacter("Ayla"));
  EXPECT_EQ(test.GetData("userData.json"), before);
  EXPECT_EQ(user.activeHotspots, Strings{"a"});
  // The same failure again is a warning: the error said it once.
  EXPECT_EQ(test.ErrorLines().size(), 1u) << test.Errors();

  test.disk.failSaves = false;
  // A save writes the whole asset and not just the last change, so the hotspot and the character
  // from the two failed saves reach the file together with this item.
  user.AddItem("b");
  EXPECT_EQ(test.StoredList("activeHotspots"), Strings{"a"});
  EXPECT_EQ(test.StoredList("activeItems"), Strings{"b"});
  EXPECT_EQ(test.StoredFile().Find("_currentCharacter")->text, "Ayla");
}

TEST_F(UserDataTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
  test.PutData("userData.json", R"({"parserVersion": 1, "activeItems": ["precious"]})");
  // The file exists but cannot be opened, and with the next fault it cannot be renamed either.
  // Start-up must not mistake this for a first start, because writing fresh data would destroy
  // "precious".
  test.disk.failReads = true;
  test.disk.failMoveAside = true;
  NelvaTravelUserConfigAsset& user = test.StartAndInit();
  user.AddItem("new");
  EXPECT_EQ(user.activeItems, Strings{"new"});
  // Neither start-up nor AddItem may complete a save; the new item lives in memory only.
  EXPECT_EQ(test.disk.saves, 0);
  test.disk.failReads = false;
  EXPECT_EQ(test.StoredList("activeItems"), Strings{"precious"});
  EXPECT_FALSE(test.ErrorLines().empty());
}

TEST(UserInitializer, ReportsCompletionWithoutUserData) {
  // Uses the plain config game, because UserDataGame would author the asset and the reference to
  // it.
  config_test::ConfigTestGame test;
  test.game.Write("scenes/start.json", R"({"objects": [{"name": "UserInit", "components": [{"$type": "UserInitializer"}]}]})");
  test.Start();
  test.game.Find<nelva::UserInitializer>("UserInit")->Init();
  EXPECT_TRUE(test.game.Logged("UserInit finished init"));
  // The missing reference is reported once, and the initializer still logs that it finished.
  EXPECT_EQ(test.ErrorLines().size(), 1u) << test.Errors();
}

}  // namespace
