/*
 * Checks the save tree in memory: sections and records that come into being on first use,
 * snapshots that share nothing with the live tree, and the freshness and star sums worked out from
 * it. Snapshot also fills in the sections missing from the live tree, so it changes its argument.
 * The sums walk the packs of the shared SaveContent, which has to be set before them and is reset
 * afterwards.
 */
#include <gtest/gtest.h>

#include "core/save/SaveContent.h"
#include "core/save/SaveData.h"
#include "core/save/SaveHelper.h"
#include "core/save/SaveSerializer.h"

namespace {
using core::CharacterId;
using core::SaveData;
using core::SaveHelper;

TEST(SaveData, ASnapshotCreatesEverySectionAndSharesNothing) {
  SaveData live;
  live.Progress();
  live.VoiceMakerSettingsSave().existsVoiceType->push_back(core::VoiceType::Jump001);
  SaveData snapshot = SaveData::Snapshot(live);
  ASSERT_TRUE(snapshot.ownedCharacters);
  EXPECT_EQ(*snapshot.ownedCharacters, std::vector<SaveData::CharacterSave>{{CharacterId::Blob}});
  EXPECT_EQ(*live.ownedCharacters, std::vector<SaveData::CharacterSave>{{CharacterId::Blob}});
  EXPECT_TRUE(live.qualitySettings && live.tutorialProgress && live.dailyChallengeRecords &&
              live.purchasedPacks);
  // Recorded voices live in their files: the snapshot writes an empty list, the live tree keeps its own.
  EXPECT_TRUE(snapshot.VoiceMakerSettingsSave().existsVoiceType->empty());
  EXPECT_EQ(live.VoiceMakerSettingsSave().existsVoiceType->size(), 1u);

  // Changes a set, a lane map and a plain number on both sides of the second snapshot. If it
  // shared a container with the live tree, the later additions would show up in it.
  live.GetProgressForLevel(0, 0).pickedUpCoins.Add({1, 1});
  live.GetProgressForLevel(0, 0).recordsPerLane.Set(0, {9, 9});
  live.Player().coins = 1;
  SaveData second = SaveData::Snapshot(live);
  live.GetProgressForLevel(0, 0).pickedUpCoins.Add({2, 2});
  live.GetProgressForLevel(0, 0).recordsPerLane.Set(1, {5, 5});
  live.Player().coins = 2;
  EXPECT_EQ(second.GetProgressForLevel(0, 0).pickedUpCoins.size(), 1u);
  // Lane 1 was set in the live tree after the snapshot, which therefore still gives (-1, -1), the
  // value of a lane without a record.
  EXPECT_EQ(*second.GetProgressForLevel(0, 0).recordsPerLane.Find(1), core::Position(-1, -1));
  EXPECT_EQ(second.Player().coins, 1);
}

TEST(SaveData, LookupsCreateRecordsThatStayInPlace) {
  SaveData save;
  auto& first = save.GetProgressForLevel(0, 1);
  first.tries = 7;
  // Callers hold references to records, so the container must not move its elements as it grows;
  // otherwise first would dangle here.
  for (int i = 0; i < 100; ++i) save.GetProgressForLevel(1, i);
  EXPECT_EQ(first.tries, 7) << "a live record keeps its address while others are added";
  EXPECT_EQ(&save.GetProgressForLevel(0, 1), &first);
  EXPECT_EQ(save.GetTutorialProgress(3), SaveData::TutorialProgressSave(0, false));
  EXPECT_EQ(save.GetDailyChallangeRecordForDifficulty(core::DailyChallengeDifficulty::Hard).totalScore, 0);
  EXPECT_EQ(save.Progress().size(), 101u);
}

TEST(SaveHelper, FreshnessAndStars) {
  core::SaveContent facts;
  facts.levelPacks = {{"a", "b"}, {"c", "d"}};
  core::SaveContent::SetCurrent(facts);
  SaveData save = SaveData::CreateEmpty();
  save.GetProgressForLevel(0, 0) = SaveData::LevelProgressSave(true, 10, 4);
  save.GetProgressForLevel(0, 1) = SaveData::LevelProgressSave(true, 30, 3);
  save.GetProgressForLevel(1, 0) = SaveData::LevelProgressSave(true, 50, 2);
  save.GetProgressForLevel(5, 5) = SaveData::LevelProgressSave(true, 50, 90);  // outside every pack
  save.OwnedCharacters().push_back({CharacterId::Fox});
  save.DailyChallenge().totalTries = 1;
  // Three finished stages, two characters (the default Blob and Fox) and 4 + 3 + 2 + 1 tries give
  // 60000 + 14000 + 1100 = 75100. The 90 tries of stage (5, 5) do not count.
  EXPECT_EQ(SaveHelper::GetSaveFreshness(save), 3 * 20000 + 2 * 7000 + 10 * 110);
  EXPECT_EQ(save.Progress().size(), 5u) << "the walk gives every stage of every pack a record";
  EXPECT_EQ(SaveHelper::GetCollectedStarsForLevel(save, 1, 0), 3);
  EXPECT_EQ(SaveHelper::GetCollectedStarsForLevel(save, 0, 1), 2);
  EXPECT_EQ(SaveHelper::GetCollectedStarsForLevel(save, 1, 1), 0);
  EXPECT_EQ(SaveHelper::GetTotalCollectedStars(save), 6);
  // 32-bit arithmetic wraps as on the device instead of overflowing.
  save.GetProgressForLevel(1, 1).tries = 20'000'000;
  EXPECT_EQ(SaveHelper::GetSaveFreshness(save),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(3 * 20000 + 2 * 7000 + 20'000'010LL * 110)));
  // The facts are shared by the process, so later tests must not find these packs.
  core::SaveContent::SetCurrent({});
}

}  // namespace
