/*
 * Supplies, as JSON text, the assets and the scene that an analytics test loads, joined to each
 * other only by name. In the scene, the broadcaster refers to the game's events on one side and to
 * the fillers on the other. Each filler refers to its data asset, to that asset's parameters and
 * to the SendAnalytics event, and the manager in the scene refers to that same event, which closes
 * the path from a game event to a record. The assets have to be loaded along with the scene, and a
 * name changed in one string has to be changed wherever another string uses it.
 */
#pragma once
// The analytics set-up of the game, small: the six events with their parameters and fillers, the send event,
// the manager with its checker, its start-up item, and the broadcaster on the game's events.

#include <string>

// Builds the asset list around versionType, which lands unescaped between two quotes as
// currentVersionType, so it must be plain text without quotes or backslashes; the default gives
// "currentVersionType": "DEBUG". Three kinds of name meet in each filler: in "location_from":
// "NavFrom" the key is the filler's field, the value is the asset's $name, and that asset carries
// its own id, location_from. Asset names differ throughout, while ids may repeat between events:
// NavTime and StepTime both have the id time_spent. Some steps are there for edge cases: BadId has
// the id "twelve" where PickChild has "12", and Intro has no leading number and is in no
// FtueCategories entry.
inline std::string AnalyticsAssets(const std::string& versionType = "DEBUG") {
  return R"([
  {"$type": "AppConfigVersionsAsset", "$name": "Versions", "currentVersionType": ")" +
         versionType + R"(", "versions": []},
  {"$type": "NVAnalyticsUtils", "$name": "Account", "appConfig": "Versions"},
  {"$type": "SendAnalyticDataAssetGameEvent", "$name": "SendAnalytics"},
  {"$type": "GameStateGameEvent", "$names": ["StateStarted", "StateFinished"]},
  {"$type": "GameState", "$names": ["Menu", "Hud", "Camp"]},
  {"$type": "FtueStepGameEvent", "$names": ["StepStarted", "StepFinished"]},
  {"$type": "FtueStep", "$names": ["2.Intro", "3.Globe", "Intro"]},
  {"$type": "NVFTUEStepCategory", "$names": ["Journey", "Dressing"]},
  {"$type": "NVFTUESmallStep", "$name": "PickChild", "id": "12", "stepName": "Pick", "category": "Dressing"},
  {"$type": "NVFTUESmallStep", "$name": "BadId", "id": "twelve", "stepName": "Bad", "category": "Dressing"},
  {"$type": "FTUESmallStepAnalyticGameEvent", "$names": ["SmallStarted", "SmallFinished"]},
  {"$type": "NVAnalyticsFTUEConfig", "$name": "FtueCategories",
   "steps": [{"_category": "Journey", "steps": ["2.Intro", "3.Globe"]}]},
  {"$type": "GameItemEvtGameEvent", "$names": ["ClothUnlocked", "ItemUnlocked", "OutfitUnlocked"]},
  {"$type": "HotspotGameItemGameEvent", "$name": "Captured"},
  {"$type": "EnvironmentGameItemGameEvent", "$name": "EnvironmentChosen"},
  {"$type": "DressableEntityGameEvent", "$name": "DressingFinished"},
  {"$type": "GameEvent", "$name": "CameraButton"},
  {"$type": "BoolGameEvent", "$name": "DayNightChanged"},
  {"$type": "WindowIDAsset", "$name": "PhotoPopup"},

  {"$type": "StringAnalyticParameter", "$name": "NavFrom", "id": "location_from"},
  {"$type": "StringAnalyticParameter", "$name": "NavTo", "id": "location_to"},
  {"$type": "StringAnalyticParameter", "$name": "NavDetail", "id": "detail"},
  {"$type": "FloatAnalyticParameter", "$name": "NavTime", "id": "time_spent"},
  {"$type": "NVDataAsset", "$name": "NavigationEvent", "id": "navigation",
   "parameters": ["NavFrom", "NavTo", "NavDetail", "NavTime"]},
  {"$type": "NVNavigationFiller", "$name": "NavigationFiller", "_sendAnalyticDataEvt": "SendAnalytics",
   "evt": "NavigationEvent", "location_from": "NavFrom", "location_to": "NavTo", "detail": "NavDetail",
   "time_spent": "NavTime"},

  {"$type": "StringAnalyticParameter", "$name": "StepCategory", "id": "onboarding_category"},
  {"$type": "IntAnalyticParameter", "$name": "StepId", "id": "step_id"},
  {"$type": "StringAnalyticParameter", "$name": "StepName", "id": "step_name"},
  {"$type": "FloatAnalyticParameter", "$name": "StepTime", "id": "time_spent"},
  {"$type": "NVDataAsset", "$name": "OnboardingEvent", "id": "onboarding_step",
   "parameters": ["StepCategory", "StepId", "StepName", "StepTime"]},
  {"$type": "NVOnBoardingStepFiller", "$name": "OnboardingFiller", "_sendAnalyticDataEvt": "SendAnalytics",
   "evt": "OnboardingEvent", "onBoardingCategory": "StepCategory", "step_id": "StepId", "step_name": "StepName",
   "time_spent": "StepTime"},

  {"$type": "StringAnalyticParameter", "$name": "UnlockDestination", "id": "destination_name"},
  {"$type": "StringAnalyticParameter", "$name": "UnlockType", "id": "content_type"},
  {"$type": "StringAnalyticParameter", "$name": "UnlockId", "id": "content_id"},
  {"$type": "NVDataAsset", "$name": "UnlockEvent", "id": "content_unlock",
   "parameters": ["UnlockDestination", "UnlockType", "UnlockId"]},
  {"$type": "NVContentUnlockFiller", "$name": "UnlockFiller", "_sendAnalyticDataEvt": "SendAnalytics",
   "evt": "UnlockEvent", "destination_name": "UnlockDestination", "content_type": "UnlockType",
   "content_id": "UnlockId"},

  {"$type": "StringAnalyticParameter", "$name": "ObjectiveType", "id": "objective_type"},
  {"$type": "StringAnalyticParameter", "$name": "ObjectiveId", "id": "content_id"},
  {"$type": "NVDataAsset", "$name": "ObjectiveEvent", "id": "objective_completed",
   "parameters": ["ObjectiveType", "ObjectiveId"]},
  {"$type": "NVObjectiveCompletedFiller", "$name": "ObjectiveFiller", "_sendAnalyticDataEvt": "SendAnalytics",
   "evt": "ObjectiveEvent", "objective_type": "ObjectiveType", "content_id": "ObjectiveId"},

  {"$type": "StringAnalyticParameter", "$name": "OldOutfit", "id": "old_outfit"},
  {"$type": "StringAnalyticParameter", "$name": "NewOutfit", "id": "new_outfit"},
  {"$type": "NVDataAsset", "$name": "DressUpEvent", "id": "dress_up_updated", "parameters": ["OldOutfit", "NewOutfit"]},
  {"$type": "NVDressUpUpdatedFiller", "$name": "DressUpFiller", "_sendAnalyticDataEvt": "SendAnalytics",
   "evt": "DressUpEvent", "old_outfit": "OldOutfit", "new_outfit": "NewOutfit"},

  {"$type": "StringAnalyticParameter", "$name": "PictureLocation", "id": "location"},
  {"$type": "StringAnalyticParameter", "$name": "PictureDestination", "id": "destination_name"},
  {"$type": "IntAnalyticParameter", "$name": "PictureNight", "id": "night_mode"},
  {"$type": "NVDataAsset", "$name": "PictureEvent", "id": "picture_taken",
   "parameters": ["PictureLocation", "PictureDestination", "PictureNight"]},
  {"$type": "NVPictureTakenFiller", "$name": "PictureFiller", "_sendAnalyticDataEvt": "SendAnalytics",
   "evt": "PictureEvent", "location": "PictureLocation", "destination_name": "PictureDestination",
   "night_mode": "PictureNight"}
])";
}

