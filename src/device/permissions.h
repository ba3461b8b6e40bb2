#pragma once
// The phone's runtime permissions: whether the app holds one, and asking the player for it through the phone's
// own dialog. The phone remembers each answer: a permission allowed stays held (until the player takes it back
// in the phone's settings), and one denied for good is refused at once by later requests, with no dialog. One
// service a run, reached as `engine.Service<device::Permissions>()` (null in runs without one, as in most tests).

#include <string_view>

#include "engine/core/callback.h"

namespace device {

/// The permissions the game asks for, by the names the phone knows them by.
inline constexpr std::string_view kCameraPermission = "android.permission.CAMERA";
inline constexpr std::string_view kWriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

enum class PermissionAnswer {
  Allowed,
  Denied,         ///< this time; the next request asks again
  DeniedForGood,  ///< the player asked not to be asked again; only the settings screen can allow it now
};

class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual bool IsHeld(std::string_view permission) const = 0;
  /// Asks for `permission`. The answer comes in a later frame, on the main thread, before the resume that
  /// follows the dialog; it is skipped when the callback's owner is gone by then. A permission already held
  /// answers Allowed, and one denied for good DeniedForGood, without a dialog.
  virtual void Request(std::string_view permission, engine::Callback<PermissionAnswer> answer) = 0;
};

}  // namespace device
