#pragma once
// Builds scene objects from content: a scene file's object list, or one template. Templates are expanded first
// (a node naming a template takes its tree and overrides names, components and children), then objects and
// components are created and their fields read, then references are resolved. Nothing wakes here: the caller
// activates the roots once everything is linked. A scene can be built a few objects at a time (Start, then Step
// until it is done): what is built is the same as in one go, as long as its references stay within it.
//
// Object paths in references: "Root/Child" starts at the roots of the scene being built (then of the open
// scenes); "./Child" and "." start at the template instance that holds the component.

#include <deque>
#include <string>
#include <vector>

#include "engine/content/read_context.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ContentValue;
class Template;

class SceneBuilder : public ReadContext {
 public:
  SceneBuilder(std::string file, Scene scene);

  /// Builds the objects of a scene file ({"objects": [...]}) as roots of the scene.
  std::vector<SceneObject*> BuildScene(const ContentValue& file);
  /// Begins building a scene file, which must outlive the build; Step builds it.
  void Start(const ContentValue& file);
  /// Builds up to `objects` more objects (and links them all once the last is built); true once done. On a fault
  /// what was built is freed and the error is thrown.
  bool Step(int objects);
  /// The roots built, once Step is done.
  const std::vector<SceneObject*>& Built() const { return built_; }
  /// A reference looked beyond the objects being built (to the open scenes, or found nothing): building at another
  /// time could have found another object.
  bool LookedOutside() const { return lookedOutside_; }
  /// Frees what was built; nothing of it has woken.
  void Discard();
  /// Builds one template instance under `parent` (null: a root).
  SceneObject* BuildTemplate(const Template& source, SceneObject* parent);

 protected:
  Object* FindObject(const PendingReference& reference) override;

 private:
  ContentValue Expand(const ContentValue& node, int depth);
  void Merge(ContentValue& base, const ContentValue& over, int depth);
  /// An object whose children are being built.
  struct Open {
    const ContentValue* node;
    SceneObject* object;
    std::size_t nextChild;
    Object* outerScope;
    bool active;
  };
  /// Makes the object and its components, and opens it for its children.
  SceneObject* Begin(const ContentValue& node, SceneObject* parent);
  /// Builds what is open, depth first; false when `budget` ran out first.
  bool Continue(int& budget);

  Scene scene_;
  std::vector<Ref<SceneObject>> roots_;
  std::vector<Open> open_;
  const ContentValue* objects_ = nullptr;
  std::size_t nextRoot_ = 0;
  std::deque<ContentValue> expanded_;
  std::vector<SceneObject*> built_;
  bool lookedOutside_ = false;
};

}  // namespace engine
