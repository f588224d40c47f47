/*
 * Checks the clock that decides whether the activity is on, from parsing a reply to applying it
 * and falling back to the local time. Small servers on the loopback address play the time service,
 * and the clock finds them through two settings keys. A new clock fetches by itself on its first
 * frame, and DoAnctionGetNetTime asks for further fetches; the tests step the engine until the
 * count of ended fetches reaches a given total. The fixture's now_ stands for the device's local
 * time, so fallbacks can be compared exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/GameObject.h"
#include "meta/MetaFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {
using meta::ActivityDateCenter;
using metatest::Local;
using metatest::Wall;
using testsupport::LoopbackServer;

class ActivityDateCenterTest : public metatest::MetaFixture {
 protected:
  // The keys go before the base class tears down, so the next test starts with no service set.
  void TearDown() override {
    engine::Settings::DeleteKey("TimeServiceHost");
    engine::Settings::DeleteKey("TimeServicePort");
    MetaFixture::TearDown();
  }
  void PointAt(const LoopbackServer& server) {
    engine::Settings::SetString("TimeServiceHost", "127.0.0.1");
    engine::Settings::SetInt("TimeServicePort", server.port());
  }
  // Steps frames (with real time passing for the HTTP worker) until `ended` fetches have ended.
  bool WaitForFetches(std::int64_t ended) {
    // `ended` is a running total, not a number of further fetches. The loop gives up after 1000
    // turns of at least 5 ms, about 5 s.
    for (int i = 0; i < 1000 && ActivityDateCenter::fetchesEnded() < ended; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine_.Step();
    }
    return ActivityDateCenter::fetchesEnded() >= ended;
  }
  ActivityDateCenter* NewClock(double timeout = 10) {
    auto* clock = engine::GameObject::Create("ActivityDateCenter")->AddComponent<ActivityDateCenter>();
    // Set before the first frame is stepped, so the clock's own first fetch already uses it.
    clock->timeoutSeconds = timeout;
    return clock;
  }
};

// A reply counts as readable when it has two values and the second is a usable number; it counts
// as the server's only when the first is 200. 1623340800 is 16:00 UTC on 10 June 2021, which is
// midnight on 11 June at UTC+8. The extra half second is 5,000,000 ticks of 100 ns. With status
// 500 the reply is still readable, but the time returned is the local clock's.
TEST_F(ActivityDateCenterTest, ReadingTheReply) {
  struct Case {
    const char* reply;
    bool readable, fromServer;
    std::int64_t wall;  // the stored time on the device's wall clock (UTC+8) when from the server
  } cases[] = {
      {R"(["200", "1623340800"])", true, true, Wall(2021, 6, 11)},
      {R"({"code": 200, "time": 1623340800.5})", true, true, Wall(2021, 6, 11) + 5'000'000},
      {R"({"time": 1623340800, "code": "200"})", true, false, 0},  // by position, not by name
      {R"(["500", 1623340800])", true, false, 0},
      {R"(["200", "12abc"])", false, false, 0},
      {R"(["200", null])", false, false, 0},
      {R"(["200", 1e300])", false, false, 0},
      {R"(["200"])", false, false, 0},
      {"<html>bad gateway</html>", false, false, 0},
      {"", false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto reply = ActivityDateCenter::ReadReply(c.reply);
    ASSERT_EQ(reply.has_value(), c.readable);
    if (!reply) continue;
    EXPECT_EQ(reply->fromServer, c.fromServer);
    EXPECT_EQ(reply->time.LocalWallTicks(), c.fromServer ? c.wall : now_.LocalWallTicks());
  }
}

TEST_F(ActivityDateCenterTest, FetchesFromTheServiceAndFallsBackToTheLocalClock) {
  LoopbackServer good(R"({"status":"200","time":"1623340800"})");
  LoopbackServer closes("", {.reply = LoopbackServer::Reply::CloseEarly});
  LoopbackServer garbage("\x01\x02 garbage {");
  LoopbackServer failing("oops", {.status = "503 Service Unavailable"});
  LoopbackServer hangs("", {.reply = LoopbackServer::Reply::Hold});
  testsupport::LogCapture log;

  PointAt(good);
  // The short timeout is for the server that holds its reply: that fetch can end only by timing
  // out, and must do so within the wait.
  auto* clock = NewClock(0.5);
  EXPECT_EQ(clock->GetCurrentTime(), core::SaveDateTime::MinValue());  // before the first fetch ends
  ASSERT_TRUE(WaitForFetches(1));
  EXPECT_EQ(good.requestLine(), std::string("GET ") + ActivityDateCenter::kPath + " HTTP/1.1");
  EXPECT_EQ(clock->GetCurrentTime().LocalWallTicks(), Wall(2021, 6, 11));
  EXPECT_TRUE(clock->isInCNActivity());
  EXPECT_TRUE(log.Contains("获取的网络时间： "));

  int ended = 1;
  for (const LoopbackServer* bad : {&closes, &garbage, &failing, &hangs}) {
    PointAt(*bad);
    // The minute changes with each round, 9:01 to 9:04, so a time left over from the previous
    // server cannot pass the check.
    now_ = Local(2024, 5, 1, 9, ended);
    clock->DoAnctionGetNetTime();
    ASSERT_TRUE(WaitForFetches(++ended));
    EXPECT_EQ(clock->GetCurrentTime(), now_) << bad->requestLine();
    EXPECT_FALSE(clock->isInCNActivity());
  }
  // No service set: the local clock at once.
  engine::Settings::DeleteKey("TimeServiceHost");
  now_ = Local(2024, 5, 2);
  clock->DoAnctionGetNetTime();
  ASSERT_TRUE(WaitForFetches(++ended));
  EXPECT_EQ(clock->GetCurrentTime(), now_);
}

TEST_F(ActivityDateCenterTest, AReplyOlderThanTheNewestAppliedIsIgnored) {
  // The two replies are a day apart, 11 and 12 June at UTC+8, so the stored time shows which one
  // was applied. The delay makes the first request finish last.
  LoopbackServer slow(R"(["200", 1623340800])", {.delay = std::chrono::milliseconds(400)});
  LoopbackServer fast(R"(["200", 1623427200])");
  PointAt(slow);
  auto* clock = NewClock();
  engine_.Step();  // the first frame's fetch asks the slow one
  PointAt(fast);
  clock->DoAnctionGetNetTime();
  // Waits for both fetches, so the late reply has arrived by the time the stored time is checked.
  ASSERT_TRUE(WaitForFetches(2));
  EXPECT_EQ(clock->GetCurrentTime().LocalWallTicks(), Wall(2021, 6, 12));
  // Shows that the slow server really was asked; otherwise the test would pass without any late
  // reply.
  EXPECT_EQ(slow.requests(), 1);
}

TEST_F(ActivityDateCenterTest, TheEventWindowAndTheRunningTime) {
  auto* clock = NewClock();
  // In this mode the clock follows now_ directly, so the window's edges can be checked without
  // stepping a frame. It opens at 00:00:00 on 11 June and still holds at 23:59:59 on 20 June.
  clock->isUseLocalTime = true;
  now_ = Local(2021, 6, 20, 23, 59, 59);
  EXPECT_TRUE(clock->isInCNActivity());
  EXPECT_EQ(clock->GetCurrentTime(), now_);
  now_ = Local(2021, 6, 21);
  EXPECT_FALSE(clock->isInCNActivity());
  now_ = Local(2021, 6, 10, 23, 59, 59);
  EXPECT_FALSE(clock->isInCNActivity());
  now_ = Local(2021, 6, 11);
  EXPECT_TRUE(clock->isInCNActivity());

  // The stored time stands still between fetches; the running time moves on with real time.
  clock->isUseLocalTime = false;
  now_ = Local(2021, 6, 20, 23, 59, 58);
  clock->DoAnctionGetNetTime();  // no service set: stores the local clock
  // Two fetches are due: the one just requested and the clock's own on its first frame.
  ASSERT_TRUE(WaitForFetches(2));
  EXPECT_TRUE(clock->isInCNActivity());
  engine_.StepFrames(30);  // 23:59:58.5
  EXPECT_TRUE(clock->isInCNActivity());
  engine_.StepFrames(60);  // 23:59:59.5, past the window's last second
  EXPECT_FALSE(clock->isInCNActivity());
  EXPECT_EQ(clock->GetCurrentTime(), now_);
  // The 90 frames stepped above make 1.5 s; asking for at least 1.4 s leaves a little slack.
  EXPECT_GE(ActivityDateCenter::DateTimeNow().ticks,
            now_.ticks + 14 * core::SaveDateTime::TicksPerSecond / 10);

  // The first clock stays the instance; the main menu's refetch is skipped on the local clock.
  EXPECT_EQ(ActivityDateCenter::Instance(), clock);
  EXPECT_EQ(ActivityDateCenter::Ensure(), clock);
  clock->isUseLocalTime = true;
  // Counting started fetches shows at once, without stepping, that none was begun.
  const auto started = ActivityDateCenter::fetchesStarted();
  clock->DoAnctionGetNetTime();
  EXPECT_EQ(ActivityDateCenter::fetchesStarted(), started);
}

}  // namespace
