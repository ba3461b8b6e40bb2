// Photos: their names and files, the camera's mask around a shot, and the album: its cells and empty cells, files it
// cannot read, a second visit while it loads, and the road of a photo to the gallery through the storage permission.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <thread>

#include "desktop/photo_folder.h"
#include "device/gallery.h"
#include "device/permissions.h"
#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "game/foundation/flow/system_events.h"
#include "game/shell/photos/photo.h"
#include "game/shell/photos/photo_manager.h"
#include "game/shell/photos/photo_utilities.h"
#include "game/shell/photos/ui_popup_travel_guide_album_controller.h"
#include "game/windows/windows_test_support.h"

namespace shell_test {
namespace {

using Album = nelva::UI_Popup_TravelGuide_AlbumController;

/// A phone whose storage permission is refused until the test allows it, and whose gallery keeps what it is given
/// unless the test makes it fail.
class FakePhone : public device::Permissions, public device::Gallery {
 public:
  // Read afresh at each call, so a test that sets held halfway through plays a user who allows the
  // storage in the phone's settings.
  bool IsHeld(std::string_view) const override { return held; }
  // The answer comes before Request returns, so a test can check its effect without running a
  // frame. Each call is counted, also when the permission is already held.
  void Request(std::string_view, engine::Callback<device::PermissionAnswer> answer) override {
    ++requests;
    answer(held ? device::PermissionAnswer::Allowed : device::PermissionAnswer::Denied);
  }
  // The name and width are noted before the outcome is chosen, so a save that fails is recorded in
  // saved as well. The name comes without an extension; done is called before SavePng returns,
  // with the path on success and the reason on failure.
  void SavePng(engine::Image picture, std::string_view name, engine::Callback<bool, const std::string&> done) override {
    saved.push_back(std::string(name));
    savedWidth = picture.width;
    if (failure.empty()) {
      done(true, "Pictures/" + std::string(name) + ".png");
    } else {
      done(false, failure);
    }
  }
  bool held = false;
  std::string failure;  ///< what the gallery answers instead of saving
  int requests = 0;
  // Tells the full photo from its thumbnail: the test photos are 8 pixels wide, and a quarter of
  // that would be 2.
  int savedWidth = 0;
  std::vector<std::string> saved;
};

// The order in a test is Open, PutPhotos, ShowAlbum, Load: the folder exists only after Open, the
// album lists the files that are there when it loads, and its cells are complete only after the
// frames Load runs.
class PhotosTest : public windows_test::WindowsTest {
 protected:
  // Writes data only; the engine starts in Open. That is why a test can stop the game and open it
  // again on the same assets, templates and scene.
  void SetUp() override {
    // Map, the photo popup; Card, the storage explanation; Info, the saved popup; Gate, the take-photo popup.
    Write({windows_test::Nav("Home", 1, {}), windows_test::Popup("Map"), windows_test::Popup("Card"), windows_test::Popup("Info"),
           windows_test::Popup("Gate")});
    // The scene and the templates refer to these assets by name, and the tests raise the same
    // events, so a renamed event has to change in all those places.
    game.Write("assets/photos.json", R"([
      {"$type": "PhotoUtilities", "$name": "Photos"},
      {"$type": "StringGameEvent", "$name": "ShowPhoto"},
      {"$type": "GameEvent", "$names": ["Download", "Delete", "Confirmed", "Shoot"]},
      {"$type": "FocusModeChangedGameEvent", "$name": "Focus"}])");
    // The Photo component sits on the root of the cell and draws into the Image of its child
    // Picture, which m_Image finds by the path relative to the cell.
    game.Write("templates/album/cell.json", R"({"name": "Cell", "components": [{"$type": "RectTransform"},
      {"$type": "Photo", "showPhotoPopUp": "ShowPhoto", "m_Image": "./Picture"}],
      "children": [{"name": "Picture", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]})");
    game.Write("templates/album/empty.json",
               R"({"name": "Empty", "components": [{"$type": "RectTransform"}, {"$type": "AspectRatioFitter"}]})");
    // Mask 7 has three layer bits set, so it differs from the mask of 1 that the camera has during
    // a shot. Preview and Album start inactive: a test first prepares the shot or the files and
    // then switches them on. The album's grid and loading sign are children of Album and are
    // active as soon as it is.
    game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"},
      {"name": "Camera", "components": [{"$type": "Camera", "cullingMask": 7}]},
      {"name": "Shooter", "components": [{"$type": "PhotoManager", "onTakePhoto": {"_Event": "Shoot"}, "utilities": "Photos",
        "popupTakePhoto": "Gate", "layerForPhoto": 1}]},
      {"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [
        {"name": "Preview", "active": false, "components": [{"$type": "RectTransform"}, {"$type": "RawImage"},
          {"$type": "PopupTakePhoto", "popupImage": "Canvas/Preview", "popup": "Gate", "_utilities": "Photos"}]},
        {"name": "Album", "active": false, "components": [{"$type": "RectTransform"},
          {"$type": "UI_Popup_TravelGuide_AlbumController", "onShowPopUp": {"_Event": "ShowPhoto"},
           "onDownloadPhoto": {"_Event": "Download"}, "onDeletePhoto": {"_Event": "Delete"},
           "onShowedAlbumPopUp": {"_Event": "Confirmed"}, "onFocusModeChanged": {"_Event": "Focus"}, "utilities": "Photos",
           "parentPhotos": "Canvas/Album/Grid", "photoTemplate": "album/cell", "prePhotoEmpty": "album/empty",
           "photoPopup": "Map", "_gridLayoutGroup": "Canvas/Album/Grid", "savePermissionPopUp2": "Card",
           "LoadingObject": "Canvas/Album/Loading", "savePhotoPopUp": "Info"}],
         "children": [{"name": "Grid", "components": [{"$type": "RectTransform"}, {"$type": "GridLayoutGroup"}]},
                      {"name": "Loading", "components": [{"$type": "RectTransform"}]}]}]}]})");
  }

  // The three services are set before the scene loads, so components that look for them on waking
  // find them. Permissions and gallery are the same FakePhone, seen through its two interfaces.
  // Init on Home gives the manager a window for the popups to open over.
  void Open() {
    engine::Engine& engine = game.Start();
    folder = std::make_unique<desktop::PhotoFolder>(game.DataFolder().string());
    engine.SetService<device::PhotoFiles>(folder.get());
    engine.SetService<device::Permissions>(&phone);
    engine.SetService<device::Gallery>(&phone);
    game.Load("start");
    manager = windows_test::wm::WindowManager::Instance().Get();
    manager->Init(Id("Home"));
    photos = game.Asset<nelva::PhotoUtilities>("Photos");
  }
  /// `count` photos, a few pixels of one colour each, oldest first by name.
  void PutPhotos(int count) {
    // One encoded picture serves for all the files. Numbering starts at 10 so that the names keep
    // two digits and sort as text in the order they were written: photo_10, photo_11 and so on.
    engine::Image picture(8, 4);
    std::fill(picture.rgba.begin(), picture.rgba.end(), std::uint8_t{200});
    const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg(picture, 75);
    for (int i = 0; i < count; ++i) ASSERT_TRUE(folder->Write("photo_" + std::to_string(10 + i) + ".jpg", jpeg));
  }
  // The object is made active before Init, since it is inactive in the scene. Init only starts the
  // loading; CurrentPhotos and EmptyPhotos are worth checking after Load.
  Album* ShowAlbum() {
    game.FindObject("Canvas/Album")->SetActive(true);
    Album* album = game.Find<Album>("Canvas/Album");
    album->Init();
    return album;
  }
  /// Lets the album load: a pause, then one photo a frame.
  void Load(int photoCount) { game.Frame(15 + photoCount + 3); }

  // Made anew by each Open. The engine is handed a plain pointer to it, so the fixture owns it,
  // and a running game must be stopped before it is replaced.
  std::unique_ptr<desktop::PhotoFolder> folder;
  FakePhone phone;
  // The asset that the album, the shooter and the popups share: the listed names, the id of the
  // photo in the popup and the latest shot pass between them through it.
  nelva::PhotoUtilities* photos = nullptr;
};

