#pragma once
// One subscription of an engine object to the phone's language-changed notification. The notification comes
// inside each change of language, also when the language stays the same, and reaches the object's method only
// while the object lives. An exception from the method is logged with the object's path, and the notification
// goes on to the next subscriber. The subscription does not end by itself: its owner calls Stop, in pairs with Start.

#include "device/localisation.h"
#include "engine/core/callback.h"

namespace nelva {

class LanguageChangeSubscription {
 public:
  /// Subscribes to the running engine's string tables; false when the phone has none. A running one is stopped first.
  bool Start(engine::Callback<> callback);
  /// Unsubscribes from the string tables when they are still there; nothing when it was not started.
  void Stop();
  bool Started() const { return id_ != 0; }

 private:
  device::Localisation::ListenerId id_ = 0;
};

/// The running engine's string tables, or null when the phone has none.
device::Localisation* Localisation();

}  // namespace nelva
