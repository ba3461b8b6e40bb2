#pragma once
// The sibling apps the game promotes, and those of them not installed yet (the available promotions, built at
// run time by the cross-promotion handler).

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/events/event_family.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class CrossPromotionApp : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<CrossPromotionApp>& type);

  const std::string& BundleId() const { return bundleId; }
  const std::string& UrlScheme() const { return urlScheme; }
  const std::string& IOSStoreUrl() const { return iOSStoreUrl; }
  const std::string& GoogleStoreUrl() const { return googleStoreUrl; }
  const std::string& AmazonStoreUrl() const { return amazonStoreUrl; }
  bool CreateUrlScheme() const { return createUrlScheme; }

  std::string bundleId;  ///< what the installed-app query asks for
  std::string urlScheme;
  std::string iOSStoreUrl, googleStoreUrl, amazonStoreUrl;
  bool createUrlScheme = false;  ///< never promoted: always shown as obtained
};

class CrossPromotionConfig : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<CrossPromotionConfig>& type);

  void OnEnabled() override { AvailableCrossPromotions.clear(); }
  const std::vector<engine::Ref<CrossPromotionApp>>& CrossPromoApps() const { return crossPromoApps; }
  bool IsAvailable(const engine::Ref<CrossPromotionApp>& app) const;

  std::vector<engine::Ref<CrossPromotionApp>> crossPromoApps;
  std::vector<engine::Ref<CrossPromotionApp>> AvailableCrossPromotions;
};

class CrossPromotionAppInstaledGameEvent
    : public GameEventOf<CrossPromotionAppInstaledGameEvent, engine::Ref<CrossPromotionApp>> {
 public:
  static constexpr std::array kLabels{"cpa"};
};
NELVA_EVENT_COMPANIONS(CrossPromotionAppInstaledGameEvent)

/// The app-installed popup's preference key (1 once shown) and window.
class NVCrossPromotionUtilities : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<NVCrossPromotionUtilities>& type);

  const std::string& PrefKeyPopUpZuvo() const { return prefKeyPopUpZUVO; }
  engine::Ref<trelvix::window_manager::WindowIDAsset> ZuvoInstalledPopUp() const { return zuvoInstalledPopUp; }

  std::string prefKeyPopUpZUVO;
  engine::Ref<trelvix::window_manager::WindowIDAsset> zuvoInstalledPopUp;
};

/// Whether the phone has the app; false on a phone that cannot tell.
bool IsAppInstalled(const CrossPromotionApp& app);

}  // namespace nelva
