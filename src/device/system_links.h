#pragma once
// The phone's way out of the game: opens a web page, a store page or a new mail in the system's own handler.
// Lives as long as the game. Only web addresses (http, https), store addresses (market://details?id=...) and a
// mail to one plain address (mailto:name@host, with at most a subject and a body) are opened; any other address
// is logged as an error and refused. Nothing is ever handed to a shell.

#include <string_view>

namespace device {

class SystemLinks {
 public:
  virtual ~SystemLinks() = default;

  /// Whether the address was handed to the system (or, in a run that opens nothing, logged as opened).
  virtual bool Open(std::string_view url) = 0;
};

/// Whether `url` is an address that SystemLinks opens.
bool IsOpenableLink(std::string_view url);

}  // namespace device
