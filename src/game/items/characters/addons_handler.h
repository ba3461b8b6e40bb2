#pragma once
// The character plug-in that attaches addons to bones, at most one object per pivot. An addon's template is
// loaded by name and, a frame or more later, instantiated under the first bone authored for its pivot; an addon
// whose template cannot be loaded leaves the pivot empty and calls nothing back. An addon that is attached again
// answers with the object it already has. An object pushed off its pivot by another addon is destroyed, and its
// addon is forgotten with it, so that it can be attached again later. Objects live under their bones until they
// are replaced or removed.

#include <map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/addon_game_item.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class AddonsHandler : public UnitPlugin {
 public:
  using Completed = engine::Callback<engine::Ref<engine::SceneObject>>;

  /// One attachment point of the character.
  class AddonData {
   public:
    static void Describe(engine::TypeBuilder<AddonData>& type);
    engine::Ref<AddonPivotAsset> asset;
    engine::Ref<engine::SceneObject> bone;
  };

  static void Describe(engine::TypeBuilder<AddonsHandler>& type);

  /// `completedAddon` may be empty; it is called with the attached object.
  void AddAddon(engine::Ref<AddonGameItem> addon, Completed completedAddon = {});
  void RemoveAddon(engine::Ref<AddonGameItem> addon);
  /// The object attached for the addon; null when it has none.
  engine::Ref<engine::SceneObject> AddonObject(engine::Ref<AddonGameItem> addon) const;
  /// The object at the pivot; null when the pivot is free.
  engine::Ref<engine::SceneObject> AtPivot(engine::Ref<AddonPivotAsset> pivot) const;

  void OnSetData() override {}

  /// Assets and objects by object id, which stays fixed while they live.
  struct IdOrder {
    template <class T>
    bool operator()(const engine::Ref<T>& a, const engine::Ref<T>& b) const {
      return a.Id().index != b.Id().index ? a.Id().index < b.Id().index : a.Id().generation < b.Id().generation;
    }
  };

  std::vector<AddonData> _addonDatas;  ///< authored
  std::map<engine::Ref<AddonPivotAsset>, engine::Ref<engine::SceneObject>, IdOrder> _addonByPivot;
  std::vector<engine::Ref<engine::SceneObject>> _addonsIntances;  ///< every object attached so far
  std::map<engine::Ref<AddonGameItem>, engine::Ref<engine::SceneObject>, IdOrder> _addonInstanceByGameItem;

 private:
  static engine::Routine AddAddonRoutine(engine::Ref<AddonsHandler> self, engine::Ref<AddonGameItem> addon,
                                         engine::Ref<engine::SceneObject> bone, Completed completedAddon);
  void Attach(AddonGameItem& addon, engine::SceneObject& bone, engine::Object* loaded, const Completed& completedAddon);
  /// Forgets every addon recorded with `object`.
  void ForgetAddonsOf(engine::Ref<engine::SceneObject> object);
};

}  // namespace nelva
