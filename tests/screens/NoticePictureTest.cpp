/*
 * Serves good and bad answers from a local server and checks which of them end up as a sprite on
 * the notice image. The address reaches the component through the NoticeHost setting, so Fetch
 * writes that before it starts the download. Fetch then steps the engine until the component
 * reports that it has finished.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "screens/NoticePicture.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {
using screens::NoticePicture;
using testsupport::LoopbackServer;

std::string Png(int w, int h) {
  testsupport::TempFolder folder;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 200, 60, 255));
  const auto file = folder / "p.png";
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  // Binary mode keeps the bytes exactly as they were written.
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class NoticePictureTest : public ::testing::Test {
 protected:
  // The setting would otherwise carry over to later tests. The scenes are shut down here while
  // engine_, a member, is still alive.
  void TearDown() override {
    engine::Settings::DeleteKey("NoticeHost");
    engine::SceneManager::Shutdown();
  }
  // Downloads from a server and answers whether the image got a picture (of what size).
  std::optional<engine::Vector2> Fetch(const LoopbackServer* server) {
    if (server)
      engine::Settings::SetString("NoticeHost", "127.0.0.1:" + std::to_string(server->port()));
    else
      engine::Settings::DeleteKey("NoticeHost");
    auto* object = engine::GameObject::Create("Notice");
    auto* image = object->AddComponent<engine::Image>();
    auto* notice = object->AddComponent<NoticePicture>();
    notice->noticeImage = image;
    // The loop below sleeps for at least 400 x 5 ms = 2 s in total, so this timeout passes well
    // inside it even when the server never answers.
    notice->timeoutSeconds = 0.5;
    notice->Download();
    for (int i = 0; i < 400 && !notice->finished; ++i) {
      // The answer arrives in real time, so each step is preceded by a real pause.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine_.Step();
    }
    EXPECT_TRUE(notice->finished);
    if (!image->sprite) return std::nullopt;
    return image->sprite->size();
  }
  engine::Engine engine_{engine::EngineOptions{.headless = true}};
};

TEST_F(NoticePictureTest, OnlyABoundedWellFormedPngReachesTheBoard) {
  const std::string good = Png(6, 4);
  ASSERT_EQ(NoticePicture::PngSize(good), std::make_pair(6, 4));
  std::string huge = good;  // a header claiming 100000 x 4 pixels
  // Bytes 16 to 19 of a PNG hold its width, highest byte first: 0x000186a0 is 100000.
  huge[16] = 0, huge[17] = 1, huge[18] = '\x86', huge[19] = '\xa0';
  std::string broken = good.substr(0, good.size() / 2);
  broken[broken.size() - 3] ^= 0x5a;

  LoopbackServer ok(good);
  const auto picture = Fetch(&ok);
  ASSERT_TRUE(picture);
  EXPECT_EQ(*picture, (engine::Vector2{6, 4}));
  EXPECT_EQ(ok.requestLine(), std::string("GET ") + NoticePicture::kPath + " HTTP/1.1");

  // Each server fails in its own way: an oversized header, damaged data, text instead of a
  // picture, an error status, an early close and no reply at all.
  LoopbackServer tooLarge(huge), truncated(broken), text("<html>not here</html>"),
      missing("", {.status = "404 Not Found"}), closes("", {.reply = LoopbackServer::Reply::CloseEarly}),
      hangs("", {.reply = LoopbackServer::Reply::Hold});
  for (const LoopbackServer* server : {&tooLarge, &truncated, &text, &missing, &closes, &hangs})
    EXPECT_FALSE(Fetch(server)) << server->port();
  EXPECT_FALSE(Fetch(nullptr));  // no address set
}

}  // namespace