TEST_F(PhotosTest, EmptyCellsFillTheFirstRowsAndADeleteGivesBackOne) {
  struct Case {
    int photos, empty, emptyAfterDelete;
  };
  // There are at least nine cells, and beyond nine the last row of three is filled up. Four photos
  // leave 9 - 4 = 5 empty cells; ten need a fourth row, 12 - 10 = 2. Deleting one of the ten
  // leaves nine photos in three full rows, so both empty cells go and none is left.
  for (const Case& c : {Case{0, 9, 9}, Case{4, 5, 6}, Case{9, 0, 1}, Case{10, 2, 0}}) {
    SCOPED_TRACE(std::to_string(c.photos) + " photos");
    // The previous case's game goes first, so nothing still uses the folder when its files are
    // removed and the PhotoFolder is replaced in Open.
    game.Stop();
    // Each case counts only its own files. On the first pass there may be no such folder, and
    // remove_all then simply removes nothing.
    std::filesystem::remove_all(game.DataFolder() / "Screenshots");
    Open();
    PutPhotos(c.photos);
    Album* album = ShowAlbum();
    Load(c.photos);
    EXPECT_FALSE(game.FindObject("Canvas/Album/Loading")->ActiveSelf());
    ASSERT_EQ(album->CurrentPhotos().size(), static_cast<std::size_t>(c.photos));
    EXPECT_EQ(album->EmptyPhotos().size(), static_cast<std::size_t>(c.empty));

    // With no photos the id matches no cell: the delete must then leave the nine empty cells as
    // they are.
    const std::string gone = c.photos ? album->CurrentPhotos().front()->Id() : "none.jpg";
    // HandleOnDeletePhoto takes no argument; it reads the photo to delete from this field, which
    // therefore has to be set first.
    photos->currentPopUpId = gone;
    album->HandleOnDeletePhoto();
    EXPECT_EQ(album->CurrentPhotos().size(), static_cast<std::size_t>(std::max(0, c.photos - 1)));
    EXPECT_EQ(album->EmptyPhotos().size(), static_cast<std::size_t>(c.emptyAfterDelete));
    if (c.photos) {
      EXPECT_FALSE(folder->Exists(gone)) << "the file goes with its cell";
    }
  }
}

