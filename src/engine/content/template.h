#pragma once
// A template: an object tree written once in content and instantiated many times (a button, a popup frame).
// Its name is its path under templates/ without the extension ("ui/button"). The tree is parsed on first use.

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/content/content_value.h"

namespace engine {

template <class T>
class TypeBuilder;

class Template : public Asset {
 public:
  static void Describe(TypeBuilder<Template>& type);

  /// The file it comes from as error messages name it, relative to the content's parent ("content/templates/x.json").
  const std::string& File() const { return label_.empty() ? path_ : label_; }
  /// The parsed tree; throws ContentError when the file is not valid JSON.
  const ContentValue& Tree() const;

  /// `path` is where to read the tree; `label` is how messages name the file (the path when empty).
  void SetFile(std::string path, std::string label = {}) {
    path_ = std::move(path);
    label_ = std::move(label);
  }

 private:
  std::string path_;
  std::string label_;
  mutable std::unique_ptr<ContentValue> tree_;
};

}  // namespace engine
