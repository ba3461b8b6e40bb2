#include "game/flow/variables/global_data_save.h"

#include "engine/content/describe.h"

namespace nelva {

void GlobalDataSave::Describe(engine::TypeBuilder<GlobalDataSave>& type) { type.Base<Singleton<GlobalDataSave>>(); }

}  // namespace nelva