// Three .jpg files, one of them broken, and one .txt. The album is left and entered again before
// the first load has ended; a load that ran twice would show four cells instead of two.
TEST_F(PhotosTest, AnUnreadablePhotoIsSkippedWithAWarningAndASecondVisitWhileLoadingLoadsNothingTwice) {
  Open();
  PutPhotos(2);
  const std::string broken = "not a picture";
  ASSERT_TRUE(folder->Write("photo_11b.jpg", {reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size()}));
  // The same bytes under another extension: this file must not even be listed, whereas the broken
  // .jpg is listed and fails only when it is read.
  ASSERT_TRUE(folder->Write("notes.txt", {reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size()}));
  Album* album = ShowAlbum();
  // Fewer frames than the 15 that Load allows before the first photo, so the visit is broken off
  // while the loading is still under way.
  game.Frame(12);
  album->Unload({});
  album->Init();
  // Three and not two, because the unreadable file takes its turn in the loading too.
  Load(3);

  std::vector<std::string> ids;
  for (const auto& cell : album->CurrentPhotos()) ids.push_back(cell->Id());
  // Sorted so that the check is about which photos have cells and how often, not about the order
  // of the cells.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"photo_10.jpg", "photo_11.jpg"}));
  EXPECT_EQ(photos->UserPhotos().size(), 3u) << "only .jpg files are listed";
  EXPECT_TRUE(game.Logged("photo_11b.jpg cannot be read", engine::LogLevel::Warning));
  // Nine cells less the two photos: the unreadable file takes up no cell.
  EXPECT_EQ(album->EmptyPhotos().size(), 7u);
}

