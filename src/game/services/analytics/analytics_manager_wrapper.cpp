/*
 * Init gives the manager a callback to FinishInit, so the item finishes when the manager calls
 * back; OnFinish is raised only if it has a listener.
 */
#include "game/services/analytics/analytics_manager_wrapper.h"

#include "engine/content/describe.h"
#include "game/services/analytics/nv_analytics_manager.h"

namespace nelva {

void AnalyticsManagerWrapper::Describe(engine::TypeBuilder<AnalyticsManagerWrapper>& type) {
  type.Base<InitWrapperItemBase>().Field("manager", &AnalyticsManagerWrapper::manager);
}

void AnalyticsManagerWrapper::Init() { manager->Init({this, &AnalyticsManagerWrapper::FinishInit}); }

void AnalyticsManagerWrapper::FinishInit() {
  if (!OnFinish.Empty()) OnFinish(this);
}

}  // namespace nelva
