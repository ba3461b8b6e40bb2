#pragma once
// Builds scene objects from content: a scene file's object list, or one template. Templates are expanded first
// (a node naming a template takes its tree and overrides names, components and children), then objects and
// components are created and their fields read, then references are resolved. Nothing wakes here: the caller
// activates the roots once everything is linked.
//
// Object paths in references: "Root/Child" starts at the roots of the scene being built (then of the open
// scenes); "./Child" and "." start at the template instance that holds the component.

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
  /// Builds one template instance under `parent` (null: a root).
  SceneObject* BuildTemplate(const Template& source, SceneObject* parent);

 protected:
  Object* FindObject(const PendingReference& reference) override;

 private:
  ContentValue Expand(const ContentValue& node, int depth);
  void Merge(ContentValue& base, const ContentValue& over, int depth);
  SceneObject* Build(const ContentValue& node, SceneObject* parent);
  /// Frees what was built when building failed; nothing of it has woken.
  void Discard();

  Scene scene_;
  std::vector<Ref<SceneObject>> roots_;
};

}  // namespace engine
