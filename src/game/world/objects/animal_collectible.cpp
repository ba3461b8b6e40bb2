/*
 * Ties a collectible's tags and visibility to its hotspot. Waking hands out the hotspot's tags by
 * their position in the list and prepares the badge, the activations and the obstacle. From then
 * on usability decisions arrive through the Usable setter and captures through HandleCaptured. The
 * two meet in `captured_`, which EnableObject consults before it shows the object.
 */
#include "game/world/objects/animal_collectible.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/travel/career_info_view.h"
#include "game/items/travel/hot_spot_game_item.h"

namespace nelva {

void AnimalCollectible::Describe(engine::TypeBuilder<AnimalCollectible>& type) {
  type.Base<TagsComponent>()
      .Field("OnCollectibleCaptured", &AnimalCollectible::OnCollectibleCaptured)
      .Field("hotSpot", &AnimalCollectible::hotSpot)
      .Field("_careerInfo", &AnimalCollectible::_careerInfo)
      .Field("_careerInfoTags", &AnimalCollectible::_careerInfoTags)
      .Field("_gameItemActivation", &AnimalCollectible::_gameItemActivation)
      .Field("navObstacle", &AnimalCollectible::navObstacle)
      .Method("EnableObject", &AnimalCollectible::EnableObject);
}

bool AnimalCollectible::Usable() const { return usable; }

void AnimalCollectible::Usable(bool value) {
  usable = value;
  EnableObject(value);
}

// The one SetActive call in this class that can show the object; the others pass false. Code that
// wants to show it must come through here, or a captured collectible would reappear.
void AnimalCollectible::EnableObject(bool enable) { Owner().SetActive(enable && !captured_); }

void AnimalCollectible::OnWake() {
  HotSpotGameItem* hotspot = hotSpot.Get();
  if (!hotspot) return;
  const TagAssetList tags = hotspot->Tags();
  // With tags [a, b, c, d] this object takes a, b and c, the badge takes c and the obstacle takes
  // d. The loop compares i + 1 with the count because count - 1 would wrap around for an empty
  // list.
  const std::size_t count = tags.size();
  // The object tags: all but the last (the global day/night tag). Each addition decides again.
  for (std::size_t i = 0; i + 1 < count; ++i) AddTag(tags[i]);
  if (_careerInfo) InitCareerInfo(*hotspot);
  for (const engine::Ref<GameItemActivation>& activation : _gameItemActivation) {
    if (GameItemActivation* live = activation.Get()) live->Init(engine::Ref<GameItem>(hotspot));
  }
  if (TagsComponent* obstacle = navObstacle.Get(); obstacle && count >= 1) obstacle->AddTag(tags[count - 1]);
  // The base wakes last, once the tags, badge, activations and obstacle are set up. The early
  // return for a missing hotspot skips it as well.
  TagsComponent::OnWake();
}

void AnimalCollectible::InitCareerInfo(const HotSpotGameItem& hotspot) {
  engine::Component& badgeComponent = *_careerInfo;
  engine::SceneObject& badge = badgeComponent.Owner();
  // The reference names the badge's object, so it may hold another of its components: look for the view there.
  auto* view = dynamic_cast<ICareerInfoView*>(&badgeComponent);
  // If the referenced component is itself the view, the loop ends at once; otherwise the first
  // component of the badge's object that implements the interface wins.
  for (const engine::Ref<engine::Component>& component : badge.Components()) {
    if (view) break;
    view = dynamic_cast<ICareerInfoView*>(component.Get());
  }
  if (view) view->Init(hotspot.OutfitGameItem());

  // An existing tag component in the badge is preferred and keeps its own wiring. One is added
  // only when the search finds none, and then to the badge's first child; a badge without children
  // gets none.
  TagsComponent* tagged = badge.GetComponentInChildren<TagsComponent>();
  if (!tagged && !badge.Children().empty()) {
    if (engine::SceneObject* child = badge.Children().front().Get()) {
      tagged = child->AddComponent<TagsComponent>();
      // A component made here has no authored wiring: it asks this collectible's service and hears its notices,
      // so that the collider tag given below counts. It woke subscribed to no event; subscribe it again.
      const engine::Callback<TagList> reaction{tagged, &TagsComponent::OnTagsChangedReaction};
      tagged->manager = manager;
      // The order matters: the reaction is removed before the event is replaced and added after
      // it, so that it ends up on this collectible's event.
      tagged->OnTagsChanged.RemoveEventListener(reaction);
      tagged->OnTagsChanged._Event = OnTagsChanged._Event;
      tagged->OnTagsChanged.AddEventListener(reaction);
    }
  }
  _careerInfoTags = tagged;
  const TagAssetList tags = hotspot.Tags();
  // The collider tag is the last but one, so a list of fewer than two tags gives the badge
  // nothing.
  if (tagged && tags.size() >= 2) tagged->AddTag(tags[tags.size() - 2]);
}

void AnimalCollectible::OnEnabled() {
  OnCollectibleCaptured.AddEventListener({this, &AnimalCollectible::HandleCaptured});
  TagsComponent::OnEnabled();
}

void AnimalCollectible::OnDisabled() {
  // Disabling the component switches off the object's own active flag too, so the object needs a
  // later SetActive(true), such as the one in EnableObject, to come back.
  Owner().SetActive(false);
  OnCollectibleCaptured.RemoveEventListener({this, &AnimalCollectible::HandleCaptured});
}

void AnimalCollectible::HandleCaptured(engine::Ref<HotSpotGameItem> captured) {
  // Without the null test, a capture event that carries no hotspot would match a collectible that
  // has none.
  if (!captured || captured != hotSpot) return;
  // Set before the activations refresh, so that an EnableObject call reached from there cannot
  // show the object again.
  captured_ = true;
  for (const engine::Ref<GameItemActivation>& activation : _gameItemActivation) {
    if (GameItemActivation* live = activation.Get()) live->Refresh(true);
  }
  Owner().SetActive(false);
}

}  // namespace nelva
