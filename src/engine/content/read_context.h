#pragma once
// What reading content needs besides the values: the file for error messages, whether unknown keys are an
// error, and references, which are resolved only once everything they may point at exists.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct ContentValue;
class TypeInfo;

class ReadContext {
 public:
  /// Authored content is strict: an unknown key is an error. Saved data is lenient: unknown keys are skipped.
  enum class Mode { Strict, Lenient };

  struct PendingReference {
    ObjectId* slot;    ///< where the found object's id goes
    std::string path;  ///< an asset name, or an object path
    int source;        ///< the file, as numbered by AddSource
    int line;
    bool (*accepts)(Object* found);  ///< whether the found object (or one of its components) may be stored
    std::string expected;            ///< the referenced type, for error messages
    bool isAsset;
    Object* scope;  ///< the template instance that "./" paths start from
  };

  ReadContext(std::string file, Mode mode) : files_{std::move(file)}, mode_(mode) {}
  ReadContext(ReadContext&&) = default;
  virtual ~ReadContext() = default;

  const std::string& File(int source = 0) const { return files_.at(source); }
  /// Numbers another file whose values are read in this context (a template), for `ContentValue::source`.
  int AddSource(std::string file);
  Mode GetMode() const { return mode_; }
  [[noreturn]] void Fail(const ContentValue& at, const std::string& message) const;
  [[noreturn]] void Fail(int source, int line, const std::string& message) const;

  void DeferReference(PendingReference reference) { references_.push_back(std::move(reference)); }
  /// Runs after every reference has been resolved (binding callback lists by method name needs their targets).
  void DeferBinding(std::function<void()> bind) { bindings_.push_back(std::move(bind)); }
  /// Resolves what was deferred; throws ContentError naming the first reference to nothing.
  void Resolve();

  Object* Scope() const { return scope_; }
  void SetScope(Object* scope) { scope_ = scope; }

  /// Reads the members of `content` into the fields of `type` at `self`, skipping the keys in `reserved`.
  void ReadFields(const TypeInfo& type, void* self, const ContentValue& content,
                  std::initializer_list<std::string_view> reserved = {});

 protected:
  /// Finds what a reference names. The base knows assets; the scene loader adds object paths.
  virtual Object* FindObject(const PendingReference& reference);

 private:
  void ResolveReferences();
  std::vector<std::string> files_;
  Mode mode_;
  Object* scope_ = nullptr;
  std::vector<PendingReference> references_;
  std::vector<std::function<void()>> bindings_;
};

/// Writing content: references are written by asset name.
class WriteContext {
 public:
  virtual ~WriteContext() = default;
  void WriteFields(const TypeInfo& type, const void* self, ContentValue& content);
};

}  // namespace engine
