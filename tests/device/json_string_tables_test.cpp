/*
 * Checks string tables loaded from JSON fixtures, where SetLanguage loads one table and then tells
 * the listeners. No language is current until that call, even though the constructor is given the
 * device's locale. The fixtures folder holds broken tables beside good ones, and all of them are
 * listed as available. A failed load still changes the current language and still calls the
 * listeners, but leaves the texts empty.
 */
#include "desktop/json_string_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/log_capture.h"

namespace {

const std::string kFixtures = NELVA_TESTS_DIR "/device/fixtures/strings";

TEST(JsonStringTables, ListsTheTablesOfTheFolderAndKnowsTheDeviceLanguage) {
  // To match the table name pt-BR, the locale must lose its encoding suffix and have its
  // underscore turned into a hyphen.
  desktop::JsonStringTables tables(kFixtures, "pt_BR.UTF-8");
  EXPECT_EQ(tables.AvailableLanguages(),
            (std::vector<std::string>{"bad-syntax", "bad-utf8", "bad-value", "en", "fr", "not-object", "pt-BR"}));
  EXPECT_EQ(tables.DeviceLanguage(), "pt-BR");
  EXPECT_EQ(tables.DeviceSystemLanguage(), device::SystemLanguage::Portuguese);

  LogCapture log;
  desktop::JsonStringTables none(kFixtures + "/missing", "");
  EXPECT_TRUE(none.AvailableLanguages().empty());
  EXPECT_EQ(none.DeviceLanguage(), device::kUnknownLanguage);
  EXPECT_EQ(none.DeviceSystemLanguage(), device::SystemLanguage::Unknown);
  EXPECT_NE(log.Errors().find("missing"), std::string::npos);
}

TEST(JsonStringTables, LooksTextsUpInTheCurrentLanguageOnly) {
  desktop::JsonStringTables tables(kFixtures, "en");
  EXPECT_EQ(tables.CurrentIso(), "");
  EXPECT_EQ(tables.Text("HELLO"), "");

  tables.SetLanguage("fr");
  EXPECT_EQ(tables.CurrentIso(), "fr");
  EXPECT_EQ(tables.Text("HELLO"), "Bonjour, ça va ?");
  EXPECT_EQ(tables.Text("GOODBYE"), "") << "no text may come from another language";
  EXPECT_EQ(tables.Text("NOWHERE"), "");

  tables.SetLanguage("pt-BR");
  EXPECT_EQ(tables.Text("HELLO"), "Olá");
}

TEST(JsonStringTables, CallsEveryListenerInsideEachChangeWithTheNewTableLoaded) {
  desktop::JsonStringTables tables(kFixtures, "en");
  std::vector<std::string> seen;
  // The listener reads `tables` while it is being called, so "en:Hello" is recorded only if the
  // new table is in place before listeners run.
  tables.AddListener([&] { seen.push_back(tables.CurrentIso() + ":" + tables.Text("HELLO")); });
  tables.AddListener([&] { seen.push_back("second"); });

  tables.SetLanguage("en");
  EXPECT_EQ(seen, (std::vector<std::string>{"en:Hello", "second"}));
  // Setting the current language again still counts as a change, so three calls with two listeners
  // give six entries.
  tables.SetLanguage("en");
  tables.SetLanguage("fr");
  EXPECT_EQ(seen, (std::vector<std::string>{"en:Hello", "second", "en:Hello", "second", "fr:Bonjour, ça va ?", "second"}));
}

TEST(JsonStringTables, ListenersMayAddAndRemoveListenersWhileCalled) {
  desktop::JsonStringTables tables(kFixtures, "en");
  std::vector<std::string> calls;
  // Both ids are declared ahead of the lambda, which captures them by reference and so sees the
  // value `second` receives only later.
  device::Localisation::ListenerId first = 0, second = 0;
  first = tables.AddListener([&] {
    calls.push_back("first");
    tables.RemoveListener(first);
    tables.RemoveListener(second);
    tables.AddListener([&] { calls.push_back("added"); });
  });
  second = tables.AddListener([&] { calls.push_back("second"); });
  EXPECT_NE(first, second);

  tables.SetLanguage("en");
  // `second` is removed before its turn and must be skipped in the same round, while the listener
  // added during the round waits for the next change.
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  tables.SetLanguage("fr");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
  // Removing an id twice, or one that was never given out, must do nothing.
  tables.RemoveListener(first);
  tables.RemoveListener(12345);
}

TEST(JsonStringTables, ATableThatCannotBeLoadedLeavesEveryTextEmpty) {
  // "xx" has no file, while "../strings/en" would lead back to the good en.json if simply joined
  // to the folder, so the name itself must be refused.
  for (std::string iso : {"bad-syntax", "bad-utf8", "bad-value", "not-object", "xx", "../strings/en"}) {
    SCOPED_TRACE(iso);
    desktop::JsonStringTables tables(kFixtures, "en");
    int calls = 0;
    tables.AddListener([&] { ++calls; });
    // Loading a good table first gives HELLO a text, so the empty result below shows that the old
    // table was dropped. It also accounts for the first of the two listener calls.
    tables.SetLanguage("en");
    LogCapture log;

    tables.SetLanguage(iso);
    EXPECT_EQ(tables.CurrentIso(), iso);
    EXPECT_EQ(tables.Text("HELLO"), "");
    EXPECT_EQ(calls, 2);
    EXPECT_NE(log.Errors().find(iso + ".json"), std::string::npos) << log.Errors();
  }
}

}  // namespace
