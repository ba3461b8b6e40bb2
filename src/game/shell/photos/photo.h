#pragma once
// One cell of the album: a thumbnail of a photo and its file name. Its control asks for the photo full size.

#include <string>

#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "game/foundation/events/custom_game_events.h"

namespace nelva {

class Photo : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Photo>& type);

  /// Shows the whole of `picture` (a sprite made for it) and takes the photo's file name.
  void Init(engine::Ref<engine::Texture> picture, std::string id);
  void ShowPopup();
  const std::string& Id() const { return m_Id; }

  engine::Ref<StringGameEvent> showPhotoPopUp;
  engine::Ref<engine::ui::Image> m_Image;
  engine::Ref<engine::ui::AspectRatioFitter> fitter;
  std::string m_Id;

 protected:
  void OnDestroyed() override;

 private:
  engine::Ref<engine::ui::Sprite> made_;  ///< the sprite made for the thumbnail; the authored one is left alone
};

/// A sprite made at run time that shows the whole of `texture`, and the removal of such a sprite and its texture.
engine::Ref<engine::ui::Sprite> WholeSprite(engine::Ref<engine::Texture> texture);
void DestroySpriteAndTexture(engine::Ref<engine::ui::Sprite> sprite);

}  // namespace nelva
