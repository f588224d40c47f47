// The whole publisher path on the desktop: the bridge, the layer's cloud folder and the save
// store, from the login through an upload and a download back.
#include <gtest/gtest.h>

#include "core/cloud/CloudBridgeHost.h"
#include "core/levels/FileManager.h"
#include "core/save/SaveFixture.h"
#include "core/save/SaveManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/DesktopPublisherActivity.h"

namespace {
using core::FileManager;
using platform::DesktopPublisherActivity;
using platform::Plugin_Fenwo;

// Joins a real store, the save facade and the bridge to the desktop layer, which answers after a
// set number of frames. Upload and Download each step the engine far enough for that answer to
// arrive.
class CloudRoundTripTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // Both settings are in place before the layer is fetched below, and the previous instance is
    // dropped so that no state from another test carries over.
    engine::Settings::SetString("Publisher.PlayerUid", "alice");
    engine::Settings::SetInt("Publisher.AnswerFrames", 2);
    platform::PublisherActivity::SetInstance(nullptr);
    core::CloudBridgeHost::Install();
    // With an hour as the interval, a queued save stays unwritten until something forces it out,
    // which lets the tests tell queued from written.
    store_.emplace(core::SaveDatabase::Options{std::chrono::hours(1)});
    facade_ = engine::GameObject::Create("save")->AddComponent<core::SaveManager>();
    facade_->Init(&*store_, nullptr);
    bridge_ = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
    layer_ = std::dynamic_pointer_cast<DesktopPublisherActivity>(platform::PublisherActivity::getInstance());
  }
  void TearDown() override {
    Plugin_Fenwo::SetCloudHost(nullptr);
    platform::PublisherActivity::SetInstance(nullptr);
    // The scene goes before the store, because the facade in it was given a pointer to that store.
    engine::SceneManager::Shutdown();
    store_.reset();
    SaveFixture::TearDown();
  }
  void Upload() {
    bridge_->DoAndroidCloudSave(bridge_->cs_fileName, bridge_->cs_version,
                                FileManager::LocalDataConvertToByteArray());
    // One frame more than the two the layer takes to answer.
    engine_.StepFrames(3);
  }
  void Download() {
    bridge_->DoAndroidCloudLoad(bridge_->cs_fileName);
    // Waits for the reads first, so that the frame count that follows does not depend on the speed
    // of the disk.
    DesktopPublisherActivity::WaitForReads();
    engine_.StepFrames(3);
  }

  // Declared first and therefore destroyed last, after the members that were set up on top of it.
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::optional<core::SaveDatabase> store_;
  core::SaveManager* facade_ = nullptr;
  Plugin_Fenwo* bridge_ = nullptr;
  std::shared_ptr<DesktopPublisherActivity> layer_;
};

TEST_F(CloudRoundTripTest, AnUploadCarriesTheLatestCoinsAndADownloadBringsThemBack) {
  ASSERT_TRUE(layer_);
  engine_.StepFrames(DesktopPublisherActivity::loginFrames + 2);
  EXPECT_EQ(bridge_->uid, "alice");
  EXPECT_TRUE(bridge_->isLoginCloudSave);
  EXPECT_TRUE(bridge_->hasDelayEvent) << "no main menu yet: the passive download waits";

  facade_->AddCoinsOutsideOfStage(5);  // queued; the writer has not run
  Upload();
  // A fresh save starts with 50 coins, so the 5 queued ones make 55.
  EXPECT_EQ(CoinsIn(layer_->CloudFile("brq")), 55);

  facade_->AddCoinsOutsideOfStage(900);
  // Puts 955 in the local file, so the 55 seen after the download can only have come from the
  // cloud copy.
  store_->Flush();
  Download();
  EXPECT_EQ(facade_->GetTotalCollectedCoins(), 55);
  EXPECT_EQ(CoinsIn(MainFile()), 55);
  // A further coin shows that the facade now builds on the adopted save: 56, where a stale balance
  // would give 956.
  facade_->AddCoinsOutsideOfStage(1);
  store_->Flush();
  EXPECT_EQ(CoinsIn(MainFile()), 56);
}

TEST_F(CloudRoundTripTest, GarbageFromTheCloudLeavesTheLocalSaveAsItWas) {
  engine_.StepFrames(DesktopPublisherActivity::loginFrames + 2);
  facade_->AddCoinsOutsideOfStage(5);
  store_->Flush();
  const std::string before = *engine::AtomicFile::Read(MainFile());
  // Nothing has been uploaded in this test, so the cloud folder may not exist yet.
  std::filesystem::create_directories(layer_->CloudFile("brq").parent_path());
  ASSERT_TRUE(engine::AtomicFile::Write(layer_->CloudFile("brq"), "garbage from the cloud"));
  Download();
  EXPECT_EQ(*engine::AtomicFile::Read(MainFile()), before);
  EXPECT_EQ(facade_->GetTotalCollectedCoins(), 55);
}

}  // namespace
