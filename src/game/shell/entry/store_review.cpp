/*
 * Raises the store review event after one particular outfit has been unlocked and the new-career
 * popup has closed. A list update records the match, and the popup's closing acts on it.
 */
#include "game/shell/entry/store_review.h"

namespace nelva {

void CheckUnlockedToCallReview::Describe(engine::TypeBuilder<CheckUnlockedToCallReview>& type) {
  type.Base<engine::Component>()
      .Field("_availabilityListUpdated", &CheckUnlockedToCallReview::_availabilityListUpdated)
      .Field("_onNewCareerClosed", &CheckUnlockedToCallReview::_onNewCareerClosed)
      .Field("showIOSPopupReview", &CheckUnlockedToCallReview::showIOSPopupReview)
      .Field("_outfitsManager", &CheckUnlockedToCallReview::_outfitsManager)
      .Field("_outfitToReact", &CheckUnlockedToCallReview::_outfitToReact);
}

void CheckUnlockedToCallReview::OnWake() {
  _availabilityListUpdated.AddEventListener({this, &CheckUnlockedToCallReview::SetUnlocked});
  _onNewCareerClosed.AddEventListener({this, &CheckUnlockedToCallReview::OnClosePopUp});
}

void CheckUnlockedToCallReview::OnDisabled() {
  _availabilityListUpdated.RemoveEventListener({this, &CheckUnlockedToCallReview::SetUnlocked});
  _onNewCareerClosed.RemoveEventListener({this, &CheckUnlockedToCallReview::OnClosePopUp});
}

void CheckUnlockedToCallReview::SetUnlocked() {
  if (_outfitsManager && _outfitToReact && _outfitsManager->GetLastOutfitUnlocked() == _outfitToReact) {
    // Kept once set, so a later unlock of another outfit does not undo the match.
    _unlockedOutfit = _outfitToReact;
  }
}

void CheckUnlockedToCallReview::OnClosePopUp() {
  // Tested again here so that the match is found even if no list update recorded it earlier.
  SetUnlocked();
  if (!_unlockedOutfit || _unlockedOutfit != _outfitToReact) return;
  if (GameEvent* review = showIOSPopupReview.Get()) review->Raise();
  // Disabling removes both listeners through OnDisabled, so later popup closings do not raise the
  // event again.
  SetEnabled(false);
}

}  // namespace nelva
