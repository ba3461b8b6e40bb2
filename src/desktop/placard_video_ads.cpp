/*
 * Plays the part of a video advert network by showing a placard built from a content template.
 * Load marks a placement as ready, Play uses that up and puts the placard on screen, and its
 * buttons lead back to Report and Close. Results go out through Report, which posts them to the
 * engine, so no callback runs inside the call that caused it. An environment variable selects
 * which failure, if any, is acted out.
 */
#include "desktop/placard_video_ads.h"

#include <cstdlib>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace desktop {
namespace {

using device::VideoAdOutcome;

constexpr const char* kPlacardTemplate = "services/video_ad_placard";

}  // namespace

/// Put on the placard while it shows: its buttons' presses come back to the stand-in.
class VideoAdPlacard : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VideoAdPlacard>& type) { type.Base<engine::Component>(); }

  // A click is only reported; the placard stays up until Close.
  void LearnMore() { ads->Report(placement, VideoAdOutcome::Clicked); }
  void Close() { ads->Close(placement); }

  PlacardVideoAds* ads = nullptr;
  int placement = 0;
};

PlacardVideoAds::PlacardVideoAds() {
  const char* fill = std::getenv("NELVA_VIDEO_AD_FILL");
  // "empty" and "fail-load" take effect in Load, "fail-show" in Play; any other value lets adverts
  // load and show.
  fill_ = fill ? fill : "fill";
}

void PlacardVideoAds::Initialize(bool) { initialized_ = true; }

void PlacardVideoAds::Report(int placement, VideoAdOutcome outcome) {
  // With no engine there is nothing to post to, so the outcome is dropped.
  if (!engine_) return;
  // Outcomes arrive as the network's would: in a later frame.
  engine_->Post([this, placement, outcome] {
    // The callback is looked up when the posted task runs, so one set in the meantime still
    // receives the outcome.
    if (callback_) callback_(placement, outcome);
  });
}

void PlacardVideoAds::Load(int placement) {
  if (!initialized_) {
    Report(placement, VideoAdOutcome::FailedToLoad);
  } else if (loaded_[placement]) {
    Report(placement, VideoAdOutcome::AlreadyLoaded);
  } else if (fill_ == "empty") {
    Report(placement, VideoAdOutcome::Empty);
  } else if (fill_ == "fail-load") {
    Report(placement, VideoAdOutcome::FailedToLoad);
  } else {
    loaded_[placement] = true;
    Report(placement, VideoAdOutcome::Loaded);
  }
}

bool PlacardVideoAds::IsAvailable(int placement) const {
  // Uses find because indexing would insert an entry, which a const method cannot do.
  auto found = loaded_.find(placement);
  return found != loaded_.end() && found->second;
}

void PlacardVideoAds::Play(int placement) {
  const bool ready = IsAvailable(placement);
  // The load is spent even if showing fails: under "fail-show", a second Play needs a new Load
  // first.
  loaded_[placement] = false;
  const engine::Template* placard = engine_ ? engine_->assets.FindTemplate(kPlacardTemplate) : nullptr;
  // Only one placard shows at a time; a Play during another reports FailedToShow and leaves the
  // first one up.
  if (!ready || fill_ == "fail-show" || !placard || placard_) {
    if (ready && !placard) engine::Log::Warning("video adverts: the content has no {} template", kPlacardTemplate);
    Report(placement, VideoAdOutcome::FailedToShow);
    return;
  }
  engine::SceneObject* shown = engine_->Instantiate(*placard);
  // Keeps the placard on screen when the game loads another scene.
  engine_->DontDestroyOnLoad(shown);
  auto* view = shown->AddComponent<VideoAdPlacard>();
  view->ads = this;
  view->placement = placement;
  if (auto* button = shown->Find("LearnMore") ? shown->Find("LearnMore")->GetComponent<engine::ui::Button>() : nullptr) {
    button->clicked.Add({view, &VideoAdPlacard::LearnMore});
  }
  if (auto* button = shown->Find("Close") ? shown->Find("Close")->GetComponent<engine::ui::Button>() : nullptr) {
    button->clicked.Add({view, &VideoAdPlacard::Close});
  }
  placard_ = shown;
  Report(placement, VideoAdOutcome::Shown);
}

void PlacardVideoAds::Close(int placement) {
  // A second press finds no placard and reports nothing, so each showing ends once.
  if (!placard_) return;
  engine_->Destroy(placard_);
  placard_ = nullptr;
  Report(placement, VideoAdOutcome::Ended);
  Report(placement, VideoAdOutcome::Closed);
}

}  // namespace desktop