/// A destination, a hotspot in it and an item, for the unlock records.
inline const char* kAnalyticsItems = R"([
  {"$type": "EnvironmentGameItem", "$name": "Savanna", "id": "savanna"},
  {"$type": "HotSpotGameItem", "$name": "Lion", "id": "lion", "_environmentGameItem": "Savanna"},
  {"$type": "ItemGameItem", "$name": "item_hat", "id": "hat"}
])";

// Puts the whole set-up on one object, Analytics. Its own name therefore serves as the reference
// between components: evtChecker names the object to reach the DuplicateEventChecker on it, and
// the wrapper's manager names it to reach the NVAnalyticsManager. Renaming the object means
// changing both. The other references point at assets from AnalyticsAssets: events are wrapped as
// {"_Event": name}, while fillers, the step configuration and the account are named directly.
// SendAnalytics is given to the manager here and to each filler there, and the two must stay the
// same event for a filled record to reach the manager.
inline const char* kAnalyticsScene = R"({"objects": [
  {"name": "Analytics", "components": [
    {"$type": "DuplicateEventChecker"},
    {"$type": "NVAnalyticsManager", "_sendAnalyticDataEvt": {"_Event": "SendAnalytics"}, "evtChecker": "Analytics",
     "utils": "Account"},
    {"$type": "AnalyticsManagerWrapper", "manager": "Analytics"},
    {"$type": "NVAnalyticsEventsBroadcaster",
     "onGameStateStarted": {"_Event": "StateStarted"}, "onGameStateFinished": {"_Event": "StateFinished"},
     "onFTUEStepStarted": {"_Event": "StepStarted"}, "onFTUEStepFinished": {"_Event": "StepFinished"},
     "onClothUnlocked": {"_Event": "ClothUnlocked"}, "onItemUnlocked": {"_Event": "ItemUnlocked"},
     "onCollectibleCaptured": {"_Event": "Captured"}, "OnEnvironmentChosen": {"_Event": "EnvironmentChosen"},
     "onOutfitUnlocked": {"_Event": "OutfitUnlocked"}, "onFinishDressing": {"_Event": "DressingFinished"},
     "onPressedCameraButton": {"_Event": "CameraButton"}, "OnDayNightChanged": {"_Event": "DayNightChanged"},
     "OnFTUESmallStepStarted": {"_Event": "SmallStarted"}, "OnFTUESmallStepFinished": {"_Event": "SmallFinished"},
     "_navigationFiller": "NavigationFiller", "_onBoardingStepFiller": "OnboardingFiller",
     "_ftueConfig": "FtueCategories", "_contentUnlockFiller": "UnlockFiller",
     "_objectiveCompletedFiller": "ObjectiveFiller", "_dressUpUpdatedFiller": "DressUpFiller",
     "_pictureTakenFiller": "PictureFiller"}
  ]}
]})";
