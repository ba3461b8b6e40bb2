/*
 * Runs CurlHttp against a small server on the local machine and checks how requests end: with a
 * body, an HTTP error, a network error, or because their client was destroyed. A request moves on
 * only while the test calls Poll, so the tests start one, poll it to its end through PollUntilDone
 * and then read the result. The server's handlers run beside the test's own thread, which is why
 * the values they share are atomics or sit behind a mutex. Where timing matters, a handler holds
 * its answer back until a flag is set.
 */
#include "desktop/curl_http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "support/loopback_server.h"

namespace {

using device::HttpResult;
using Connection = LoopbackServer::Connection;

/// Polls as a frame loop would until the request is done, for at most five seconds.
void PollUntilDone(device::Http& http, const device::HttpRequest& request) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The deadline keeps a request that never ends from hanging the whole run; the short sleep keeps
  // the wait from spinning.
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A failed ASSERT returns from this helper alone, so the calling test still goes on to its own
  // checks.
  ASSERT_TRUE(request.IsDone()) << "the request did not end in five seconds";
}

// Content-Length is counted from the body, so "hello world" announces 11 bytes. A handler that
// needs a wrong, absent or delayed length sends its raw text instead.
void Answer(Connection& connection, std::string_view status, std::string_view body) {
  connection.Send(std::string("HTTP/1.1 ") + std::string(status) + "\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nX-Colour: teal\r\nConnection: close\r\n\r\n" + std::string(body));
}

TEST(CurlHttp, FetchesABodyWithItsHeaders) {
  LoopbackServer server({{"/hello", [](Connection& c) { Answer(c, "200 OK", "hello world"); }}});
  desktop::CurlHttp http;
  auto request = http.Get(server.Url("/hello"));
  PollUntilDone(http, *request);

  EXPECT_EQ(request->Result(), HttpResult::Success) << request->ErrorText();
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Text(), "hello world");
  EXPECT_EQ(request->ErrorText(), "");
  EXPECT_EQ(request->Progress(), 1.0f);
  // Header names match whatever their case, and a header that was not sent reads as an empty
  // string.
  EXPECT_EQ(request->ResponseHeader("content-LENGTH"), "11");
  EXPECT_EQ(request->ResponseHeader("x-colour"), "teal");
  EXPECT_EQ(request->ResponseHeader("X-Missing"), "");
}

// A POST carries its body and headers, and is never sent on to an address that a redirect names.
TEST(CurlHttp, PostsABodyWithItsHeadersAndFollowsNoRedirect) {
  std::mutex lock;
  std::string received;
  std::atomic<bool> redirected = false;
  LoopbackServer server(
      {{"/records",
        [&](Connection& c) {
          // The handler writes this string off the test's thread, so both sides take the lock.
          std::lock_guard guard(lock);
          received = c.Request();
          Answer(c, "200 OK", "taken");
        }},
       {"/moved",
        [](Connection& c) { c.Send("HTTP/1.1 307 Temporary Redirect\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n"); }},
       {"/elsewhere", [&](Connection& c) {
          // Set only if the client goes after the redirect. Status 307 asks for the same method
          // and body again, so following it would post the body a second time.
          redirected = true;
          Answer(c, "200 OK", "");
        }}});
  desktop::CurlHttp http;
  auto request = http.Post(server.Url("/records"), R"({"records": []})", "application/json", {"X-Write-Key: abc"});
  PollUntilDone(http, *request);
  EXPECT_EQ(request->Result(), HttpResult::Success) << request->ErrorText();
  EXPECT_EQ(request->Text(), "taken");
  // Held until the test ends. The /moved handler does not take this lock, so the second post can
  // still be answered.
  std::lock_guard guard(lock);
  EXPECT_TRUE(received.starts_with("POST /records HTTP/1.1")) << received;
  EXPECT_NE(received.find("Content-Type: application/json"), std::string::npos) << received;
  EXPECT_NE(received.find("X-Write-Key: abc"), std::string::npos) << received;
  // The blank line closes the headers, so this proves that the body follows them unchanged and
  // that nothing comes after it.
  EXPECT_TRUE(received.ends_with("\r\n\r\n{\"records\": []}")) << received;

  auto moved = http.Post(server.Url("/moved"), "{}", "application/json");
  PollUntilDone(http, *moved);
  EXPECT_EQ(moved->StatusCode(), 307);
  EXPECT_FALSE(redirected);
}

