/*
 * Load registers the templates, stores the resource texts, reads the asset files, and then
 * resolves their references and enables the data assets. Templates, data assets and assets created
 * at run time all pass through Add, which gives the object to the object table and keeps its id by
 * name and a reference in order of creation. The table owns the objects, so both records can
 * outlast what they point at; lookups therefore go through the table, and dead entries are swept
 * out in batches.
 */
#include "engine/content/asset_database.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/errors.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// An empty extension takes every file, and a folder that does not exist gives an empty list, so
// content may leave out any of its subfolders.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no set order; sorting keeps the load order, and with it which of two
  // equal names is reported, the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const fs::path& path) {
  // Binary mode keeps the bytes as they are in the file, without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path.string(), 0, "the file cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The name of a file below `folder`: its relative path without extension, with forward slashes.
std::string NameUnder(const fs::path& file, const fs::path& folder) {
  fs::path relative = fs::relative(file, folder);
  relative.replace_extension();
  return relative.generic_string();
}

}  // namespace

AssetDatabase::AssetDatabase(ObjectTable& objects) : objects_(objects) {}

AssetDatabase::~AssetDatabase() {
  // Destroying a database that is no longer the current one leaves the current one in place.
  if (current_ == this) current_ = nullptr;
}

Asset* AssetDatabase::Find(std::string_view name) const {
  auto found = byName_.find(name);
  // The cast holds because ids enter byName_ only through Add, which takes nothing but assets. An
  // asset removed from the table is not found there, so its name counts as free.
  return found == byName_.end() ? nullptr : static_cast<Asset*>(objects_.Find(found->second));
}

Template* AssetDatabase::FindTemplate(std::string_view name) const { return dynamic_cast<Template*>(Find(name)); }

const std::string* AssetDatabase::FindText(std::string_view name) const {
  auto found = texts_.find(name);
  return found == texts_.end() ? nullptr : &found->second;
}

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset, const TypeInfo& type, std::string name, const std::string& file,
                          int line) {
  if (name.empty()) throw ContentError(file, line, "an asset needs a \"$name\"");
  if (Find(name)) throw ContentError(file, line, "a second asset is named \"" + name + "\"");
  // Sweeping before the new entry goes in keeps the cost spread out: at 1024 entries with 600
  // still alive, the next sweep comes at 1200.
  if (order_.size() >= dropRemovedAt_) DropRemoved();
  Asset* raw = objects_.Add(std::move(asset), &type);
  raw->SetName(name);
  // The name may still map to the id of a removed asset; a plain insert would keep that old id and
  // the new asset could not be found.
  byName_.insert_or_assign(std::move(name), raw->Id());
  order_.emplace_back(raw);
  return raw;
}

// Until this runs, removed assets leave empty references in order_, so whoever walks that list has
// to check each one.
void AssetDatabase::DropRemoved() {
  std::erase_if(order_, [](const Ref<Asset>& asset) { return !asset; });
  std::erase_if(byName_, [this](const auto& entry) { return objects_.Find(entry.second) == nullptr; });
  // Twice what is left, so that the walks stay a small share of the additions between them.
  dropRemovedAt_ = std::max(kFirstDrop, order_.size() * 2);
}

// The path is what is opened; the label is what errors name. Every created asset is appended to
// the list so that Load can enable it later.
void AssetDatabase::LoadFile(const std::string& path, const std::string& label, ReadContext& context,
                             std::vector<Asset*>& created) {
  ContentValue root = ParseJson(ReadText(path), label);
  if (root.kind != ContentValue::Kind::Array) context.Fail(root, "expected a list of assets");
  for (const ContentValue& node : root.items) {
    if (node.kind != ContentValue::Kind::Object) context.Fail(node, "expected an asset: an object with \"$type\"");
    const ContentValue* typeName = node.Find("$type");
    // The code below relies on Fail not returning, as it goes on to use typeName.
    if (!typeName || typeName->kind != ContentValue::Kind::String) context.Fail(node, "an asset needs a \"$type\"");
    bool ambiguous = false;
    const TypeInfo* type = TypeRegistry::Find(typeName->text, &ambiguous);
    if (!type) {
      context.Fail(*typeName, ambiguous ? "the type name \"" + typeName->text + "\" is ambiguous: write its full name"
                                        : "unknown type \"" + typeName->text + "\"");
    }
    if (!type->IsA(TypeOf<Asset>()) || !type->create) {
      context.Fail(*typeName, type->name + (type->create ? " is not an asset type" : " cannot be created (it is a base)"));
    }
    // Each name is kept with its own line, so that a duplicate within a list is reported where it
    // is written.
    std::vector<std::pair<std::string, int>> names;
    // A list of names takes precedence over a single name, and an empty list creates nothing.
    if (const ContentValue* many = node.Find("$names")) {
      if (many->kind != ContentValue::Kind::Array) context.Fail(*many, "expected a list of names");
      for (const ContentValue& one : many->items) {
        if (one.kind != ContentValue::Kind::String) FailExpected(context, one, "a name");
        names.emplace_back(one.text, one.line);
      }
    } else if (const ContentValue* one = node.Find("$name"); one && one->kind == ContentValue::Kind::String) {
      names.emplace_back(one->text, one->line);
    } else {
      context.Fail(node, "an asset needs a \"$name\" (or \"$names\")");
    }
    // The names ["A", "B"] make two separate assets, each created anew and filled from the same
    // node, so changing one at run time does not change the other's own fields.
    for (const auto& [name, line] : names) {
      std::unique_ptr<Asset> asset(static_cast<Asset*>(type->create()));
      Asset* added = Add(std::move(asset), *type, name, label, line);
      context.ReadFields(*type, added, node, {"$type", "$name", "$names"});
      // The asset already has its name and id here, but its references are not resolved until
      // every file is read.
      added->OnRead(context);
      created.push_back(added);
    }
  }
}