TEST_F(PhotosTest, PhotosAreListedOldestFirstAndAMissingFolderChangesNothing) {
  Open();
  // A list put in by hand. Nothing has been written to the folder yet, so GetUserPhotos has
  // nothing to read and must leave the list alone instead of clearing it.
  photos->userPhotos = {"kept.jpg"};
  photos->GetUserPhotos();
  EXPECT_EQ(photos->UserPhotos(), std::vector<std::string>{"kept.jpg"});

  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  // Written in an order that is not alphabetical, so a listing sorted by name would give a, b, c
  // and fail. The three bytes are no picture, which does not matter here: listing does not decode
  // the files.
  for (const char* name : {"c.jpg", "a.jpg", "b.jpg"}) {
    ASSERT_TRUE(folder->Write(name, bytes));
    // Far enough apart for the coarsest clock of a file system.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  photos->GetUserPhotos();
  EXPECT_EQ(photos->UserPhotos(), (std::vector<std::string>{"c.jpg", "a.jpg", "b.jpg"}));
}

TEST_F(PhotosTest, ASecondPhotoInTheSameSecondGetsASuffixAndOverwritesNothing) {
  Open();
  nelva::PhotoManager* shooter = game.Find<nelva::PhotoManager>("Shooter");
  std::string first, second, third;
  // Taken again should the clock pass a second between the names.
  for (int tries = 0; tries < 5; ++tries) {
    // Each name is written to the folder before the next one is asked for, because the suffix
    // depends on which files already exist.
    first = shooter->GetScreenShotName();
    ASSERT_TRUE(folder->Write(first, std::vector<std::uint8_t>{1}));
    second = shooter->GetScreenShotName();
    ASSERT_TRUE(folder->Write(second, std::vector<std::uint8_t>{2}));
    third = shooter->GetScreenShotName();
    // Without its four characters of .jpg the first name is the stem. The second name starts with
    // that stem when both were made in the same second, and only then can a suffix be expected.
    if (second.starts_with(first.substr(0, first.size() - 4))) break;
  }
  EXPECT_TRUE(first.starts_with("NV_Screenshot_")) << first;
  // The time in the name changes from run to run, so only the length is compared: 14 characters of
  // prefix, 19 of day and time and 4 of extension, 37 in all.
  EXPECT_EQ(first.size(), std::string("NV_Screenshot_2026-05-01_14-03-59.jpg").size()) << first;
  EXPECT_EQ(second, first.substr(0, first.size() - 4) + "_2.jpg");
  EXPECT_EQ(third, first.substr(0, first.size() - 4) + "_3.jpg");
  // The first file still holds its own byte 1; had the second photo reused the name, it would hold
  // 2.
  EXPECT_EQ(folder->Read(first).text, std::string(1, '\1'));
}

// The second shot starts while the mask is already narrowed to 1. If it took that for the camera's
// own mask, the camera would be left at 1 at the end; the test wants the 7 from the scene.
TEST_F(PhotosTest, TheCameraGetsItsMaskBackAfterTwoQuickShotsEvenWhenTheyFail) {
  Open();
  engine::Camera* camera = game.Find<engine::Camera>("Camera");
  photos->PhotoCamera(camera);
  nelva::PhotoManager* shooter = game.Find<nelva::PhotoManager>("Shooter");
  shooter->TakePhoto();
  game.Frame();
  EXPECT_EQ(camera->cullingMask, 1u);
  shooter->TakePhoto();
  game.Frame(2);
  EXPECT_EQ(camera->cullingMask, 1u) << "the second shot is still being taken";
  game.Frame(2);
  EXPECT_EQ(camera->cullingMask, 7u);
  // With nothing to draw them the shots failed, and said so.
  EXPECT_TRUE(game.Logged("could not take a photo", engine::LogLevel::Error));
  EXPECT_TRUE(folder->List().empty());
}

// The take-photo popup shows the newest shot, a second one taken while it shows included, and takes it along.
TEST_F(PhotosTest, TheTakePhotoPopupShowsTheNewestShotAndDestroysItWhenItGoes) {
  Open();
  // Replaces the shared shot as a new photo does: the old texture is destroyed first, so a preview
  // that still points to it has nothing to draw until it takes the new one.
  const auto shot = [&] {
    nelva::PhotoUtilities::DestroyTexture(photos->TakePhotoTemp);
    photos->TakePhotoTemp = nelva::PhotoUtilities::MakeTexture(engine::Image(4, 4));
    return photos->TakePhotoTemp;
  };
  const engine::Ref<engine::Texture> first = shot();
  game.FindObject("Canvas/Preview")->SetActive(true);
  game.Frame();
  auto* image = game.Find<engine::ui::RawImage>("Canvas/Preview");
  EXPECT_EQ(image->texture, first);
  // The popup is still showing the first texture when this call destroys it, and has one frame to
  // change over.
  const engine::Ref<engine::Texture> second = shot();
  game.Frame();
  EXPECT_EQ(image->texture, second) << "not a blank preview";
  // Destroying the object stands for the popup being closed. Afterwards both the shared field and
  // the test's own reference read as empty, since a Ref to a destroyed texture counts as null.
  game.Engine().Destroy(game.FindObject("Canvas/Preview"));
  game.Frame();
  EXPECT_FALSE(photos->TakePhotoTemp);
  EXPECT_FALSE(second) << "the picture went with the popup";
}

TEST_F(PhotosTest, AGallerySaveWaitsForThePermissionAndIsTriedAgainAtEachResume) {
  Open();
  PutPhotos(1);
  Album* album = ShowAlbum();
  Load(1);
  // The event carries the file name of the photo, and the popup that opens on it is the one the
  // later Download refers to.
  game.Asset<nelva::StringGameEvent>("ShowPhoto")->Raise(std::string("photo_10.jpg"));
  game.Frame();
  EXPECT_EQ(Stack(), std::vector<std::string>{"Map"});

  auto* focus = game.Asset<nelva::FocusModeChangedGameEvent>("Focus");
  // The permission is not held, so nothing is saved yet. The explanation opens over the photo, and
  // the phone itself is asked only after Confirmed.
  game.Asset<nelva::GameEvent>("Download")->Raise();
  game.Frame();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Card", "Map"})) << "the storage popup explains first";
  // True means that a save is still waiting and will be tried at the next resume.
  EXPECT_TRUE(album->CheckOnResume());
  // The phone refuses at once, since held is still false: one request, no save, and the wait goes
  // on.
  game.Asset<nelva::GameEvent>("Confirmed")->Raise();
  EXPECT_EQ(phone.requests, 1);
  EXPECT_TRUE(phone.saved.empty());

  manager->ClosePopup(Id("Card"));
  game.Frame();
  phone.held = true;  // allowed in the phone's settings
  // Leaving the game and coming back, as a visit to the phone's settings does. The resume finds
  // the permission held and makes the save without another press of Download.
  focus->Raise(nelva::AppFocusMode::PAUSED);
  focus->Raise(nelva::AppFocusMode::FOCUSED);
  game.Frame(2);
  EXPECT_EQ(phone.saved, std::vector<std::string>{"photo_10"});
  EXPECT_EQ(phone.savedWidth, 8) << "the photo itself, not its thumbnail";
  EXPECT_FALSE(album->CheckOnResume());
  EXPECT_EQ(Stack(), std::vector<std::string>{"Info"}) << "the photo popup closes and the saved popup shows";

  focus->Raise(nelva::AppFocusMode::PAUSED);
  focus->Raise(nelva::AppFocusMode::FOCUSED);
  game.Frame();
  EXPECT_EQ(phone.saved.size(), 1u) << "a save that succeeded is not tried again";

  // A gallery that fails says why in the log; the save waits for the next resume as for the permission.
  phone.failure = "no space left on the device";
  // The first save closed the photo popup, so it is opened again. The permission is still held;
  // this time only the gallery stands in the way.
  game.Asset<nelva::StringGameEvent>("ShowPhoto")->Raise(std::string("photo_10.jpg"));
  game.Frame();
  game.Asset<nelva::GameEvent>("Download")->Raise();
  game.Frame(2);
  EXPECT_TRUE(game.Logged("could not save the photo to the gallery: no space left on the device", engine::LogLevel::Warning));
  EXPECT_TRUE(album->CheckOnResume());
  // The front of the stack is the topmost popup: a failed save brings up the same Card as a
  // missing permission.
  EXPECT_EQ(Stack().front(), "Card");
}

TEST(AlbumScale, AThumbnailIsAQuarterOfEachSideAndKeepsItsColours) {
  engine::Image photo(1920, 1080);
  // Two flat halves that meet at column 960, which lies at column 240 in the thumbnail.
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) photo.SetPixel(x, y, x < 960 ? 0xFF0000FFu : 0x0000FFFFu);
  }
  const engine::Image thumbnail = Album::Scale(photo, photo.width / 4, photo.height / 4);
  EXPECT_EQ(thumbnail.width, 480);
  EXPECT_EQ(thumbnail.height, 270);
  // Both samples are far from column 240, so any blending where the halves meet cannot change
  // them.
  EXPECT_EQ(thumbnail.Pixel(10, 10), 0xFF0000FFu);
  EXPECT_EQ(thumbnail.Pixel(470, 260), 0x0000FFFFu);
}

}  // namespace
}  // namespace shell_test
