/*
 * Runs HTTP requests on libcurl's multi interface, without blocking the caller on the answer. Get
 * and Post hand the caller a request object and register it with the client's shared transfer set;
 * each Poll then moves the transfers on, and libcurl's callbacks fill the request with headers and
 * body. A request stays in progress until a Poll completes or fails it, or the client is
 * destroyed. Either side may be destroyed first: the request unregisters itself, and the client
 * ends the requests it still holds.
 */
#include "desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace desktop {
namespace {

using device::HttpResult;

// Folds ASCII letters only and ignores the locale, which suits header names and URL schemes. Texts
// of different length are never equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

bool IsHttpUrl(std::string_view url) {
  // substr shortens to what is there, so a URL of fewer than seven characters simply fails the
  // comparison.
  return EqualsIgnoringCase(url.substr(0, 7), "http://") || EqualsIgnoringCase(url.substr(0, 8), "https://");
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // For " text/html\r\n" the first kept character is at 1 and the last at 9, so 9 - 1 + 1 = 9
  // characters remain.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

class CurlRequest;

/// The transfers of one client: those libcurl runs, and those refused before they started, which fail at
/// the next poll so that nothing is ever done inside Get().
class CurlHttp::Transfers {
 public:
  explicit Transfers(HttpLimits limits);
  ~Transfers();

  void Start(CurlRequest& request);
  void Poll();
  // Drops a request that is being destroyed, so that no later Poll touches it.
  void Forget(CurlRequest& request);

  const HttpLimits limits;

 private:
  // Set once curl_global_init has succeeded, since only then may the destructor call
  // curl_global_cleanup.
  bool curlReady_ = false;
  CURLM* multi_ = nullptr;
  // Neither list owns its requests; the callers do. A request is in at most one of them, and in
  // none once it has ended.
  std::vector<CurlRequest*> running_;
  std::vector<CurlRequest*> refused_;
};

// One request, owned by the caller. libcurl holds pointers to it and to its buffers while the
// transfer runs, so it must stay at one address.
class CurlRequest final : public device::HttpRequest {
 public:
  CurlRequest(CurlHttp::Transfers& owner, std::string url) : owner_(&owner), url_(std::move(url)) {}
  ~CurlRequest() override {
    // The handle has to leave the transfer set before it is cleaned up, and the header list must
    // outlive the handle that uses it.
    if (owner_) owner_->Forget(*this);
    if (easy_) curl_easy_cleanup(easy_);
    if (headerList_) curl_slist_free_all(headerList_);
  }

  /// Makes the request a POST of `body`; called before it starts.
  void SetPost(std::string body, std::string_view contentType, const std::vector<std::string>& headers) {
    post_ = true;
    postBody_ = std::move(body);
    headerList_ = curl_slist_append(headerList_, ("Content-Type: " + std::string(contentType)).c_str());
    // An empty Expect keeps libcurl from waiting for an interim answer before sending a larger body.
    headerList_ = curl_slist_append(headerList_, "Expect:");
    for (const std::string& line : headers) headerList_ = curl_slist_append(headerList_, line.c_str());
  }

  bool IsDone() const override { return result_ != HttpResult::InProgress; }
  float Progress() const override;
  HttpResult Result() const override { return result_; }
  int StatusCode() const override { return status_; }
  std::string ResponseHeader(std::string_view name) const override;
  const std::string& Text() const override { return body_; }
  const std::string& ErrorText() const override { return error_; }

  /// Makes the libcurl transfer; on failure the reason is in refusal_ and nothing is made.
  CURL* Prepare(const HttpLimits& limits);
  const std::string& Refusal() const { return refusal_; }
  void Refuse(std::string why) { refusal_ = std::move(why); }
  /// Ends the request with libcurl's outcome; the owner has already let go of the transfer.
  void Complete(CURLcode code);
  void Fail(std::string error);
  CURL* Easy() const { return easy_; }

 private:
  // libcurl always passes 1 as the item size, so the count is the number of bytes.
  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);

  // Null once the request has ended, which tells the destructor that there is nothing to
  // unregister and that the client may be gone.
  CurlHttp::Transfers* owner_;
  const std::string url_;
  CURL* easy_ = nullptr;
  // libcurl writes a detailed message here; it stays empty when there is none, and Complete then
  // uses the general text for the code.
  char curlError_[CURL_ERROR_SIZE] = {};
  std::size_t maxBodyBytes_ = 0;
  // Tells a body cut off by OnBody from other write errors, as libcurl reports both with the same
  // code.
  bool tooLarge_ = false;
  bool post_ = false;
  std::string postBody_;  ///< libcurl reads it in place while the transfer runs
  curl_slist* headerList_ = nullptr;
  // Why the request could not start; it becomes the error text at the next poll.
  std::string refusal_;

  HttpResult result_ = HttpResult::InProgress;
  int status_ = 0;
  // -1 while the answer has announced no length.
  long long contentLength_ = -1;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::string body_;
  std::string error_;
};

float CurlRequest::Progress() const {
  if (IsDone()) return 1.0f;
  // Without a usable length progress stays at 0 until the request is done. With 100 bytes
  // announced and 25 received it is 0.25.
  if (contentLength_ <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(body_.size()) / static_cast<float>(contentLength_));
}

std::string CurlRequest::ResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : headers_) {
    // The first match wins when the server sends a header several times.
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return {};
}