TEST(CurlHttp, NothingIsDoneBeforeTheNextPoll) {
  LoopbackServer server({{"/hello", [](Connection& c) { Answer(c, "200 OK", "hello world"); }}});
  desktop::CurlHttp http;
  // One address that answers, one with a scheme that is refused, and one port where nobody
  // listens. Even a failure that could be known at once must wait for Poll, so callers never find
  // a request finished straight after Get.
  const std::string urls[] = {server.Url("/hello"), "file:///etc/hostname",
                              "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/"};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    auto request = http.Get(url);
    // Give a quick answer every chance to arrive before looking.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::InProgress);
    EXPECT_EQ(request->Progress(), 0.0f);
    PollUntilDone(http, *request);
  }
}

TEST(CurlHttp, EndsEachKindOfFailureWithItsResult) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/";
  LoopbackServer server({
      {"/missing", [](Connection& c) { Answer(c, "404 Not Found", "no such page"); }},
      {"/garbage", [](Connection& c) { c.Send("this is not HTTP at all\r\n\r\n"); }},
      {"/cut", [](Connection& c) { c.Send("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nonly this"); }},
      {"/large", [](Connection& c) { Answer(c, "200 OK", std::string(65, 'x')); }},
      {"/large-unannounced", [](Connection& c) { c.Send("HTTP/1.1 200 OK\r\n\r\n" + std::string(65, 'x')); }},
      {"/largest-allowed", [](Connection& c) { Answer(c, "200 OK", std::string(64, 'x')); }},
      {"/to-file", [](Connection& c) { c.Send("HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\n\r\n"); }},
      {"/to-hello", [](Connection& c) { c.Send("HTTP/1.1 302 Found\r\nLocation: /hello\r\n\r\n"); }},
      {"/hello", [](Connection& c) { Answer(c, "200 OK", "hello world"); }},
  });
  // What a request must end with. A status of 0 means that no valid status line came; a transfer
  // that breaks later keeps the status it had, as /cut keeps 200.
  struct Case {
    std::string url;
    HttpResult result;
    int status;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {server.Url("/missing"), HttpResult::HttpError, 404, "no such page", "404"},
      {server.Url("/garbage"), HttpResult::NetworkError, 0, "", ""},
      {server.Url("/cut"), HttpResult::NetworkError, 200, "", "remaining"},
      {refused, HttpResult::NetworkError, 0, "", ""},
      {"file:///etc/hostname", HttpResult::NetworkError, 0, "", "only http:// and https://"},
      {"FTP://127.0.0.1/file", HttpResult::NetworkError, 0, "", "only http:// and https://"},
      {server.Url("/large"), HttpResult::NetworkError, 200, "", "larger than 64 bytes"},
      {server.Url("/large-unannounced"), HttpResult::NetworkError, 200, "", "larger than 64 bytes"},
      {server.Url("/largest-allowed"), HttpResult::Success, 200, std::string(64, 'x'), ""},
      {server.Url("/to-file"), HttpResult::NetworkError, 302, "", ""},
      {server.Url("/to-hello"), HttpResult::Success, 200, "hello world", ""},
  };
  // The limit is inclusive: 64 bytes pass and 65 fail, whether the length was announced in a
  // header or shows only as the body arrives.
  desktop::CurlHttp http({.maxBodyBytes = 64});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = http.Get(c.url);
    PollUntilDone(http, *request);
    EXPECT_EQ(request->Result(), c.result) << request->ErrorText();
    EXPECT_EQ(request->StatusCode(), c.status);
    // An empty text in a row means the body is not checked, not that it must be empty.
    if (!c.text.empty()) {
      EXPECT_EQ(request->Text(), c.text);
    }
    EXPECT_EQ(request->ErrorText().empty(), c.result == HttpResult::Success) << request->ErrorText();
    // An empty error is found in every string, so rows without one rely on the line above, which
    // wants some error text exactly when the request did not succeed.
    EXPECT_NE(request->ErrorText().find(c.error), std::string::npos) << request->ErrorText();
  }
}

