// The labels of fixed boxes show every language's text at the label's own size, so that each kind of label reads
// the same size on every screen: a longer word in one language may take a tenth off its size, no more.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content_value.h"
#include "engine/ui/text_layout.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = NELVA_CONTENT_DIR;

// A file that cannot be opened gives an empty text rather than an error here, and ParseJson then
// decides what becomes of it.
engine::ContentValue ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return engine::ParseJson(text.str(), file.string());
}

// Finds the first item of the list `of` that goes by `name`: children are known by their "name",
// components by their "$type". The result is null when the list or the item is absent, and
// otherwise points into `object`, so it lasts no longer than that value.
const engine::ContentValue* Member(const engine::ContentValue& object, const char* name, const char* of) {
  const engine::ContentValue* list = object.Find(of);
  if (list == nullptr) return nullptr;
  for (const engine::ContentValue& item : list->items) {
    const engine::ContentValue* key = item.Find(std::string(of) == "children" ? "name" : "$type");
    if (key && key->text == name) return &item;
  }
  return nullptr;
}

/// An object as it is made: a template instance's fields over its template's, a child's over the template's child
/// of the same name.
struct Object {
  std::vector<const engine::ContentValue*> layers;  ///< the authored ones last

  // Later layers overwrite what earlier ones gave, so the authored value wins. A layer that has
  // the component but not the field leaves the earlier value standing: if a template sets maxSize
  // and the instance sets only wrap, maxSize still comes from the template. Null means that no
  // layer sets it.
  const engine::ContentValue* Field(const char* component, const char* field) const {
    const engine::ContentValue* found = nullptr;
    for (const engine::ContentValue* layer : layers) {
      const engine::ContentValue* made = Member(*layer, component, "components");
      if (made && made->Find(field)) found = made->Find(field);
    }
    return found;
  }
  // Collects the child of that name from each layer in the same order, which keeps the authored
  // one last. No match in any layer, and so no template either, gives an object with empty layers,
  // which the caller has to check.
  Object Child(const std::string& name, std::vector<engine::ContentValue>& templates) const {
    Object child;
    for (const engine::ContentValue* layer : layers) {
      if (const engine::ContentValue* made = Member(*layer, name.c_str(), "children")) child.layers.push_back(made);
    }
    child.AddTemplate(templates);
    return child;
  }
  /// Puts the template that the authored layer names, if it names one, under the layers.
  void AddTemplate(std::vector<engine::ContentValue>& templates) {
    const engine::ContentValue* from = layers.empty() ? nullptr : layers.back()->Find("template");
    if (from == nullptr) return;
    // The layers point into this vector, so the push must not make it grow: a reallocation would
    // leave them dangling. The caller reserves the room.
    templates.push_back(ReadJson(kContent / "templates" / (from->text + ".json")));
    // The front is the weakest place, so anything the existing layers set overrides the template.
    layers.insert(layers.begin(), &templates.back());
  }
};

// Reads one number of an array such as an anchor or a size. A missing field gives the fallback,
// while an array that is too short throws from `at`.
float Number(const engine::ContentValue* value, std::size_t index, float otherwise) {
  return value ? static_cast<float>(value->items.at(index).number) : otherwise;
}

struct Label {
  engine::TextInput input;
  bool spaced = true;  ///< Japanese spaced letter by letter, as the language service writes it
};

/// The text element at `path` in a template, laid out on the phone's 540 x 960 screen: each rectangle spans its
/// anchors' part of its parent's and its size delta beyond.
Label LabelAt(const std::string& file, const std::string& path) {
  std::vector<engine::ContentValue> templates;
  // The longest path in the test has six steps, so with the file itself and the template it may
  // name, eight values are the most that are stored.
  templates.reserve(16);  // the objects point into it: one template a step at most
  templates.push_back(ReadJson(kContent / "templates" / (file + ".json")));
  Object object{{&templates.back()}};
  object.AddTemplate(templates);
  float width = 540;
  float height = 960;
  // Turns the parent's size held in width and height into the object's own, so it must run once
  // for each level from the root down. Anchors 0 and 1 with a delta of -40 make 540 into 500; with
  // no fields at all the anchors cancel out and the size is 100 x 100.
  const auto place = [&] {
    const char* rect = "Engine.UI.RectTransform";
    const engine::ContentValue* min = object.Field(rect, "anchorMin");
    const engine::ContentValue* max = object.Field(rect, "anchorMax");
    const engine::ContentValue* delta = object.Field(rect, "sizeDelta");
    width = width * (Number(max, 0, 0.5f) - Number(min, 0, 0.5f)) + Number(delta, 0, 100);
    height = height * (Number(max, 1, 0.5f) - Number(min, 1, 0.5f)) + Number(delta, 1, 100);
  };
  place();
  std::stringstream names(path);
  for (std::string name; std::getline(names, name, '/');) {
    object = object.Child(name, templates);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line leaves by hand, before place would measure an object that does not exist.
    EXPECT_FALSE(object.layers.empty()) << file << " has no " << path;
    if (object.layers.empty()) return {};
    place();
  }
  const char* text = "Engine.UI.Text";
  const auto number = [&](const char* field, double otherwise) {
    const engine::ContentValue* value = object.Field(text, field);
    return static_cast<float>(value ? value->number : otherwise);
  };
  const auto flag = [&](const char* component, const char* field, bool otherwise) {
    const engine::ContentValue* value = object.Field(component, field);
    return value ? value->boolean : otherwise;
  };
  Label label;
  const engine::ContentValue* font = object.Field(text, "font");
  label.input.font.weight = font && font->text == "FontBold" ? 700 : 400;
  // The cast drops fractions, so the box is never taken to be larger than it is.
  label.input.width = static_cast<int>(width);
  label.input.height = static_cast<int>(height);
  label.input.wrap = flag(text, "wrap", true);
  // Best fit is switched on whatever the template says, which lets the layout shrink the text
  // between maxSize and minSize and so reveals how much shrinking each text needs.
  label.input.bestFit = true;
  label.input.size = number("maxSize", 40);
  label.input.minSize = number("minSize", 10);
  // The test compares against the largest best-fit size, which is the label's own size only if
  // fontSize equals it. A label without a fontSize reads as 0 and fails here too.
  EXPECT_EQ(number("fontSize", 0), label.input.size) << file << " " << path << " is set at its best fit's largest size";
  label.spaced = flag("NelvaTravel.LanguageSystem.NVLocalizedText", "applySpacedText", true);
  return label;
}

