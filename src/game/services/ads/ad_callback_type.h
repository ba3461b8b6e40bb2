#pragma once
// What an advert provider reports to the advert manager (AdsManager.AdCallbackType in content and logs).

namespace nelva {

enum class AdCallbackType {
  None = 0,
  AdLoaded = 1,
  AdEmpty = 2,
  AdFailedToLoad = 3,
  AdShown = 4,
  AdFailedToShow = 5,
  AdClicked = 6,
  AdEnded = 7,
  AdClosed = 8,
  AdAlreadyLoaded = 9
};

}  // namespace nelva
