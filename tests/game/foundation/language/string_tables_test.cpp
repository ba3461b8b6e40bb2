// The shipped string tables: every language has every English text, keeps its placeholders and markup, shows
// only characters that the game's faces draw, has dialogue lines that fit the dialogue box and facts that fit their page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content_value.h"
#include "engine/ui/text_font.h"
#include "engine/ui/text_layout.h"

namespace {

namespace fs = std::filesystem;

const fs::path kStrings = fs::path(NELVA_CONTENT_DIR) / "strings";

struct Table {
  std::string iso;
  std::vector<std::pair<std::string, std::string>> texts;  ///< in file order
};

Table Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const engine::ContentValue json = engine::ParseJson(text.str(), file.string());
  Table table{file.stem().string(), {}};
  for (const auto& [key, value] : json.members) table.texts.emplace_back(key, value.text);
  return table;
}

std::vector<Table> Translations() {
  std::vector<Table> tables;
  for (const fs::directory_entry& entry : fs::directory_iterator(kStrings)) {
    if (entry.path().extension() == ".json" && entry.path().stem() != "en") tables.push_back(Read(entry.path()));
  }
  std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.iso < b.iso; });
  return tables;
}

/// The ISO codes of the languages the player can pick.
std::set<std::string> OfferedLanguages() {
  const fs::path file = fs::path(NELVA_CONTENT_DIR) / "assets" / "foundation" / "language.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::set<std::string> isos;
  for (const engine::ContentValue& asset : engine::ParseJson(text.str(), file.string()).items) {
    const engine::ContentValue* config = asset.Find("isoConfig");
    if (config == nullptr) continue;
    for (const engine::ContentValue& language : config->items) isos.insert(language.Find("m_IsoCode")->text);
  }
  return isos;
}

/// The parts of a text that the game reads rather than shows: "{0}" placeholders and rich-text tags, sorted.
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex pattern(R"(\{[^{}]*\}|<[^<>]*>)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

/// Whether every character of `text` is drawn, in `iso`'s shaping, by a face the game asks for.
bool DrawnByTheGamesFaces(engine::TextLayout& layout, const std::string& text, const std::string& iso) {
  engine::TextInput input;
  input.text = text;
  input.richText = true;
  input.language = iso;
  layout.Update(input);
  const std::vector<std::string> faces = Split(engine::FontFallbackList(engine::kDefaultFontFamily, iso));
  const std::vector<std::string> used = layout.UsedFamilies();
  return layout.UnknownGlyphs() == 0 && std::all_of(used.begin(), used.end(), [&](const std::string& family) {
           return std::find(faces.begin(), faces.end(), family) != faces.end();
         });
}

const engine::ContentValue* Child(const engine::ContentValue& object, const std::string& name) {
  for (const engine::ContentValue& child : object.Find("children")->items) {
    if (child.Find("name")->text == name) return &child;
  }
  return nullptr;
}

const engine::ContentValue* Component(const engine::ContentValue& object, const std::string& type) {
  for (const engine::ContentValue& component : object.Find("components")->items) {
    if (component.Find("$type")->text == type) return &component;
  }
  return nullptr;
}

/// How a template sets one of its texts, found by the names on the way down from the template's root: the text's
/// box on the phone's 540 by 960 pixels screen (each rectangle spans its anchors' share of its parent's box, plus
/// its size delta), its weight, its size and line spacing, and its best fit.
engine::TextInput TemplateText(const std::string& name, const std::vector<std::string>& path) {
  const fs::path file = fs::path(NELVA_CONTENT_DIR) / "templates" / name;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const engine::ContentValue root = engine::ParseJson(text.str(), file.string());
  const engine::ContentValue* object = &root;
  float box[2] = {540, 960};
  for (const std::string& step : path) {
    object = Child(*object, step);
    const engine::ContentValue* rect = Component(*object, "Engine.UI.RectTransform");
    const auto vector = [&](const char* field, int axis, float otherwise) {
      const engine::ContentValue* value = rect->Find(field);
      return value != nullptr ? static_cast<float>(value->items[axis].number) : otherwise;
    };
    for (int axis = 0; axis < 2; ++axis) {
      box[axis] =
          box[axis] * (vector("anchorMax", axis, 0.5F) - vector("anchorMin", axis, 0.5F)) + vector("sizeDelta", axis, 100);
    }
  }
  const engine::ContentValue* shown = Component(*object, "Engine.UI.Text");
  const auto number = [&](const char* field, double otherwise) {
    const engine::ContentValue* value = shown->Find(field);
    return static_cast<float>(value ? value->number : otherwise);
  };
  const std::string font = shown->Find("font")->text;
  engine::TextInput input;
  input.font.weight = font == "FontBold" ? 700 : font == "FontSemiBold" ? 600 : 400;
  input.width = static_cast<int>(box[0]);
  input.height = static_cast<int>(box[1]);
  input.bestFit = shown->Find("bestFit") != nullptr && shown->Find("bestFit")->boolean;
  input.size = input.bestFit ? number("maxSize", 40) : number("fontSize", 28);
  input.minSize = number("minSize", 10);
  input.lineSpacing = number("lineSpacing", 1);
  return input;
}

/// The code points of `text` that no face of the game draws, as "U+0915 U+093F".
std::string UndrawnCharacters(engine::TextLayout& layout, const std::string& text, const std::string& iso) {
  std::string undrawn;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    const std::string character = text.substr(at, length);
    if (!DrawnByTheGamesFaces(layout, character, iso)) {
      unsigned code = static_cast<unsigned char>(character[0]) & (length == 1 ? 0x7F : 0xFF >> (length + 1));
      for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(character[i]) & 0x3F);
      char name[16];
      std::snprintf(name, sizeof name, " U+%04X", code);
      undrawn += name;
    }
    at += length;
  }
  return undrawn;
}

