#include "game/flow/variables/generic_data_save.h"

#include "engine/content/describe.h"

namespace nelva {

void GenericDataSave::Describe(engine::TypeBuilder<GenericDataSave>& type) { type.Base<engine::Component>(); }

}  // namespace nelva
