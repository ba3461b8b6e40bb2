/*
 * Makes the device services for one run and connects them to an engine. The constructor builds the
 * services from the options, with several of them sharing the data folder, and Attach then
 * registers them by interface and adds the work to be done each frame. The engine receives raw
 * pointers and the Phone keeps ownership.
 */
#include "desktop/phone.h"

#include <chrono>

#include "desktop/buffered_analytics_client.h"
#include "desktop/curl_http.h"
#include "desktop/data_folder.h"
#include "desktop/desktop_device_info.h"
#include "desktop/desktop_haptics.h"
#include "desktop/device_language.h"
#include "desktop/icu_unicode.h"
#include "desktop/json_preferences.h"
#include "desktop/json_string_tables.h"
#include "desktop/openal_sound_engine.h"
#include "desktop/phone_system.h"
#include "desktop/photo_folder.h"
#include "desktop/pictures_gallery.h"
#include "desktop/placard_video_ads.h"
#include "desktop/simulated_app_list.h"
#include "desktop/simulated_store.h"
#include "desktop/simulated_tracking.h"
#include "desktop/system_browser.h"
#include "desktop/wheel_fingers.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace desktop {

// Members are initialised in the order phone.h declares them, so dataFolder_ and files_ are ready
// for the services built from them. The same order, reversed, destroys store_ before links_ and
// apps_, and analytics_ before http_ and files_. Tracking takes only the low 32 bits of the seed:
// 4294967297 becomes 1.
Phone::Phone(const Options& options)
    : headless_(options.headless),
      dataFolder_(options.dataFolder.empty() ? DefaultDataFolderPath() : options.dataFolder),
      files_(std::make_unique<desktop::DataFolder>(dataFolder_)),
      preferences_(std::make_unique<JsonPreferences>(*files_)),
      http_(std::make_unique<CurlHttp>()),
      localisation_(std::make_unique<JsonStringTables>(options.contentFolder + "/strings",
                                                       DeviceLanguageFromEnvironment(options.language))),
      unicode_(std::make_unique<IcuUnicode>()),
      tracking_(std::make_unique<SimulatedTracking>(static_cast<std::uint32_t>(options.seed))),
      sound_(std::make_unique<OpenAlSoundEngine>()),
      haptics_(std::make_unique<DesktopHaptics>()),
      wheelFingers_(std::make_unique<WheelFingers>()),
      system_(std::make_unique<PhoneSystem>(*files_)),
      photos_(std::make_unique<PhotoFolder>(dataFolder_)),
      // A data folder given on the command line holds the gallery too, so that a run leaves the user's alone.
      gallery_(std::make_unique<PicturesGallery>(options.dataFolder.empty() ? DefaultGalleryPath() : dataFolder_ + "/Pictures")),
      links_(std::make_unique<SystemBrowser>(options.headless)),
      deviceInfo_(std::make_unique<DesktopDeviceInfo>()) {
  // Analytics is made in the body because its facts come from deviceInfo_, which is declared after
  // analytics_ and so does not exist yet when that member's turn comes.
  AnalyticsDeviceFacts facts;
  facts.model = deviceInfo_->Model();
  facts.appVersion = NELVA_VERSION;
  facts.locale = DeviceLanguageFromEnvironment(options.language);
  videoAds_ = std::make_unique<PlacardVideoAds>();
  apps_ = std::make_unique<SimulatedAppList>(dataFolder_);
  // Needs links_ and apps_ to exist already, so apps_ is made on the line before.
  store_ = std::make_unique<SimulatedStore>(*links_, *apps_);
  analytics_ = std::make_unique<BufferedAnalyticsClient>(*files_, *http_, AnalyticsSettings::FromEnvironment(), facts);
}

// Defined here, where the service types are complete; phone.h only forward-declares them, and
// unique_ptr cannot delete an incomplete type.
Phone::~Phone() = default;

device::Files& Phone::Files() { return *files_; }

void Phone::Attach(engine::Engine& engine) {
  engine.SetService<device::Files>(files_.get());
  engine.SetService<device::Preferences>(preferences_.get());
  engine.SetService<device::Http>(http_.get());
  engine.SetService<device::Localisation>(localisation_.get());
  engine.SetService<device::Unicode>(unicode_.get());
  // The lambdas capture plain pointers to the services, not the Phone itself, so those services
  // must live as long as the pollers can run.
  device::Http* http = http_.get();
  engine.AddPoller([http] { http->Poll(); });
  engine.SetService<device::AnalyticsClient>(analytics_.get());
  BufferedAnalyticsClient* analytics = analytics_.get();
  // A headless run steps a fixed time a frame as fast as it can: each frame waits for the upload in flight, as it
  // waits for the gallery's saves, so that a script's frames do not follow the service's speed.
  engine.AddPoller([analytics, headless = headless_] {
    if (headless) {
      analytics->FinishUpload(std::chrono::seconds(10));
    } else {
      analytics->Poll();
    }
  });
  videoAds_->Attach(engine);
  engine.SetService<device::VideoAds>(videoAds_.get());
  engine.SetService<device::InstalledApps>(apps_.get());
  tracking_->Attach(engine);
  sound_->Attach(engine);
  engine.SetService<device::SoundEngine>(sound_.get());
  engine.SetService<device::Haptics>(haptics_.get());
  // One object serves both interfaces, so a permission switched on the settings page is the one
  // the game sees when it next asks.
  engine.SetService<device::Permissions>(system_.get());
  engine.SetService<device::HostActivity>(system_.get());
  engine.SetService<device::PhotoFiles>(photos_.get());
  engine.SetService<device::Gallery>(gallery_.get());
  gallery_->Attach(engine, headless_);
  // Store pages open in the simulated phone's own store; every other link goes to the system.
  store_->Attach(engine);
  // The store is what the game gets as SystemLinks; links_ is never registered itself and is
  // reached through the store.
  engine.SetService<device::SystemLinks>(store_.get());
  engine.SetService<device::DeviceInfo>(deviceInfo_.get());
  WheelFingers* wheel = wheelFingers_.get();
  // The screen size is read again on each poll, so the middle follows a resized window. Casting
  // before halving keeps the half: a width of 541 gives 270.5. The touches and the recognisers get
  // the same `now`, so both work from one time.
  engine.AddPoller([wheel, &engine] {
    const engine::Screen& screen = engine::Screen::Of(engine);
    const engine::Vector2 middle{static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2};
    const double now = engine.time.realtimeSinceStartup;
    engine.State<engine::GestureSet>().Update(wheel->Touches(engine.input, middle, now), now);
  });
}

void Phone::ShowCameraPicture(engine::Renderer& renderer) { tracking_->ShowCameraPicture(renderer); }

}  // namespace desktop
