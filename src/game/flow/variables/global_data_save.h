#pragma once
// The process-wide variable store: a singleton component, created on first access and kept across scene loads.
// An instance placed in a scene brings an empty store of its own, as a created one does.

#include "game/flow/variables/i_data_save.h"
#include "game/foundation/common/singleton.h"

namespace nelva {

class GlobalDataSave : public Singleton<GlobalDataSave>, public DataSaveOwner {
 public:
  static void Describe(engine::TypeBuilder<GlobalDataSave>& type);
  /// Starts the created instance with a new empty store.
  void OnDynamicCreation() override { data = DataSave(); }
};

}  // namespace nelva
