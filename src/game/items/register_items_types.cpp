/*
 * Registers the item types with the engine under fixed text names, in one call to
 * RegisterItemsTypes. Plain types go through engine::Register and event types through
 * RegisterEventFamily. The catalogue, availability, tag and travel types are listed directly, and
 * the remaining groups are delegated to their own register functions at the end.
 */
#include "game/items/register_items_types.h"

#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/items/availability/game_item_activation.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/availability/game_item_partial_unlockable.h"
#include "game/items/availability/game_item_unlockable.h"
#include "game/items/availability/pack_game_item.h"
#include "game/items/catalogue/asset_game_items_provider.h"
#include "game/items/catalogue/color_game_item.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/catalogue/game_item_type.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/catalogue/game_items_initializer.h"
#include "game/items/characters/register_characters_types.h"
#include "game/items/dressing/register_dressing_types.h"
#include "game/items/tags/control_tags_components.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tag_manager_asset.h"
#include "game/items/tags/tags_component.h"
#include "game/items/tags/tags_game_event.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/travel/nv_hotspot_localized_text.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

// Declared here by hand instead of through a header, so a change to one of these signatures must
// be repeated in this place. A mismatch in name or parameters shows up only when linking.
void RegisterUnlockTypes();
void RegisterCareersTypes();
void RegisterDressingExtrasTypes();
void RegisterDressUpTypes();

// The text names are independent of the C++ names: renaming a class leaves its string as it is,
// and the string has to stay the same for whatever refers to the type by it. A new type in one of
// the groups below needs its own line here.
void RegisterItemsTypes() {
  engine::Register<GameItem>("NelvaTeam.GameItems.GameItem");
  engine::Register<GameItemType>("NelvaTeam.GameItems.GameItemType");
  engine::Register<GameItemTypeEnum>("NelvaTeam.GameItems.GameItemTypeEnum");
  engine::Register<GameItemsAsset>("NelvaTeam.GameItems.GameItemsAsset");
  // A nested type gets its own registration, with the outer type's name as part of its own.
  engine::Register<GameItemsAsset::GameItemsGroup>("NelvaTeam.GameItems.GameItemsAsset.GameItemsGroup");
  engine::Register<ColorGameItem>("NelvaTeam.GameItems.ColorGameItem");
  engine::Register<AssetGameItemsProvider>("NelvaTeam.GameItems.AssetGameItemsProvider");
  // The prefix doesn't follow the group: this type stands among the catalogue types but is named
  // under Initialization.
  engine::Register<GameItemsInitializer>("NelvaTeam.Initialization.GameItemsInitializer");
  RegisterEventFamily<GameItemEvtGameEvent>("com.ZEK.GameEvents.GameItemEvtGameEvent");

  engine::Register<PackGameItem>("NelvaTeam.GameItemAvailability.PackGameItem");
  engine::Register<GameItemUnlockable>("NelvaTeam.GameItemAvailability.GameItemUnlockable");
  engine::Register<GameItemPartialUnlockable>("NelvaTeam.GameItemAvailability.GameItemPartialUnlockable");
  engine::Register<GameItemAvailabilityAsset>("NelvaTeam.GameItemAvailability.GameItemAvailabilityAsset");
  engine::Register<GameItemActivation>("NelvaTeam.GameItemAvailability.GameItemActivation");

  // Base types come before the types built on them: TagAsset before ARTagAsset, and TagsComponent
  // before the button and selectable variants.
  engine::Register<TagAsset>("NelvaTeam.TagsSystem.TagAsset");
  engine::Register<ARTagAsset>("NelvaTravel.TagsSystem.ARTagAsset");
  RegisterEventFamily<TagsGameEvent>("NelvaTeam.TagsSystem.TagsGameEvent");
  engine::Register<TagManagerAsset>("NelvaTeam.TagsSystem.TagManagerAsset");
  engine::Register<TagsComponent>("NelvaTeam.TagsSystem.TagsComponent");
  engine::Register<ButtonTagsComponent>("NelvaTeam.TagsSystem.ButtonTagsComponent");
  engine::Register<SelectableTagsComponent>("NelvaTeam.TagsSystem.SelectableTagsComponent");

  engine::Register<EnvironmentGameItem>("NelvaTravel.AR.EnvironmentGameItem");
  // Spelling differs between related names: the item is "HotSpot" with a capital S, while its
  // event family below is "Hotspot". Each string must be kept letter for letter.
  engine::Register<HotSpotGameItem>("NelvaTravel.AR.HotSpotGameItem");
  engine::Register<ItemGameItem>("NelvaTravel.AR.ItemGameItem");
  engine::Register<NVHotspotLocalizedText>("NelvaTravel.LanguageSystem.NVHotspotLocalizedText");
  RegisterEventFamily<EnvironmentGameItemGameEvent>("com.ZEK.GameEvents.EnvironmentGameItemGameEvent");
  RegisterEventFamily<HotspotGameItemGameEvent>("com.ZEK.GameEvents.HotspotGameItemGameEvent");
  // The dressing and characters functions come from included headers, the other four from the
  // declarations above.
  RegisterDressingTypes();
  RegisterUnlockTypes();
  RegisterCareersTypes();
  RegisterDressingExtrasTypes();
  RegisterDressUpTypes();
  RegisterCharactersTypes();
}

}  // namespace nelva
