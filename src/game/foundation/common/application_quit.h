#pragma once
// Quits the application; content binds `ApplicationExit` to a button.

#include "engine/scene/component.h"

namespace nelva {

class ApplicationQuit : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ApplicationQuit>& type);

  /// The application quits after the current frame.
  void ApplicationExit();
};

}  // namespace nelva
