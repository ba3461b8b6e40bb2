#pragma once
// The assets of one running engine, by name: data assets from content/assets, templates from
// content/templates, and built-in text resources from content/resources.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/describe.h"
#include "engine/content/read_context.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Template;
class TypeInfo;

class AssetDatabase {
 public:
  explicit AssetDatabase(ObjectTable& objects);
  ~AssetDatabase();

  /// Reads every asset file of the content folder, links them, and then calls each asset's OnEnabled.
  /// Throws ContentError on the first fault, naming its file and line.
  void Load(const std::string& contentFolder);

  /// The asset of that name, or null.
  Asset* Find(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(Find(name));
  }
  Template* FindTemplate(std::string_view name) const;
  /// The text of a built-in resource by its file name without extension; null when there is none.
  const std::string* FindText(std::string_view name) const;

  /// Creates an asset at run time (a default settings object, say) and enables it. Whoever made it may remove it
  /// from the object table when done; the database then forgets it, and its name is free again.
  Asset* Create(const TypeInfo& type, std::string name);
  template <class T>
  T* Create(std::string name) {
    return static_cast<T*>(Create(TypeOf<T>(), std::move(name)));
  }

  /// Calls OnDisabled on every asset, newest first.
  void DisableAll();

  const std::vector<Ref<Asset>>& All() const { return order_; }
  const std::string& ContentFolder() const { return folder_; }
  /// Files made at build time from recipes (models, sounds) live in a folder of their own, laid out as the content
  /// folder is. Set before the files are read; empty when the content folder holds them itself.
  void SetBuiltFolder(std::string folder) { builtFolder_ = std::move(folder); }
  /// Where a file named relative to the content folder is: there when it exists, else in the built folder when it
  /// exists there, else the content folder's path (which then names the missing file in errors). An absolute
  /// path stays as it is.
  std::string FilePath(const std::string& file) const;

  static AssetDatabase* Current() { return current_; }
  static void SetCurrent(AssetDatabase* database) { current_ = database; }

 private:
  Asset* Add(std::unique_ptr<Asset> asset, const TypeInfo& type, std::string name, const std::string& file, int line);
  /// Forgets the assets that were removed from the object table since, so that assets made and removed over a
  /// session (captures, photos) do not grow the lists for ever.
  void DropRemoved();
  void LoadFile(const std::string& path, const std::string& label, class ReadContext& context, std::vector<Asset*>& created);

  ObjectTable& objects_;
  std::string folder_;
  std::string builtFolder_;
  std::map<std::string, ObjectId, std::less<>> byName_;
  std::vector<Ref<Asset>> order_;
  std::size_t dropRemovedAt_ = kFirstDrop;  ///< the size of order_ at which the removed ones are next dropped
  static constexpr std::size_t kFirstDrop = 1024;
  std::map<std::string, std::string, std::less<>> texts_;
  static inline AssetDatabase* current_ = nullptr;
};

}  // namespace engine
