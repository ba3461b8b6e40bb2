#pragma once
// A row of widgets read in order, such as the gate's three number words: while the language is written from right
// to left, each child's place is mirrored across the row's middle (its anchors, pivot and offset on x), so that the
// first is read first on the right. The places as authored are noted when the row wakes and put back for a language
// written from left to right; a change of language while the row is enabled moves them at once.

#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/language/language_change_subscription.h"

namespace nelva {

class RightToLeftRow : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RightToLeftRow>& type);

  /// Whether a language code ("ar", "he-IL") names a language written from right to left.
  static bool IsRightToLeft(std::string_view iso);

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Place {
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition;
  };
  void Arrange();

  std::vector<Place> authored_;
  LanguageChangeSubscription languageChanged_;
};

}  // namespace nelva
