/*
 * Turns content trees into linked but sleeping objects in three passes: Expand and Merge flatten
 * templates into a plain tree, Begin and Continue create objects from it, and Resolve, with
 * FindObject, links the references. The open_ stack takes the place of recursion, so that Step can
 * stop after any number of objects and go on later from the same point. The stack points into the
 * expanded trees, which therefore must stay in place until the build ends. The roots_ list holds
 * the tops of what was made, and Discard frees a failed build through it.
 */
#include "engine/scene/scene_builder.h"

#include <limits>

#include "engine/content/asset_database.h"
#include "engine/content/content_value.h"
#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/errors.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Depth grows by one for each template followed and also for each level of children, so both draw
// on the same limit: depth 32 is still accepted, 33 fails.
constexpr int kMaximumTemplateDepth = 32;

/// Marks every value of a copied template tree with the file it came from.
void SetSource(ContentValue& value, int source) {
  value.source = source;
  for (ContentValue& item : value.items) SetSource(item, source);
  for (auto& [key, member] : value.members) SetSource(member, source);
}

// Null both when the key is missing and when its value is not a string. The pointer leads into
// `node` and lives no longer than it.
const std::string* TextOf(const ContentValue& node, std::string_view key) {
  const ContentValue* value = node.Find(key);
  return value && value->kind == ContentValue::Kind::String ? &value->text : nullptr;
}

/// Whether two `$type` texts name one type, one by its full name and the other by its short name, say.
bool SameType(const std::string& a, const std::string& b) {
  // Equal texts match even if no such type is registered. Otherwise the first must resolve, so two
  // unknown names never count as the same type.
  if (a == b) return true;
  const TypeInfo* type = TypeRegistry::Find(a);
  return type && type == TypeRegistry::Find(b);
}

/// Overrides the members of a component description with those of another.
void MergeComponent(ContentValue& into, const ContentValue& from) {
  // Each value is replaced whole, not merged deeper: a list given by the override takes the place
  // of the template's list. Keys the override leaves out keep their values.
  for (const auto& [key, value] : from.members) into.Set(key, value);
}

}  // namespace

SceneBuilder::SceneBuilder(std::string file, Scene scene) : ReadContext(std::move(file), Mode::Strict), scene_(scene) {}

ContentValue SceneBuilder::Expand(const ContentValue& node, int depth) {
  if (node.kind != ContentValue::Kind::Object) Fail(node, "expected an object: an object with a \"name\"");
  if (depth > kMaximumTemplateDepth) Fail(node, "templates include each other too deeply (a template includes itself?)");
  ContentValue result = ContentValue::Object();
  result.line = node.line;
  result.source = node.source;
  if (const ContentValue* templateName = node.Find("template")) {
    if (templateName->kind != ContentValue::Kind::String) FailExpected(*this, *templateName, "a template name");
    const Template* source = AssetDatabase::Current()->FindTemplate(templateName->text);
    if (!source) Fail(*templateName, "no template is named \"" + templateName->text + "\"");
    // A copy, because SetSource and the overrides write to the tree while the template must serve
    // later instances unchanged.
    ContentValue tree = source->Tree();
    SetSource(tree, AddSource(source->File()));
    // The template is expanded before this node's overrides are applied, so the outermost text
    // wins: if a node uses A and A uses B, B's values are laid down first, then A's, then the
    // node's.
    result = Expand(tree, depth + 1);
    // Begin looks for this mark to make the object the starting point of "./" paths.
    result.Set("$instance", ContentValue::Bool(true));
  }
  // Nodes without a template pass through here too: their keys are copied onto the empty object,
  // and their children are expanded on the way.
  Merge(result, node, depth);
  return result;
}

