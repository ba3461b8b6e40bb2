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

  /// The file it comes from, for error messages.
  const std::string& File() const { return file_; }
  /// The parsed tree; throws ContentError when the file is not valid JSON.
  const ContentValue& Tree() const;

  void SetFile(std::string file) { file_ = std::move(file); }

 private:
  std::string file_;
  mutable std::unique_ptr<ContentValue> tree_;
};

}  // namespace engine