CURL* CurlRequest::Prepare(const HttpLimits& limits) {
  if (!IsHttpUrl(url_)) {
    refusal_ = "only http:// and https:// addresses can be fetched, not " + url_;
    return nullptr;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    refusal_ = "libcurl could not make a transfer";
    return nullptr;
  }
  maxBodyBytes_ = limits.maxBodyBytes;
  CURLcode code = CURLE_OK;
  // After the first failure the remaining options are skipped, so code keeps the error that is
  // reported below.
  auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
  };
  set(CURLOPT_URL, url_.c_str());
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_ERRORBUFFER, curlError_);
  set(CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 10L);
  set(CURLOPT_HTTP09_ALLOWED, 0L);
  set(CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, limits.silentSeconds);
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  set(CURLOPT_USERAGENT, "NelvaSkyvale/" NELVA_VERSION);
  // libcurl does not copy the body, hence the member that holds it. The explicit size lets it
  // contain zero bytes. Since the redirect option is overridden here, a POST answered with 302
  // ends with that status.
  if (post_) {
    set(CURLOPT_POSTFIELDS, postBody_.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
    set(CURLOPT_HTTPHEADER, headerList_);
    // What is posted goes to the address given and to no other.
    set(CURLOPT_FOLLOWLOCATION, 0L);
  }
  if (code != CURLE_OK) {
    // Every option guards the game; a libcurl that refuses one must not fetch anything.
    refusal_ = std::string("libcurl refused an option: ") + curl_easy_strerror(code);
    curl_easy_cleanup(easy);
    return nullptr;
  }
  // Stored only now, so that on every failure above easy_ stays null and the destructor has
  // nothing to clean up.
  easy_ = easy;
  return easy;
}

void CurlRequest::Complete(CURLcode code) {
  // libcurl writes a long through this pointer, so status_, an int, cannot be passed directly. The
  // status must be read before the handle is cleaned up.
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  status_ = static_cast<int>(status);
  // Clears easy_ as well, so that the destructor does not clean up the handle a second time.
  curl_easy_cleanup(std::exchange(easy_, nullptr));
  owner_ = nullptr;

  if (code == CURLE_OK) {
    // An answer of 404 is an HttpError with its body kept in Text(); anything below 400 counts as
    // Success, including a redirect that was not followed.
    result_ = status_ >= 400 ? HttpResult::HttpError : HttpResult::Success;
    if (status_ >= 400) error_ = "the server answered " + std::to_string(status_) + " for " + url_;
  } else if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    Fail("the answer from " + url_ + " is larger than " + std::to_string(maxBodyBytes_) + " bytes");
  } else {
    Fail(curlError_[0] ? curlError_ : curl_easy_strerror(code));
  }
}

// Leaves easy_ alone: a handle that still exists is cleaned up by the request's destructor.
void CurlRequest::Fail(std::string error) {
  owner_ = nullptr;
  error_ = std::move(error);
  result_ = HttpResult::NetworkError;
}

std::size_t CurlRequest::OnBody(char* data, std::size_t, std::size_t size, void* self) {
  auto& request = *static_cast<CurlRequest*>(self);
  // Checked before appending, so body_ never grows past the limit even when no length was
  // announced. With a limit of 100 and 90 bytes held, a piece of 20 is turned down; returning 0
  // instead of 20 makes libcurl abort the transfer.
  if (request.body_.size() + size > request.maxBodyBytes_) {
    request.tooLarge_ = true;
    return 0;
  }
  request.body_.append(data, size);
  return size;
}