void SceneBuilder::Merge(ContentValue& base, const ContentValue& over, int depth) {
  for (const auto& [key, value] : over.members) {
    // The name has been followed already. Dropping it leaves a tree without "template" keys, which
    // Begin would reject as unknown.
    if (key == "template") continue;
    if (key == "components") {
      if (value.kind != ContentValue::Kind::Array) FailExpected(*this, value, "a list of components");
      ContentValue* components = base.Find("components");
      if (!components) components = &base.Set("components", ContentValue::Array());
      // Each given component overrides the first not yet overridden one of its type, or is added.
      std::vector<bool> matched(components->items.size(), false);
      for (const ContentValue& component : value.items) {
        const std::string* type = TextOf(component, "$type");
        bool merged = false;
        // The bound is the count before this list was applied, so components appended below are
        // not overridden by later entries. With two Images in the template and three in the node,
        // the first two override one each and the third is added. An entry without a "$type" skips
        // the loop and is added, for Begin to report.
        for (std::size_t i = 0; type && i < matched.size() && !merged; ++i) {
          const std::string* existing = TextOf(components->items[i], "$type");
          if (!matched[i] && existing && SameType(*existing, *type)) {
            MergeComponent(components->items[i], component);
            matched[i] = merged = true;
          }
        }
        if (!merged) components->items.push_back(component);
      }
    } else if (key == "children") {
      if (value.kind != ContentValue::Kind::Array) FailExpected(*this, value, "a list of objects");
      ContentValue* children = base.Find("children");
      if (!children) children = &base.Set("children", ContentValue::Array());
      for (const ContentValue& child : value.items) {
        // A child without a template of its own that is named like one of the template's overrides it.
        ContentValue* existing = nullptr;
        const std::string* name = TextOf(child, "name");
        if (name && !child.Find("template")) {
          for (ContentValue& candidate : children->items) {
            const std::string* candidateName = TextOf(candidate, "name");
            // If several share the name, the first is taken.
            if (!existing && candidateName && *candidateName == *name) existing = &candidate;
          }
        }
        if (existing) {
          // The existing child is expanded already, so only the differences are laid over it;
          // `existing` is used before the list can grow and move its items.
          Merge(*existing, child, depth + 1);
        } else {
          children->items.push_back(Expand(child, depth + 1));
        }
      }
    } else {
      // Plain keys such as "position" are replaced as a whole.
      base.Set(key, value);
    }
  }
}

