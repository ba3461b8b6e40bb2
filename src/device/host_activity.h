#pragma once
// The app's activity on the phone: its package name, and starting another screen of the phone by an intent
// (the phone's settings page of the app, say). One service a run, reached as
// `engine.Service<device::HostActivity>()` (null in runs without one, as in most tests).

#include <stdexcept>
#include <string>
#include <vector>

namespace device {

/// A request to the phone to show one of its screens.
struct Intent {
  std::string action;                   ///< "android.settings.APPLICATION_DETAILS_SETTINGS", say
  std::string data;                     ///< a URI, "package:org.example.app"; empty for none
  std::vector<std::string> categories;  ///< "android.intent.category.DEFAULT", say
  int flags = 0;                        ///< 0x10000000: start it in a task of its own
};

/// No screen of the phone answers an intent.
class IntentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HostActivity {
 public:
  virtual ~HostActivity() = default;

  virtual std::string PackageName() const = 0;
  /// Shows the screen the intent names over the app, which is paused until the player comes back. Throws
  /// IntentError when the phone has no such screen.
  virtual void StartActivity(const Intent& intent) = 0;
};

}  // namespace device
