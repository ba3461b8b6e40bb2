/*
 * Registers the dress-up components, two nested data types and one event in a single call, pairing
 * each C++ type with a string name. The names are literals, so renaming a class leaves its
 * registered name as it was. The list is written out by hand: this function registers a new type
 * only once its header is included and a line is added here.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/items/dressup/dress_up_test_handler.h"
#include "game/items/dressup/game_item_scroll.h"
#include "game/items/dressup/multi_preset_filler.h"
#include "game/items/dressup/multi_preset_filler_by_character.h"
#include "game/items/dressup/nelva_travel_dress_up_section.h"
#include "game/items/dressup/nv_dress_up_scroll.h"
#include "game/items/dressup/nv_preset_scroll_item.h"
#include "game/items/dressup/nv_presets_scroll.h"
#include "game/items/dressup/preset_button_pool.h"
#include "game/items/dressup/preset_dresser.h"
#include "game/items/dressup/preset_scroll_item_game_event.h"
#include "game/items/dressup/preset_ui_button.h"
#include "game/items/dressup/presets_scroll.h"
#include "game/items/dressup/scroll_deformation.h"
#include "game/items/dressup/scroll_snap_to_screen.h"
#include "game/items/dressup/selectable_button.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/dressup/ui_hotspot_configurator.h"
#include "game/items/dressup/ui_outfit_progress_bar.h"
#include "game/items/dressup/ui_progress_by_board_and_outfit.h"

namespace nelva {

void RegisterDressUpTypes() {
  // A list goes with its entry, filler and focus handler: `PresetScrollFiller` and
  // `PresetScrollFocusHandle` both name `PresetScrollItem` and `PresetsScroll` as template
  // arguments, so the four belong together.
  engine::Register<PresetsScroll>("NelvaTeam.UI.PresetsScroll");
  engine::Register<PresetScrollItem>("NelvaTeam.UI.PresetScrollItem");
  engine::Register<PresetScrollFiller>("NelvaTeam.UI.PresetScrollFiller");
  engine::Register<PresetScrollFocusHandle>("NelvaTeam.UI.PresetScrollFocusHandle");
  engine::Register<GameItemScroll>("NelvaTeam.UI.GameItemScroll");
  engine::Register<GameItemScrollItem>("NelvaTeam.UI.GameItemScrollItem");
  engine::Register<GameItemScrollFiller>("NelvaTeam.UI.GameItemScrollFiller");
  engine::Register<GameItemScrollFocusHandle>("NelvaTeam.UI.GameItemScrollFocusHandle");

  engine::Register<NelvaTravelDressUpSection>("NelvaTravel.Dressing.NelvaTravelDressUpSection");
  engine::Register<NVDressUpScroll>("NelvaTravel.Dressing.NVDressUpScroll");
  engine::Register<NVPresetScrollItem>("NelvaTravel.Dressing.NVPresetScrollItem");
  engine::Register<ScrollSnapToScreen>("NelvaTravel.Dressing.ScrollSnapToScreen");
  engine::Register<ScrollDeformation>("NelvaTravel.Dressing.ScrollDeformation");
  engine::Register<MultiPresetFiller>("NelvaTravel.Dressing.MultiPresetFiller");
  // A nested type has an entry of its own, named after its owner with a dot where C++ writes a
  // double colon.
  engine::Register<MultiPresetFiller::ButtonCategoryAsset>("NelvaTravel.Dressing.MultiPresetFiller.ButtonCategoryAsset");
  engine::Register<MultiPresetFillerByCharacter>("NelvaTravel.Dressing.MultiPresetFillerByCharacter");
  engine::Register<PresetUIButton>("NelvaTravel.Dressing.PresetUIButton");
  // The press event goes through the event family helper, not the plain `Register`. Its two
  // values, the card and the force flag, are what `ScrollSnapToScreen::HandlePressedBtn` receives.
  RegisterEventFamily<PresetScrollItemGameEvent>("NelvaTravel.Dressing.PresetScrollItemGameEvent");
  engine::Register<SelectableButton>("placeholder.SelectableButton");

  engine::Register<UI_Career_Info>("NelvaTravel.UI.UI_Career_Info");
  engine::Register<UI_Career_Configurator>("NelvaTravel.UI.UI_Career_Configurator");
  engine::Register<UI_Hotspot_Configurator>("NelvaTravel.UI.UI_Hotspot_Configurator");
  // The prefix differs from the neighbouring lines, so a registered name cannot be worked out from
  // the class name or its place in this list.
  engine::Register<UI_OutfitProgressBar>("NelvaTeam.UI.UI_OutfitProgressBar");
  engine::Register<UI_ProgressByBoardAndOutfit>("NelvaTravel.UI.UI_ProgressByBoardAndOutfit");

  engine::Register<PresetDresser>("NelvaTravel.DressUpTest.PresetDresser");
  engine::Register<PresetDresser::CanvasData>("NelvaTravel.DressUpTest.PresetDresser.CanvasData");
  // `NVPresetsScroll` is a different type from `PresetsScroll` above, and its prefix differs from
  // that of `NVPresetScrollItem`; take care not to swap these near-identical names.
  engine::Register<NVPresetsScroll>("NelvaTravel.DressUpTest.NVPresetsScroll");
  engine::Register<PresetButtonPool>("NelvaTravel.DressUpTest.PresetButtonPool");
  engine::Register<DressUpTestHandler>("NelvaTravel.DressUpTest.DressUpTestHandler");
}

}  // namespace nelva