std::string AssetDatabase::FilePath(const std::string& file) const {
  const std::filesystem::path path(file);
  if (path.is_absolute()) return file;
  // With the error code, a path that cannot be checked counts as not existing instead of throwing.
  std::error_code error;
  const std::filesystem::path authored = std::filesystem::path(folder_) / path;
  if (builtFolder_.empty() || std::filesystem::exists(authored, error)) return authored.string();
  const std::filesystem::path built = std::filesystem::path(builtFolder_) / path;
  return std::filesystem::exists(built, error) ? built.string() : authored.string();
}

void AssetDatabase::Load(const std::string& contentFolder) {
  folder_ = contentFolder;
  const fs::path root(contentFolder);
  if (!fs::is_directory(root)) throw ContentError(contentFolder, 0, "the content folder does not exist");

  // Templates share one set of names with the data assets, so an asset file that reuses a
  // template's name is refused. The name is the path: templates/ui/button.json becomes
  // "ui/button".
  for (const fs::path& file : FilesUnder(root / "templates", ".json")) {
    auto asset = std::make_unique<Template>();
    // Taken from the parent folder, the label keeps the content folder's own name: for
    // /game/content it starts with "content/templates/".
    const std::string label = fs::relative(file, root.parent_path()).generic_string();
    asset->SetFile(file.string(), label);
    Add(std::move(asset), TypeOf<Template>(), NameUnder(file, root / "templates"), label, 0);
  }
  // Texts have a map of their own, so they may share a name with an asset. Of two files that
  // differ only in extension, the one sorted last stays.
  for (const fs::path& file : FilesUnder(root / "resources", "")) {
    texts_[NameUnder(file, root / "resources")] = ReadText(file);
  }

  std::vector<Asset*> created;
  // References may point at assets of later files, so each file is linked once all are read. The contexts stay
  // where they are made: what they defer (callback lists binding by method name) holds on to them.
  std::vector<std::unique_ptr<ReadContext>> contexts;
  for (const fs::path& file : FilesUnder(root / "assets", ".json")) {
    const std::string label = fs::relative(file, root.parent_path()).generic_string();
    contexts.push_back(std::make_unique<ReadContext>(label, ReadContext::Mode::Strict));
    LoadFile(file.string(), label, *contexts.back(), created);
  }
  for (const auto& context : contexts) context->Resolve();
  // All assets are read and linked before any of them is enabled.
  for (Asset* asset : created) asset->OnEnabled();
}

// Gives null for a type that is not an asset or cannot be created, but an empty or taken name
// throws from Add. No content is read, so OnRead is not called and the asset starts with the
// values its type creates it with.
Asset* AssetDatabase::Create(const TypeInfo& type, std::string name) {
  if (!type.create || !type.IsA(TypeOf<Asset>())) return nullptr;
  std::unique_ptr<Asset> asset(static_cast<Asset*>(type.create()));
  Asset* added = Add(std::move(asset), type, std::move(name), "(created at run time)", 0);
  added->OnEnabled();
  return added;
}

void AssetDatabase::DisableAll() {
  // Newest first, so that an asset is disabled before the ones it was created after. The hooks
  // must not create assets, since growing order_ would invalidate these iterators.
  for (auto asset = order_.rbegin(); asset != order_.rend(); ++asset) {
    if (Asset* live = asset->Get()) live->OnDisabled();
  }
}

}  // namespace engine
