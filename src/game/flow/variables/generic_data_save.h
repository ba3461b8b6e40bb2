#pragma once
// A component with a variable store of its own, which lives and dies with it.

#include "engine/scene/component.h"
#include "game/flow/variables/i_data_save.h"

namespace nelva {

class GenericDataSave : public engine::Component, public DataSaveOwner {
 public:
  static void Describe(engine::TypeBuilder<GenericDataSave>& type);
};

}  // namespace nelva