TEST(CurlHttp, ReportsProgressWhileTheBodyArrives) {
  std::atomic<bool> release = false;
  LoopbackServer server({{"/halves", [&release](Connection& c) {
                            c.Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nfirst");
                            // Holds the second half back, so the test can look at a transfer that
                            // is surely unfinished.
                            c.WaitFor(release);
                            c.Send("-last");
                          }}});
  desktop::CurlHttp http;
  auto request = http.Get(server.Url("/halves"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (request->Progress() == 0.0f && std::chrono::steady_clock::now() < deadline) http.Poll();

  EXPECT_FALSE(request->IsDone());
  // "first" is 5 of the 10 announced bytes, hence exactly one half.
  EXPECT_EQ(request->Progress(), 0.5f);
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->ResponseHeader("Content-Length"), "10");
  // Must come after the checks above; set sooner, the rest could arrive while they run.
  release = true;
  PollUntilDone(http, *request);
  EXPECT_EQ(request->Result(), HttpResult::Success);
  EXPECT_EQ(request->Text(), "first-last");
}

TEST(CurlHttp, ASilentServerEndsAsANetworkError) {
  std::atomic<bool> never = false;
  LoopbackServer server({{"/silent", [&never](Connection& c) { c.WaitFor(never); }}});
  // One silent second ends the transfer well inside the five that PollUntilDone allows.
  desktop::CurlHttp http({.silentSeconds = 1});
  auto request = http.Get(server.Url("/silent"));
  PollUntilDone(http, *request);
  EXPECT_EQ(request->Result(), HttpResult::NetworkError);
}

// Destroys requests in the middle of a transfer, and a client before its request, then checks that
// what remains still works.
TEST(CurlHttp, DroppedRequestsAndClientsCleanUp) {
  std::atomic<bool> never = false;
  LoopbackServer server({
      {"/stalls",
       [&never](Connection& c) {
         c.Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nfirst");
         c.WaitFor(never);
       }},
      {"/hello", [](Connection& c) { Answer(c, "200 OK", "hello world"); }},
  });
  // Declared outside the loop so that it outlives each round's client. From the second round on,
  // the assignment below also destroys a request whose client is already gone.
  std::unique_ptr<device::HttpRequest> outlived;
  for (int round = 0; round < 3; ++round) {
    desktop::CurlHttp http;
    auto dropped = http.Get(server.Url("/stalls"));
    auto refused = http.Get("gopher://127.0.0.1/");
    outlived = http.Get(server.Url("/stalls"));
    // Gives the stalled transfers a chance to get under way, so that the resets drop requests in
    // use and not just fresh ones.
    for (int frame = 0; frame < 20; ++frame) http.Poll();
    dropped.reset();
    refused.reset();

    // The same client must still serve a new request after two were dropped and while a third is
    // stalled.
    auto next = http.Get(server.Url("/hello"));
    PollUntilDone(http, *next);
    EXPECT_EQ(next->Text(), "hello world");
    EXPECT_FALSE(outlived->IsDone());
  }
  // Its client is gone: the request has ended, and stays safe to read and to destroy.
  EXPECT_EQ(outlived->Result(), HttpResult::NetworkError);
  EXPECT_NE(outlived->ErrorText().find("shut down"), std::string::npos);
  outlived.reset();
}

}  // namespace

// The game's own download has no time-out of its own; the client is what ends a dead connection.
TEST(CurlHttpLimits, AConnectionIsGivenUpAfterTenSecondsAndASilentTransferAfterThirty) {
  // Reads the defaults alone, so nothing has to wait thirty seconds.
  const desktop::HttpLimits limits;
  EXPECT_EQ(limits.connectTimeoutSeconds, 10);
  EXPECT_EQ(limits.silentSeconds, 30);
}
