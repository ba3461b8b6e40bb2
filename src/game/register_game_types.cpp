/*
 * Registers the engine's types first and then those of the game, one layer after another, by
 * handing over to each layer's own register function. It holds no type names itself: a new type
 * belongs in its layer's function, while a new layer needs its call added to this list.
 */
#include "game/register_game_types.h"

#include "engine/render/register_render_types.h"
#include "engine/scene/register_engine_types.h"
#include "game/flow/register_flow_layer_types.h"
#include "game/flownodes/register_flownodes_types.h"
#include "game/flownodes/register_guidance_types.h"
#include "game/foundation/register_foundation_types.h"
#include "game/items/register_items_types.h"
#include "game/services/register_services_types.h"
#include "game/shell/register_shell_types.h"
#include "game/windows/register_windows_types.h"
#include "game/world/register_world_types.h"

namespace nelva {

void RegisterGameTypes() {
  // The game's content names the engine's types too: drawing, interface, animation, physics.
  engine::RegisterEngineTypes();
  engine::RegisterRenderTypes();
  RegisterFoundationTypes();
  RegisterWindowsTypes();
  RegisterFlowLayerTypes();
  RegisterItemsTypes();
  RegisterWorldTypes();
  RegisterGuidanceTypes();
  RegisterFlowNodesTypes();
  RegisterServicesTypes();
  RegisterShellTypes();
}

}  // namespace nelva