SceneObject* SceneBuilder::Begin(const ContentValue& node, SceneObject* parent) {
  Engine& engine = Engine::Current();
  const std::string* name = TextOf(node, "name");
  // Checked before the object is created, so this fault leaves nothing behind to free.
  if (!name) Fail(node, "an object needs a \"name\"");
  SceneObject* object = engine.objects.Add(std::make_unique<SceneObject>(), nullptr);
  object->SetName(*name);
  Lifecycle::SetScene(*object, scene_);
  Lifecycle::Active(*object) = true;
  if (parent) {
    // Added quietly: nothing wakes until the whole build is linked.
    Lifecycle::Active(*object) = false;
    object->SetParent(parent, false);
    // The top of a template instance is held from the start, so that a fault further down discards it too.
    if (roots_.empty()) roots_.emplace_back(object);
  } else {
    Lifecycle::Active(*object) = false;
    engine.scenes.AddRoot(*object);
    roots_.emplace_back(object);
  }
  // The wanted state is only remembered here. The object stays inactive until Continue has
  // finished its children and writes the flag.
  bool active = true;
  // Saved before the change, so that Continue can put it back when this object closes; siblings
  // after a template instance must not resolve "./" paths inside it.
  Object* outerScope = Scope();
  if (node.Find("$instance")) SetScope(object);
  static const char* const kKeys[] = {"name",  "active", "position",   "rotation", "scale",
                                      "layer", "tag",    "components", "children", "$instance"};
  for (const auto& [key, value] : node.members) {
    bool known = false;
    for (const char* allowed : kKeys) known = known || key == allowed;
    if (!known) {
      Fail(value, "unknown key \"" + key +
                      "\" of an object (expected name, active, position, rotation, scale, layer, tag, components, "
                      "children or template)");
    }
  }
  if (const ContentValue* value = node.Find("active")) Serializer<bool>::Read(active, *value, *this);
  if (const ContentValue* value = node.Find("position")) Serializer<Vector3>::Read(object->localPosition, *value, *this);
  if (const ContentValue* value = node.Find("rotation")) {
    Serializer<Quaternion>::Read(object->localRotation, *value, *this);
  }
  if (const ContentValue* value = node.Find("scale")) {
    // Scale may be a single number instead of a vector.
    if (value->IsNumber()) {
      object->localScale = Vector3(static_cast<float>(value->number));
    } else {
      Serializer<Vector3>::Read(object->localScale, *value, *this);
    }
  }
  if (const ContentValue* value = node.Find("layer")) Serializer<int>::Read(object->layer, *value, *this);
  if (const ContentValue* value = node.Find("tag")) Serializer<std::string>::Read(object->tag, *value, *this);
  if (const ContentValue* components = node.Find("components")) {
    if (components->kind != ContentValue::Kind::Array) FailExpected(*this, *components, "a list of components");
    for (const ContentValue& description : components->items) {
      const std::string* typeName = TextOf(description, "$type");
      if (!typeName) Fail(description, "a component needs a \"$type\"");
      bool ambiguous = false;
      // Null stands for both unknown and ambiguous names; the flag tells them apart for the
      // message.
      const TypeInfo* type = TypeRegistry::Find(*typeName, &ambiguous);
      if (!type) {
        Fail(*description.Find("$type"), ambiguous ? "the type name \"" + *typeName + "\" is ambiguous: write its full name"
                                                   : "unknown type \"" + *typeName + "\"");
      }
      // This check is what makes the cast to Component below valid, and it keeps out bases, which
      // have no create function.
      if (!type->IsA(TypeOf<Component>()) || !type->create) {
        Fail(*description.Find("$type"),
             type->name + (type->create ? " is not a component type" : " cannot be created (it is a base)"));
      }
      auto* component = static_cast<Component*>(type->create());
      // The engine's object store takes ownership before any field is read, so an exception from
      // the reading below does not leak the component.
      engine.objects.Add(std::unique_ptr<Component>(component), type);
      Lifecycle::Attach(*component, *object);
      if (const ContentValue* enabled = description.Find("$enabled")) {
        Serializer<bool>::Read(Lifecycle::EnabledFlag(*component), *enabled, *this);
      }
      ReadFields(*type, component, description, {"$type", "$enabled"});
    }
  }
  // Only the kind is checked here; Continue creates the children one at a time.
  if (const ContentValue* children = node.Find("children")) {
    if (children->kind != ContentValue::Kind::Array) FailExpected(*this, *children, "a list of objects");
  }
  // Stores the address of `node`, so callers must pass one that outlives the build of its
  // children.
  open_.push_back({&node, object, 0, outerScope, active});
  return object;
}

bool SceneBuilder::Continue(int& budget) {
  while (!open_.empty()) {
    const Open& top = open_.back();
    const ContentValue* children = top.node->Find("children");
    if (children && top.nextChild < children->items.size()) {
      // Only creating a child costs budget. Finished objects are closed even at zero, so a build
      // can end with its budget used up exactly.
      if (budget <= 0) return false;
      --budget;
      // Copied out, and the child index advanced, before Begin pushes onto open_: the push may
      // move the stack's storage and leave `top` dangling.
      SceneObject* parent = top.object;
      Begin(children->items[open_.back().nextChild++], parent);
    } else {
      Lifecycle::Active(*top.object) = top.active;
      SetScope(top.outerScope);
      open_.pop_back();
    }
  }
  return true;
}

std::vector<SceneObject*> SceneBuilder::BuildScene(const ContentValue& file) {
  Start(file);
  Step(std::numeric_limits<int>::max());
  return built_;
}

void SceneBuilder::Start(const ContentValue& file) {
  if (file.kind != ContentValue::Kind::Object) Fail(file, "expected a scene: an object with \"objects\"");
  for (const auto& [key, value] : file.members) {
    if (key != "objects") Fail(value, "unknown key \"" + key + "\" of a scene (expected objects)");
  }
  // Points into `file` without copying. Without "objects" it stays null, and Step finishes with no
  // roots.
  objects_ = file.Find("objects");
  if (objects_ && objects_->kind != ContentValue::Kind::Array) FailExpected(*this, *objects_, "a list of objects");
}

