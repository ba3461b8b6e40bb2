#pragma once
// A tiny HTTP server on 127.0.0.1 for tests. It reads each request up to its blank line, and the body that a
// Content-Length announces, and hands the connection to the handler of the request's path, which answers whatever it likes,
// well-formed or not; the connection is closed when the handler returns. Serves from construction until destruction, each
// connection on a thread of its own; destruction waits for every handler, so a waiting handler must give up
// when the server stops.

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  class Connection {
   public:
    Connection(int socket, const std::atomic<bool>& stopping, std::string request)
        : socket_(socket), stopping_(stopping), request_(std::move(request)) {}
    void Send(std::string_view data);
    /// The request as received: request line, headers and body.
    const std::string& Request() const { return request_; }
    std::string Body() const;
    /// Returns once `flag` is set, the server stops, or five seconds have passed.
    void WaitFor(const std::atomic<bool>& flag) const;

   private:
    int socket_;
    const std::atomic<bool>& stopping_;
    std::string request_;
  };
  using Handler = std::function<void(Connection& connection)>;

  explicit LoopbackServer(std::map<std::string, Handler> handlers);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(std::string_view path) const;

  /// A port on 127.0.0.1 where nothing listens, so that connecting is refused.
  static int UnusedPort();

 private:
  void Accept();
  void Serve(int socket);

  const std::map<std::string, Handler> handlers_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};
