#include "game/register_game_types.h"

#include "engine/scene/register_engine_types.h"
#include "game/foundation/register_foundation_types.h"
#include "game/items/register_items_types.h"
#include "game/windows/register_windows_types.h"

namespace nelva {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  RegisterFoundationTypes();
  RegisterWindowsTypes();
  RegisterItemsTypes();
}

}  // namespace nelva
