#pragma once
// The view of one game item: its name, icon and thumbnail on screen, and the way to its information popup. A card
// of a career, a hotspot, a destination or an item derives from it with T its item kind. Whoever builds the view
// calls `Init` with the item (which may be null: the view then aborts and loads nothing) and the parent that the
// view's popups go under.
//
// Pictures come through the item's sprite references (`IGraphicIcon`, `IGraphicThumbnail`): a load answers at once
// when the sprite is already loaded, else in a later frame, and the view releases whatever it loaded when it is
// destroyed. Every referenced component (the text, the two images, the availability service) may be unset; a
// missing one is skipped. `Popup` is null in this base; a view that has a popup overrides it.

#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/travel/graphic_interfaces.h"

namespace nelva {

template <class T>
class UI_Popup_GameItemInfo;

template <class T>
class UI_GameItem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_GameItem>& type) {
    type.template Base<engine::Component>()
        .Field("m_name", &UI_GameItem::m_name)
        .Field("m_Icon", &UI_GameItem::m_Icon)
        .Field("m_thumbnail", &UI_GameItem::m_thumbnail)
        .Field("_gameItemAvailabilityAsset", &UI_GameItem::_gameItemAvailabilityAsset)
        .Field("gameItem", &UI_GameItem::gameItem)
        .Field("parentPopUp", &UI_GameItem::parentPopUp)
        .Method("ShowPopUp", &UI_GameItem::ShowPopUp);
  }

  /// Shows `item`: stores it, then fills the parts that are set and remembers `parent`.
  void Init(engine::Ref<T> item, engine::Ref<engine::SceneObject> parent) {
    SetItem(item);
    if (!CurrentItem()) {
      OnInitializationAborted();
      return;
    }
    if (m_name) SetText();
    if (m_Icon) SetIcon();
    if (m_thumbnail) SetThumbnail();
    parentPopUp = parent;
    OnInitializationFinished();
  }

  engine::Ref<T> CurrentItem() const { return gameItem; }

  // Virtual operations, in slot order.
  /// The service and the item are set and the item is available.
  virtual bool GameItemAvailable() const {
    const GameItemAvailabilityAsset* service = _gameItemAvailabilityAsset.Get();
    return service && gameItem && service->IsAvailable(engine::Ref<GameItem>(gameItem));
  }
  virtual engine::Ref<UI_Popup_GameItemInfo<T>> Popup() const { return nullptr; }
  /// Puts the referenced sprite on `image` once it arrives, and shows the image's object exactly when one did: an
  /// unset reference, a failed load or an asset that is no sprite hide it. Nothing happens without an image.
  virtual void LoadReferencedSprite(const engine::AssetReference& reference, engine::Ref<engine::ui::Image> image) {
    if (!image) return;
    engine::AssetReference wanted = reference;
    if (!wanted.RuntimeKeyIsValid()) {
      ShowSprite(image, nullptr);
      return;
    }
    if (engine::Object* loaded = wanted.Asset()) {
      ShowSprite(image, dynamic_cast<engine::ui::Sprite*>(loaded));
      return;
    }
    loads_.push_back(wanted);
    // The view or the image may be gone by the time the answer comes; both are held as references.
    const engine::Ref<UI_GameItem> self(this);
    wanted.LoadAssetAsync([self, image](engine::AsyncOperationStatus status, engine::Object* asset) {
      if (!self) return;
      auto* sprite = status == engine::AsyncOperationStatus::Failed ? nullptr : dynamic_cast<engine::ui::Sprite*>(asset);
      ShowSprite(image, sprite);
    });
  }
  /// Stores the item. The base of every other step: a subclass that overrides it must still store it.
  virtual void SetItem(engine::Ref<T> item) { gameItem = item; }
  virtual void SetText() {}
  /// Loads the item's icon into `m_Icon`, when the item has one.
  virtual void SetIcon() {
    if (const auto* graphic = dynamic_cast<const IGraphicIcon*>(gameItem.Get())) LoadReferencedSprite(graphic->Icon(), m_Icon);
  }
  /// Loads the item's thumbnail into `m_thumbnail`, when the item has one.
  virtual void SetThumbnail() {
    if (const auto* graphic = dynamic_cast<const IGraphicThumbnail*>(gameItem.Get())) {
      LoadReferencedSprite(graphic->Thumbnail(), m_thumbnail);
    }
  }
  virtual void OnInitializationAborted() {}
  virtual void OnInitializationFinished() {}
  virtual void ShowPopUp() {}

  engine::Ref<NVLocalizedText> m_name;
  engine::Ref<engine::ui::Image> m_Icon;
  engine::Ref<engine::ui::Image> m_thumbnail;
  engine::Ref<GameItemAvailabilityAsset> _gameItemAvailabilityAsset;
  engine::Ref<T> gameItem;
  engine::Ref<engine::SceneObject> parentPopUp;  ///< the parent handed to `Init`; may be null

 protected:
  void OnDestroyed() override {
    for (engine::AssetReference& load : loads_) load.ReleaseAsset();
    loads_.clear();
  }

 private:
  static void ShowSprite(const engine::Ref<engine::ui::Image>& image, engine::ui::Sprite* sprite) {
    engine::ui::Image* shown = image.Get();
    if (!shown) return;
    shown->sprite = sprite;
    shown->Owner().SetActive(sprite != nullptr);
  }

  std::vector<engine::AssetReference> loads_;  ///< every load this view started, released when it goes
};

}  // namespace nelva