TEST(StringTables, EveryLanguageHasExactlyTheEnglishKeys) {
  const Table english = Read(kStrings / "en.json");
  const std::vector<Table> tables = Translations();
  std::set<std::string> isos = {english.iso};
  for (const Table& table : tables) isos.insert(table.iso);
  EXPECT_EQ(isos, OfferedLanguages()) << "every language the game offers has a table, and no other";
  for (const Table& table : tables) {
    std::map<std::string, std::string> texts(table.texts.begin(), table.texts.end());
    EXPECT_EQ(texts.size(), table.texts.size()) << table.iso << " has a key twice";
    for (const auto& [key, text] : english.texts) {
      const auto found = texts.find(key);
      if (found == texts.end()) {
        ADD_FAILURE() << table.iso << " lacks " << key;
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << table.iso << " leaves " << key << " empty";
      EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << table.iso << " " << key << ": " << found->second;
      texts.erase(found);
    }
    for (const auto& [key, text] : texts) ADD_FAILURE() << table.iso << " has " << key << ", which English has not";
  }
}

TEST(StringTables, EveryCharacterIsDrawnByTheGamesFaces) {
  for (const std::string& family : Split(engine::FontFallbackList(engine::kDefaultFontFamily, "en"))) {
    ASSERT_TRUE(engine::FontFamilyInstalled(family)) << family;
  }
  engine::TextLayout layout;
  std::vector<Table> tables = Translations();
  tables.push_back(Read(kStrings / "en.json"));
  for (const Table& table : tables) {
    for (const auto& [key, text] : table.texts) {
      if (DrawnByTheGamesFaces(layout, text, table.iso)) continue;
      ADD_FAILURE() << table.iso << " " << key
                    << " has characters no face of the game draws:" << UndrawnCharacters(layout, text, table.iso);
    }
  }
}

// The dialogue box takes no scrolling: a line cut at its bottom loses the end of what the guide says.
TEST(StringTables, EveryDialogueLineFitsTheDialogueBox) {
  engine::TextInput input = TemplateText("ui/dialogue_box.json", {"Bubble", "Text"});
  engine::TextLayout layout;
  std::vector<Table> tables = Translations();
  tables.push_back(Read(kStrings / "en.json"));
  for (const Table& table : tables) {
    for (const auto& [key, text] : table.texts) {
      if (!key.starts_with("DIALOGUE_")) continue;
      input.text = text;
      input.language = table.iso;
      layout.Update(input);
      EXPECT_TRUE(layout.Fits()) << table.iso << " " << key << " takes " << layout.LineCount() << " lines, "
                                 << layout.LogicalExtents().height << " of " << input.height << " pixels: " << text;
    }
  }
}

// A fact page is there for a young child: its text shows at the page's full size in every language, never shrunk
// by best fit into small print.
TEST(StringTables, EveryFactFitsItsPageAtFullSize) {
  engine::TextInput input = TemplateText("windows/hotspot_info.json", {"Frame", "Description"});
  input.bestFit = false;
  input.richText = true;
  engine::TextLayout layout;
  std::vector<Table> tables = Translations();
  tables.push_back(Read(kStrings / "en.json"));
  for (const Table& table : tables) {
    for (const auto& [key, text] : table.texts) {
      if (!key.starts_with("LABELTEXT_") || !key.ends_with("_INFO")) continue;
      input.text = text;
      input.language = table.iso;
      layout.Update(input);
      EXPECT_TRUE(layout.Fits()) << table.iso << " " << key << " takes " << layout.LineCount() << " lines, "
                                 << layout.LogicalExtents().height << " of " << input.height << " pixels at " << input.size
                                 << ": " << text;
    }
  }
}

// The check itself: a character outside every script of the game is found, and named.
TEST(StringTables, ACharacterThatNoFaceDrawsIsNamed) {
  engine::TextLayout layout;
  EXPECT_TRUE(DrawnByTheGamesFaces(layout, "Hallo, Löwe! مرحبا नमस्ते 你好", "de"));
  EXPECT_FALSE(DrawnByTheGamesFaces(layout, "Hallo \U0001D11E", "de"));
  EXPECT_EQ(UndrawnCharacters(layout, "a\U0001D11Eb", "de"), " U+1D11E");
}

}  // namespace
