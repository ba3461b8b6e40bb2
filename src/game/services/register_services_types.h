#pragma once
// The types of the game's services: analytics, video adverts and cross-promotion.

namespace nelva {

void RegisterServicesTypes();
void RegisterAnalyticsTypes();
void RegisterAdsTypes();
void RegisterCrossPromotionTypes();

}  // namespace nelva