bool SceneBuilder::Step(int objects) {
  try {
    int budget = objects;
    // Open objects are completed before the next root starts. For a root with 50 direct children,
    // Step(40) makes the root and 39 children; the next Step(40) makes the other 11 and has 29
    // left for further roots.
    while (Continue(budget)) {
      // Tested before the budget, so 40 childless roots are done within one Step(40) rather than
      // needing a second call.
      if (!objects_ || nextRoot_ == objects_->items.size()) {
        Resolve();
        return true;
      }
      if (budget <= 0) return false;
      --budget;
      // A deque, since adding at its end does not move the earlier trees that open_ may point
      // into.
      expanded_.push_back(Expand(objects_->items[nextRoot_++], 0));
      built_.push_back(Begin(expanded_.back(), nullptr));
    }
    return false;
  } catch (...) {
    Discard();
    throw;
  }
}

SceneObject* SceneBuilder::BuildTemplate(const Template& source, SceneObject* parent) {
  try {
    ContentValue tree = source.Tree();
    SetSource(tree, AddSource(source.File()));
    ContentValue expanded = Expand(tree, 0);
    // Expand marks only nodes that name a template. Here the tree is the template itself, so its
    // top is marked by hand.
    expanded.Set("$instance", ContentValue::Bool(true));
    SceneObject* built = Begin(expanded, parent);
    int budget = std::numeric_limits<int>::max();
    Continue(budget);
    Resolve();
    return built;
  } catch (...) {
    Discard();
    throw;
  }
}

void SceneBuilder::Discard() {
  // These lists hold raw pointers to the objects about to be freed, so they are emptied first.
  open_.clear();
  built_.clear();
  for (const Ref<SceneObject>& root : roots_) {
    if (SceneObject* live = root.Get()) Lifecycle::DestroyNow(*live);
  }
  roots_.clear();
}

Object* SceneBuilder::FindObject(const PendingReference& reference) {
  if (reference.isAsset) return ReadContext::FindObject(reference);
  const std::string& path = reference.path;
  SceneObject* found = nullptr;
  if (path == "." || path.starts_with("./")) {
    // With no scope, or one that is not a scene object, nothing is found and the base class gets
    // the reference.
    auto* scope = dynamic_cast<SceneObject*>(reference.scope);
    if (scope) found = path == "." ? scope : scope->Find(std::string_view(path).substr(2));
  } else {
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    // "Root/Child/Leaf" splits into "Root" and "Child/Leaf"; "Root" alone leaves the rest empty
    // and means the root itself.
    const std::string_view rest = slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(slash + 1);
    auto search = [&](const std::vector<SceneObject*>& roots) {
      for (SceneObject* root : roots) {
        // A root with the right name but without the wanted child does not end the search; the
        // next root of that name is tried.
        if (!found && root && root->Name() == rootName) found = rest.empty() ? root : root->Find(rest);
      }
    };
    std::vector<SceneObject*> own;
    for (const Ref<SceneObject>& root : roots_) own.push_back(root.Get());
    search(own);
    // Set as soon as the build's own roots do not suffice, even if nothing is found outside
    // either. SceneManager then builds the scene again on activation.
    lookedOutside_ = lookedOutside_ || !found;
    SceneManager& scenes = Engine::Current().scenes;
    if (!found) search(scenes.Roots(scene_));
    for (Scene open : scenes.Open()) {
      if (!found) search(scenes.Roots(open));
    }
  }
  if (!found) return ReadContext::FindObject(reference);  // a generic reference may also name an asset
  // The object itself is preferred, then its first component the reference accepts. If neither
  // fits, the object is returned as it is, and the mismatch is left to the caller.
  if (reference.accepts(found)) return found;
  for (const Ref<Component>& component : found->Components()) {
    if (component && reference.accepts(component.Get())) return component.Get();
  }
  return found;
}

}  // namespace engine
