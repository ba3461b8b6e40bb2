/*
 * Ties the analytics classes to the text names under which the engine knows them. Shared types
 * carry the NelvaTeam.Analytics prefix and the game's own carry NelvaTravel.Analytics, with
 * AnalyticsManagerWrapper as the exception.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/services/analytics/analytic_parameter.h"
#include "game/services/analytics/analytics_manager_wrapper.h"
#include "game/services/analytics/data_asset.h"
#include "game/services/analytics/duplicate_event_checker.h"
#include "game/services/analytics/fillers.h"
#include "game/services/analytics/nv_analytics_events_broadcaster.h"
#include "game/services/analytics/nv_analytics_manager.h"
#include "game/services/analytics/nv_analytics_utils.h"

namespace nelva {

// The compiler does not compare these strings with the class names. Renaming a class in C++ leaves
// its registered name as it was, while editing a string gives the engine a different name for the
// same class.
void RegisterAnalyticsTypes() {
  engine::Register<AnalyticParameter>("NelvaTeam.Analytics.AnalyticParameter");
  engine::Register<BoolAnalyticParameter>("NelvaTeam.Analytics.BoolAnalyticParameter");
  engine::Register<FloatAnalyticParameter>("NelvaTeam.Analytics.FloatAnalyticParameter");
  engine::Register<IntAnalyticParameter>("NelvaTeam.Analytics.IntAnalyticParameter");
  engine::Register<StringAnalyticParameter>("NelvaTeam.Analytics.StringAnalyticParameter");
  engine::Register<DataAsset>("NelvaTeam.Analytics.DataAsset");
  engine::Register<FillParameter>("NelvaTeam.Analytics.FillParameter");
  engine::Register<DuplicateEventChecker>("NelvaTeam.Analytics.DuplicateEventChecker");
  engine::Register<AnalyticManager>("NelvaTeam.Analytics.AnalyticManager");
  // An event class goes through RegisterEventFamily instead of the plain Register used for the
  // other types here.
  RegisterEventFamily<SendAnalyticDataAssetGameEvent>("NelvaTeam.Analytics.GameEvents.SendAnalyticDataAssetGameEvent");

  engine::Register<NVDataAsset>("NelvaTravel.Analytics.NVDataAsset");
  engine::Register<NVAnalyticsUtils>("NelvaTravel.Analytics.NVAnalyticsUtils");
  engine::Register<NVAnalyticsManager>("NelvaTravel.Analytics.NVAnalyticsManager");
  // This name has no prefix, so it must be looked up exactly as written.
  engine::Register<AnalyticsManagerWrapper>("AnalyticsManagerWrapper");
  engine::Register<NVNavigationFiller>("NelvaTravel.Analytics.NVNavigationFiller");
  engine::Register<NVOnBoardingStepFiller>("NelvaTravel.Analytics.NVOnBoardingStepFiller");
  engine::Register<NVContentUnlockFiller>("NelvaTravel.Analytics.NVContentUnlockFiller");
  engine::Register<NVObjectiveCompletedFiller>("NelvaTravel.Analytics.NVObjectiveCompletedFiller");
  engine::Register<NVDressUpUpdatedFiller>("NelvaTravel.Analytics.NVDressUpUpdatedFiller");
  engine::Register<NVPictureTakenFiller>("NelvaTravel.Analytics.NVPictureTakenFiller");
  engine::Register<NVAnalyticsFTUEConfig>("NelvaTravel.Analytics.NVAnalyticsFTUEConfig");
  // A nested class is registered separately from its outer class, and its name joins the two with
  // a dot where C++ writes a double colon.
  engine::Register<NVAnalyticsFTUEConfig::AnalyticFTUEStep>("NelvaTravel.Analytics.NVAnalyticsFTUEConfig.AnalyticFTUEStep");
  engine::Register<NVAnalyticsEventsBroadcaster>("NelvaTravel.Analytics.NVAnalyticsEventsBroadcaster");
}

}  // namespace nelva