std::size_t CurlRequest::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
  auto& request = *static_cast<CurlRequest*>(self);
  const std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    // A new response (after a redirect or an interim answer): only the last one's headers count.
    request.headers_.clear();
    request.contentLength_ = -1;
    request.status_ = 0;
    // In "HTTP/1.1 404 Not Found" the space is at 8, so parsing starts at 9 and stops after 404.
    const auto code = line.find(' ') + 1;
    std::from_chars(line.data() + code, line.data() + line.size(), request.status_);
    return size;
  }
  const auto colon = line.find(':');
  // The blank line that ends the headers lands here. It must still be reported as consumed, or
  // libcurl would abort.
  if (colon == std::string_view::npos) return size;
  const std::string_view name = Trim(line.substr(0, colon));
  const std::string_view value = Trim(line.substr(colon + 1));
  if (EqualsIgnoringCase(name, "Content-Length")) {
    long long length = -1;
    if (std::from_chars(value.data(), value.data() + value.size(), length).ec == std::errc{}) {
      request.contentLength_ = length;
    }
  }
  request.headers_.emplace_back(name, value);
  return size;
}

CurlHttp::Transfers::Transfers(HttpLimits limits) : limits(limits) {
  // libcurl counts these calls, so every client may make its own.
  if (CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    engine::Log::Error("HTTP is not available: {}", curl_easy_strerror(code));
    return;
  }
  curlReady_ = true;
  // Stays null on failure; Start then refuses each request, and Poll only fails those refused.
  multi_ = curl_multi_init();
  if (!multi_) engine::Log::Error("HTTP is not available: libcurl could not make a transfer set");
  if (!(curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS)) {
    engine::Log::Warning("this libcurl looks names up while the game waits: a slow name server stalls frames");
  }
}

CurlHttp::Transfers::~Transfers() {
  for (CurlRequest* request : running_) {
    // Handles are taken out before the set itself is cleaned up. The requests live on with their
    // callers and report a network error.
    curl_multi_remove_handle(multi_, request->Easy());
    request->Fail("the HTTP client was shut down");
  }
  for (CurlRequest* request : refused_) request->Fail(request->Refusal());
  if (multi_) curl_multi_cleanup(multi_);
  if (curlReady_) curl_global_cleanup();
}

void CurlHttp::Transfers::Start(CurlRequest& request) {
  if (!multi_) {
    request.Refuse("HTTP is not available");
  } else if (CURL* easy = request.Prepare(limits)) {
    const CURLMcode code = curl_multi_add_handle(multi_, easy);
    if (code == CURLM_OK) {
      running_.push_back(&request);
      return;
    }
    request.Refuse(std::string("libcurl could not start the transfer: ") + curl_multi_strerror(code));
  }
  // Reached by every failure above. The request still looks in progress when Get or Post returns,
  // so callers see failures in one way, through polling.
  refused_.push_back(&request);
}

void CurlHttp::Transfers::Poll() {
  // The list is emptied before the loop, so each refused request is failed exactly once.
  for (CurlRequest* request : std::exchange(refused_, {})) {
    request->Fail(request->Refusal());
  }
  if (!multi_) return;
  int stillRunning = 0;
  curl_multi_perform(multi_, &stillRunning);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlRequest* request = nullptr;
    // Gives back the request that Prepare stored in the handle.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Copied out first, because removing the handle makes the message invalid. Complete comes
    // last, as it destroys the handle, which must no longer be in the set.
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(multi_, message->easy_handle);
    std::erase(running_, request);
    request->Complete(code);
  }
}

void CurlHttp::Transfers::Forget(CurlRequest& request) {
  // The handle is in the set only while the request is in running_; a refused one was never added.
  if (std::erase(running_, &request) > 0) curl_multi_remove_handle(multi_, request.Easy());
  std::erase(refused_, &request);
}

CurlHttp::CurlHttp(HttpLimits limits) : transfers_(std::make_unique<Transfers>(limits)) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<device::HttpRequest> CurlHttp::Get(std::string_view url) {
  auto request = std::make_unique<CurlRequest>(*transfers_, std::string(url));
  transfers_->Start(*request);
  return request;
}

std::unique_ptr<device::HttpRequest> CurlHttp::Post(std::string_view url, std::string body, std::string_view contentType,
                                                    std::vector<std::string> headers) {
  auto request = std::make_unique<CurlRequest>(*transfers_, std::string(url));
  // Has to come before Start, which prepares the transfer at once and reads the body and headers
  // set here.
  request->SetPost(std::move(body), contentType, headers);
  transfers_->Start(*request);
  return request;
}

void CurlHttp::Poll() { transfers_->Poll(); }

}  // namespace desktop
