/*
 * Keeps a badge in step with a list of counters. An announcement, or the object being enabled,
 * leads to SetActivation, which adds up the whole list again instead of tracking changes, then
 * writes the number and switches the badge's own object.
 */
#include "game/shell/guide/activate_object_on_notification_set.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void ActivateObjectOnNotificationSet::Describe(engine::TypeBuilder<ActivateObjectOnNotificationSet>& type) {
  type.Base<engine::Component>()
      .Field("OnNotificationSet", &ActivateObjectOnNotificationSet::OnNotificationSet)
      .Field("notifications", &ActivateObjectOnNotificationSet::notifications)
      .Field("number", &ActivateObjectOnNotificationSet::number);
}

void ActivateObjectOnNotificationSet::OnWake() {
  // Bound to creation, not to enabling: SetActivation switches off its own object, and a later
  // announcement must still be able to bring it back.
  OnNotificationSet.AddEventListener({this, &ActivateObjectOnNotificationSet::SetActivation});
}

void ActivateObjectOnNotificationSet::OnDestroyed() {
  OnNotificationSet.RemoveEventListener({this, &ActivateObjectOnNotificationSet::SetActivation});
}

void ActivateObjectOnNotificationSet::OnEnabled() {
  // One listed counter is enough to refresh the badge, since it only has to get past the
  // membership test.
  if (!notifications.empty() && notifications.front()) SetActivation(notifications.front());
}

std::string ActivateObjectOnNotificationSet::BadgeText(int sum) { return sum < 10 ? std::to_string(sum) : "9+"; }

void ActivateObjectOnNotificationSet::SetActivation(engine::Ref<IntAsset> counter) {
  if (!counter || std::find(notifications.begin(), notifications.end(), counter) == notifications.end()) return;
  int sum = 0;
  bool any = false;
  for (const engine::Ref<IntAsset>& listed : notifications) {
    if (!listed) continue;
    sum += listed->CurrentValue;
    // Visibility follows the single counters, not the sum: 0 and 3 show the badge with "3", while
    // 0 and 0 hide it.
    any = any || listed->CurrentValue > 0;
  }
  if (engine::Text* text = number.Get()) text->text = BadgeText(sum);
  Owner().SetActive(any);
}

}  // namespace nelva