/// A blank after every letter but the last, as the language service spaces Japanese.
std::string Spaced(const std::string& text) {
  std::string spaced;
  for (std::size_t at = 0; at < text.size();) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, which the mask below
    // detects. U+65E5 is E6 97 A5: the last two match, so the length becomes 3 and the character
    // is copied whole.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    // The blank goes in front of each letter but the first, so none is left at the end.
    if (!spaced.empty()) spaced += ' ';
    spaced.append(text, at, length);
    at += length;
  }
  return spaced;
}

TEST(LabelFit, EveryLanguagesTextFitsItsLabelAtTheLabelsOwnSize) {
  const std::string animals =
      "TITLETEXT_(LION|ELEPHANT|GIRAFFE|ZEBRA|HIPPO|FLAMINGO|SLOTH|TOUCAN|TREE_FROG|MACAW|MORPHO|JAGUAR|POLAR_BEAR|"
      "WALRUS|SNOWY_OWL|BELUGA|ARCTIC_HARE|ARCTIC_FOX)";
  const std::string careers = "LABELTEXT_CAREER_[A-Z]+";
  // Each row pairs a label with a pattern for the string keys it is checked against. The same keys
  // recur in several rows because the boxes differ in size.
  const struct {
    const char* file;
    const char* label;
    std::string keys;
  } labels[] = {
      {"guide/hotspot_card", "Name", animals},
      {"windows/hotspot_info", "Frame/Title", animals},
      {"guide/career_card", "Name", careers},
      {"ui/career_card", "Name", careers},
      {"windows/hotspot_info", "Frame/Career/Name", careers},
      {"windows/hotspot_popup", "Frame/Career/Name", careers},
      {"guide/outfit_info", "Frame/Career/Name", careers},
      {"windows/choice", "Cards/Mira/Name", "LABELTEXT_NAME_(MIRA|NELVA|KEMI)"},
      {"windows/guide/settings", "Help/Privacy/Label", "LABELTEXT_SETTINGS_(LANGUAGE|QUESTIONS|PRIVACY|MORE_APPS|HOW_TO_PLAY)"},
      {"windows/save_permission", "Frame/Message", "LABELTEXT_SAVE_PERMISSION"},
      {"windows/delete_photo", "Frame/Message", "LABELTEXT_DELETE_PHOTO"},
      {"windows/photo_saved", "Frame/Message", "LABELTEXT_PHOTO_SAVED"},
      {"windows/parents_warning", "Frame/Message", "TEXT_PARENTS_WARNING"},
      {"windows/cross_promotion", "Frame/Pages/Content/Puzzles/Get/Label", "BUTTONTEXT_SIBLING_APP_[A-Z]+"},
  };
  engine::TextLayout layout;
  for (const auto& entry : labels) {
    Label label = LabelAt(entry.file, entry.label);
    const std::regex keys(entry.keys);
    int checked = 0;
    // Each table is named after its language code, so pt-BR.json gives "pt-BR".
    for (const fs::directory_entry& table : fs::directory_iterator(kContent / "strings")) {
      const std::string iso = table.path().stem().string();
      label.input.language = iso;
      // The family depends on the language alone; the weight found in the template stays.
      label.input.font.family = iso == "ru" ? "Noto Sans" : "Comfortaa";
      for (const auto& [key, value] : ReadJson(table.path()).members) {
        // The pattern has to match the whole key, so a key that merely contains a listed name is
        // passed over.
        if (!std::regex_match(key, keys)) continue;
        label.input.text = iso == "ja" && label.spaced ? Spaced(value.text) : value.text;
        layout.Update(label.input);
        ++checked;
        // With a size of 40 the text may go down to 36. Fits is asked as well, because a text can
        // still overflow at the size the layout ended up with.
        if (layout.Fits() && layout.UsedSize() >= 0.9f * label.input.size) continue;
        // Taken before the second Update below replaces the result it is read from.
        const float shrunk = layout.UsedSize();
        // A copy, so that best fit stays on in label.input for the keys that follow. Laying it out
        // at full size gives the message the lines and extents the text would need.
        engine::TextInput whole = label.input;
        whole.bestFit = false;
        layout.Update(whole);
        ADD_FAILURE() << entry.file << " " << entry.label << " shrinks " << iso << " " << key << " to " << shrunk << " of "
                      << whole.size << " pixels: at that size it takes " << layout.LineCount() << " lines, "
                      << layout.LogicalExtents().width << " x " << layout.LogicalExtents().height << " of " << whole.width
                      << " x " << whole.height << ": " << value.text;
      }
    }
    // A pattern that matches no key in any table would otherwise pass without checking anything.
    EXPECT_GT(checked, 0) << entry.keys;
  }
}

}  // namespace
