#pragma once
// The phone's HTTP client: GET and POST requests that run while the game goes on and are polled once a frame.
// The client lives as long as the game; a request lives as long as the caller holds it. Dropping a request
// cancels it. A request may outlive its client: it then ends as a NetworkError.
// Nothing ever completes inside Get(): the earliest a request can be done is after the next Poll().

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace device {

enum class HttpResult { InProgress, Success, NetworkError, HttpError };

class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  virtual bool IsDone() const = 0;
  /// 0..1 from the bytes received against the announced length; 0 while that is unknown, 1 once done.
  virtual float Progress() const = 0;
  /// HttpError when the server answered with a status of 400 or more; the body is still in Text().
  virtual HttpResult Result() const = 0;
  /// The last response's status, 0 until one has arrived.
  virtual int StatusCode() const = 0;
  /// A header of the last response, the name compared without case; empty when absent.
  virtual std::string ResponseHeader(std::string_view name) const = 0;
  /// The body received so far.
  virtual const std::string& Text() const = 0;
  /// What went wrong, for the log; empty on success.
  virtual const std::string& ErrorText() const = 0;
};

class Http {
 public:
  virtual ~Http() = default;

  /// Starts a GET of an http:// or https:// address; any other address fails at the next Poll().
  virtual std::unique_ptr<HttpRequest> Get(std::string_view url) = 0;
  /// Starts a POST of `body`, sent with the given Content-Type and extra header lines ("Name: value").
  virtual std::unique_ptr<HttpRequest> Post(std::string_view url, std::string body, std::string_view contentType,
                                            std::vector<std::string> headers = {}) = 0;
  /// Moves every transfer on without waiting; called once a frame.
  virtual void Poll() = 0;
};

}  // namespace device
