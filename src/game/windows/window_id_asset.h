#pragma once
// The identifier of one window: a data asset without fields, so that two identifiers are equal only when they
// are the same asset. Every request, event and query of the window manager takes one. May be null wherever a
// reference to it is held (no window).

#include <string>

#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"

namespace nelva::trelvix::window_manager {

class WindowIDAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<WindowIDAsset>& type);

  /// The asset name, a blank and the type's full name in parentheses: what logs print and what a view object is
  /// named. Readers that need the bare name cut it at the first blank.
  std::string ToString() const;
};

/// The text form of an identifier, or an empty text for none.
std::string TextOf(const engine::Ref<WindowIDAsset>& windowId);

}  // namespace nelva::trelvix::window_manager
