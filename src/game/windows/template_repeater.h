#pragma once
// Fills its object with `count` copies of a template, for lists whose items are all alike (a long list of
// cards): content cannot repeat an object, and writing two hundred of them by hand would be noise. Each copy is
// named after its number from 1, and the text on the first object of each copy named `numberLabel` (at any depth)
// reads that number. The copies are made when the component wakes, so that the layout that follows already sees them.

#include <string>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nelva::trelvix::window_manager {

class TemplateRepeater : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TemplateRepeater>& type);

  engine::Ref<engine::Template> item;
  int count = 0;
  std::string numberLabel = "Number";

 protected:
  void OnWake() override;
};

}  // namespace nelva::trelvix::window_manager
