/*
 * Shows a thumbnail through a sprite made at run time and raises the photo's file name when its
 * popup is asked for. The cell owns that sprite and its texture: Init replaces them and
 * OnDestroyed removes them.
 */
#include "game/shell/photos/photo.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/shell/photos/photo_utilities.h"

namespace nelva {

void Photo::Describe(engine::TypeBuilder<Photo>& type) {
  type.Base<engine::Component>()
      .Field("showPhotoPopUp", &Photo::showPhotoPopUp)
      .Field("m_Image", &Photo::m_Image)
      .Field("fitter", &Photo::fitter)
      .Method("ShowPopup", &Photo::ShowPopup);
}

engine::Ref<engine::ui::Sprite> WholeSprite(engine::Ref<engine::Texture> texture) {
  engine::ui::Sprite* sprite =
      engine::Engine::Current().assets.Create<engine::ui::Sprite>(PhotoUtilities::UniqueName("photo sprite"));
  sprite->texture = texture;
  return sprite;
}

void DestroySpriteAndTexture(engine::Ref<engine::ui::Sprite> sprite) {
  engine::ui::Sprite* existing = sprite.Get();
  if (!existing) return;
  engine::ObjectTable& objects = engine::Engine::Current().objects;
  // The texture goes first, because it is reached through the sprite.
  if (engine::Texture* texture = existing->texture.Get()) objects.Remove(texture->Id());
  objects.Remove(existing->Id());
}

void Photo::Init(engine::Ref<engine::Texture> picture, std::string id) {
  // The previous sprite and texture are removed before the new ones are set, so the picture must
  // not be the texture already shown. Without an image the cell takes the id alone.
  if (engine::ui::Image* image = m_Image.Get()) {
    DestroySpriteAndTexture(made_);
    made_ = WholeSprite(picture);
    image->sprite = made_;
  }
  m_Id = std::move(id);
}

void Photo::ShowPopup() {
  if (StringGameEvent* show = showPhotoPopUp.Get()) show->Raise(m_Id);
}

// The thumbnail was made for this cell alone.
void Photo::OnDestroyed() { DestroySpriteAndTexture(made_); }

}  // namespace nelva
