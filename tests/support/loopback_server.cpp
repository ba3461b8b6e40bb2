/*
 * Answers HTTP requests on a loopback port with the handler registered for the path. The
 * constructor binds, reads back its port and listens before it starts the accepting thread, so
 * clients can connect as soon as it returns. Accept gives each connection a thread running Serve,
 * which reads the request and calls the handler. `stopping_` is shared by these threads and tells
 * them to finish.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int BoundPort(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// Binding to port 0 lets the system choose a free port, which BoundPort then reads back.
int BindToAnyPort() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ADD_FAILURE() << "cannot bind a socket on 127.0.0.1";
  }
  return fd;
}

}  // namespace

void LoopbackServer::Connection::Send(std::string_view data) {
  while (!data.empty()) {
    // send may take only part of the data, so the rest goes round again. MSG_NOSIGNAL turns a
    // closed peer into an error return instead of a SIGPIPE, which by default would end the test
    // process.
    ssize_t sent = send(socket_, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
}

std::string LoopbackServer::Connection::Body() const {
  const std::size_t headersEnd = request_.find("\r\n\r\n");
  return headersEnd == std::string::npos ? std::string() : request_.substr(headersEnd + 4);
}

void LoopbackServer::Connection::WaitFor(const std::atomic<bool>& flag) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!flag && !stopping_ && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackServer::LoopbackServer(std::map<std::string, Handler> handlers) : handlers_(std::move(handlers)) {
  listener_ = BindToAnyPort();
  port_ = BoundPort(listener_);
  if (listen(listener_, 16) != 0) ADD_FAILURE() << "cannot listen on 127.0.0.1";
  acceptor_ = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  // The acceptor is joined first, since it adds to `connections_`; only then can the vector be
  // walked without a lock.
  acceptor_.join();
  for (std::thread& connection : connections_) connection.join();
  close(listener_);
}

std::string LoopbackServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackServer::UnusedPort() {
  int fd = BindToAnyPort();
  int port = BoundPort(fd);
  close(fd);
  return port;
}

void LoopbackServer::Accept() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // Waits at most 10 ms, so that `stopping_` is looked at even when no client comes.
    if (poll(&waiting, 1, 10) <= 0) continue;
    int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) continue;
    connections_.emplace_back([this, socket] { Serve(socket); });
  }
}

void LoopbackServer::Serve(int socket) {
  timeval timeout{5, 0};
  // Without a timeout a silent client would hold this thread, and with it the destructor, in recv.
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  const std::size_t headersEnd = request.find("\r\n\r\n");
  std::size_t length = 0;
  for (std::string_view name : {"Content-Length: ", "content-length: "}) {
    const std::size_t at = request.find(name);
    // The position check keeps a body that contains the same words from being read as a header.
    if (at != std::string::npos && at < headersEnd) length = std::stoul(request.substr(at + name.size()));
  }
  while (headersEnd != std::string::npos && request.size() < headersEnd + 4 + length) {
    ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // "GET /path HTTP/1.1"
  const auto start = request.find(' ') + 1;
  // In "GET /path HTTP/1.1" `start` is 4 and the next space is at 9, so 5 characters are taken.
  const std::string path = request.substr(start, request.find(' ', start) - start);
  Connection connection(socket, stopping_, request);
  if (auto handler = handlers_.find(path); handler != handlers_.end()) {
    handler->second(connection);
  } else {
    connection.Send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  }
  close(socket);
}
