#pragma once
// The HTTP client of the desktop, on libcurl. Poll() only moves transfers on and never waits, so a frame is
// never held up; names are looked up on libcurl's own resolver thread. Certificates are always checked.
// Destroying the client ends every request still running as a NetworkError; the requests themselves stay valid.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/http.h"

namespace desktop {

struct HttpLimits {
  /// A longer body ends the request as a NetworkError.
  std::size_t maxBodyBytes = std::size_t{4} * 1024 * 1024;
  long connectTimeoutSeconds = 10;
  /// A transfer that receives nothing for this long ends as a NetworkError.
  long silentSeconds = 30;
};

class CurlHttp final : public device::Http {
 public:
  explicit CurlHttp(HttpLimits limits = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::unique_ptr<device::HttpRequest> Get(std::string_view url) override;
  std::unique_ptr<device::HttpRequest> Post(std::string_view url, std::string body, std::string_view contentType,
                                            std::vector<std::string> headers = {}) override;
  void Poll() override;

  class Transfers;

 private:
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace desktop
