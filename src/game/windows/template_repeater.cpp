/*
 * Instantiates one template several times under the component's own object and numbers the copies
 * on waking. Each copy is renamed first and then searched for its label, so the search sees the
 * new name on the copy's root. A failure is logged and ends the work without an exception for a
 * content error.
 */
#include "game/windows/template_repeater.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace nelva::trelvix::window_manager {

namespace {

/// The first object named `name` at or under `root`, depth first.
engine::SceneObject* FindByName(engine::SceneObject& root, const std::string& name) {
  if (root.Name() == name) return &root;
  for (const engine::Ref<engine::SceneObject>& child : root.Children()) {
    if (engine::SceneObject* live = child.Get()) {
      if (engine::SceneObject* found = FindByName(*live, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

void TemplateRepeater::Describe(engine::TypeBuilder<TemplateRepeater>& type) {
  type.Base<engine::Component>()
      .Field("item", &TemplateRepeater::item)
      .Field("count", &TemplateRepeater::count)
      .Field("numberLabel", &TemplateRepeater::numberLabel);
}

void TemplateRepeater::OnWake() {
  // A missing template is reported when copies were asked for; a count of 0 or less passes
  // silently.
  if (!item) {
    if (count > 0) engine::Log::Error("{}: no item template to repeat", DebugName());
    return;
  }
  engine::Engine& engine = engine::Engine::Current();
  for (int number = 1; number <= count; ++number) {
    engine::SceneObject* copy = nullptr;
    try {
      copy = engine.Instantiate(*item, &Owner());
    } catch (const engine::ContentError& error) {
      // A broken template fails every copy alike: one line says so.
      engine::Log::Error("{}: {}", DebugName(), error.what());
      // Copies made before the failure stay in place.
      return;
    }
    copy->SetName(std::to_string(number));
    // An empty `numberLabel` turns the search off. A copy with no such object, or none with a text
    // on it, is kept without a written number.
    engine::SceneObject* holder = numberLabel.empty() ? nullptr : FindByName(*copy, numberLabel);
    if (engine::Text* label = holder ? holder->GetComponent<engine::Text>() : nullptr) {
      label->text = std::to_string(number);
    }
  }
}

}  // namespace nelva::trelvix::window_manager
