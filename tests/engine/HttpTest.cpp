/*
 * Sends real requests to small loopback servers and checks how each one ends: with a body, an
 * error status, a timeout, a refused scheme or an oversized reply. Requests finish on their own,
 * so each test waits for one before reading its result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Http.h"
#include "support/LoopbackServer.h"

namespace {

// Polls until the request is done or the deadline passes, so a request that hangs fails the test
// instead of blocking it.
bool WaitDone(const engine::HttpRequest& r, int seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!r.isDone() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return r.isDone();
}

TEST(Http, GetsABodyAndReportsStatus) {
  testsupport::LoopbackServer server("hello");
  auto ok = engine::Http::Get(server.url());
  ASSERT_TRUE(WaitDone(*ok));
  EXPECT_TRUE(ok->ok());
  EXPECT_EQ(ok->body(), "hello");
  EXPECT_FLOAT_EQ(ok->progress(), 1.0f);

  testsupport::LoopbackServer missing("", true, "404 Not Found");
  auto notFound = engine::Http::Get(missing.url());
  ASSERT_TRUE(WaitDone(*notFound));
  EXPECT_FALSE(notFound->ok());
  EXPECT_EQ(notFound->statusCode(), 404);
}

TEST(Http, TimesOutRefusesOtherSchemesAndCapsTheReply) {
  testsupport::LoopbackServer silent("", false);
  // Its own limit of 0.3 s ends this request long before WaitDone gives up.
  auto slow = engine::Http::Get(silent.url(), 0.3);
  ASSERT_TRUE(WaitDone(*slow));
  EXPECT_FALSE(slow->ok());
  EXPECT_FALSE(slow->error().empty());

  auto file = engine::Http::Get("file:///etc/passwd");
  ASSERT_TRUE(WaitDone(*file));
  EXPECT_FALSE(file->ok());
  EXPECT_TRUE(file->body().empty());

  testsupport::LoopbackServer big(std::string(5000, 'x'));
  // The body is 5000 bytes and the cap 1000.
  auto capped = engine::Http::Get(big.url(), 5, 1000);
  ASSERT_TRUE(WaitDone(*capped));
  EXPECT_FALSE(capped->ok());
}

}  // namespace
