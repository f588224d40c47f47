/*
 * Pins down the save text and the reader's tolerance. Trees built in code are serialized and
 * compared with literal text, so field order, number format and null sections all count as part of
 * the format. The other direction feeds hand-written JSON to the reader: a value that does not fit
 * costs only itself, while broken JSON or a root that is not an object fails the whole read. Most
 * read tests also write the result again, since a loaded save must produce a text that reads back
 * to the same text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/save/SaveJson.h"
#include "core/save/SaveSerializer.h"

namespace {
using core::SaveData;
using core::SaveSerializer;

// The text of a brand-new save file, byte for byte.
const char* const kEmptySaveText =
    R"({"settings":{"masterVolume":1.0,"musicVolume":1.0,"soundVolume":1.0,"language":"","tapIndicator":true,"autoSync":"Undecided"},"qualitySettings":null,"player":{"coins":50,"tutorialCompleted":false,"selectedCharacter":"Blob","lastPlayedStage":{"levelPack":0,"levelNumber":0},"rateItSuppressed":false,"removeAdsPurchased":false,"freeCheckpointsPurchased":false,"removeAdsGiven":false,"unlockedAll":false,"unlockedAllCharacter":false,"unlockedCharacter12":false,"permanentShield":false,"lastRecievedRewardCoin":10,"playCount":0,"dailyChallengeLeaderboardScore":0,"jumpCount":0,"dieBySpikesCount":0,"jumpOverSpikesCount":0,"jumpUpCount":0,"shieldCount":0,"shieldDailyCount":0,"UID":"none"},"voiceMakerSettingsSave":null,"ownedMusicList":null,"selectedMusic":null,"stats":{"totalPoints":0,"totalCoins":0,"totalJumps":0},"ownedCharacters":null,"purchasedPacks":null,"progress":{},"winLevelGiftDict":{},"dailyChallenge":{"lastLaunchTime":0,"progress":{"finished":false,"pointsCollected":0,"tries":0,"pickedUpCoins":[],"lastDeathPosition":{"index":-1,"height":-1},"recordsPerLane":[{"Key":0,"Value":{"index":-1,"height":-1}},{"Key":1,"Value":{"index":-1,"height":-1}},{"Key":2,"Value":{"index":-1,"height":-1}}],"allCoinsCollected":false,"percent":0.0,"bestPercent":0.0},"totalTries":0,"percent":0,"winStreak":0,"lastWinTime":0,"difficulty":"Unselected","dailyAdvLooked":false,"dailyLowSelected":false,"dailyMediumSelected":false,"dailyHighSelected":false,"todayDiscount":0,"todayDiscountRate":0,"buyGiftPackTimes":2,"dayCanDrawLottery":true,"residueDegree":3,"tadayVideoCoinsGetCount":10},"expand":{"FirstDay":0,"tutorialPassed":0,"GIFT":0,"GIFT_1":0,"GIFT_2":0,"firstGetCoinsForAD":0,"DAY_GIFT":null,"VideoSwitch":null,"LeftTaps":0,"RightTaps":0,"PermanentShield":0,"Freecheckpoints_Number":0,"SaveName":"Test","seedInputFieldText":"0","tilesInputFieldText":"1","coinsInputFieldText":"100","easySliderValue":1.0,"mediumSliderValue":1.0,"hardSliderValue":1.0,"IsChina":"","cnActivitySignDay":0,"cnLastSignTime":"0001-01-01T00:00:00.0000000","lastBuyGoods":"0001-01-01T00:00:00.0000000"},"dailyChallengeRecords":null,"tutorialProgress":null})";

// The comparison is against one literal, so adding, renaming or reordering a saved field, or
// changing a default such as the 50 starting coins, fails here until the literal is changed too.
TEST(SaveSerializer, EmptySaveIsWrittenExactly) {
  EXPECT_EQ(SaveSerializer::Serialize(SaveData::CreateEmpty()), kEmptySaveText);
}

// Serialize also accepts a single progress record, which keeps the expected text short. The coins
// appear in the order they were added.
TEST(SaveSerializer, CompletedStageWithTwoCoinsIsWrittenExactly) {
  // The arguments are finished, points collected and tries, as the expected text shows: true, 35
  // and 4. The last death position and the three lane records are left at their defaults of -1.
  SaveData::LevelProgressSave p(true, 35, 4);
  p.pickedUpCoins.Add({12, 1});
  p.pickedUpCoins.Add({30, 2});
  // A whole float keeps a decimal point in the text, so this is written as 1.0 and not as 1,
  // unlike the integer fields beside it.
  p.percent = 1.0f;
  p.bestPercent = 1.0f;
  EXPECT_EQ(
      SaveSerializer::Serialize(p),
      R"({"finished":true,"pointsCollected":35,"tries":4,"pickedUpCoins":[{"index":12,"height":1},{"index":30,"height":2}],"lastDeathPosition":{"index":-1,"height":-1},"recordsPerLane":[{"Key":0,"Value":{"index":-1,"height":-1}},{"Key":1,"Value":{"index":-1,"height":-1}},{"Key":2,"Value":{"index":-1,"height":-1}}],"allCoinsCollected":false,"percent":1.0,"bestPercent":1.0})");
}

}  // namespace

namespace {
using core::CharacterId;
using core::DailyChallengeDifficulty;
using core::SaveJson;

// Floats are widened to double and written with up to 15 significant digits. 0.3f is really
// 0.3000000119209289..., so the text is 0.300000011920929, not 0.3. Very small and very large
// values switch to an exponent with a capital E, a sign and at least two digits, and whole values
// get ".0".
TEST(SaveSerializer, ScalarsAreWrittenInTheSaveDialect) {
  struct FloatCase {
    float value;
    const char* text;
  } floats[] = {{1.0f, "1.0"},
                {0.5f, "0.5"},
                {0.3f, "0.300000011920929"},
                {0.0f, "0.0"},
                {-2.0f, "-2.0"},
                {1e-5f, "9.99999974737875E-06"},
                {1e20f, "1.00000002004088E+20"},
                {123456.0f, "123456.0"}};
  for (const auto& c : floats) {
    std::string out;
    SaveJson::WriteFloat(out, c.value);
    // The streamed value names the failing row, as all rows share this one line.
    EXPECT_EQ(out, c.text) << c.value;
  }
  struct StringCase {
    // A std::string and not a const char*, because one row ends in a NUL character, which a C
    // string would drop.
    std::string value;
    const char* text;
  } strings[] = {
      {"plain", R"("plain")"},
      {"q\"b\\", R"("q\"b\\")"},
      {std::string("\a\b\f\n\r\t") + '\0', R"("\a\b\f\n\r\t\0")"},
      {"\x01\x7f", "\"\x01\x7f\""},                   // other control characters stay as they are
      {"\xE4\xB8\xAD\xC3\xA9", R"("\u4e2d\u00e9")"},  // above 127: UTF-16 units, lower-case hex
      {"\xF0\x9F\x8E\xB5", R"("\ud83c\udfb5")"},      // outside the first plane: a surrogate pair
      {"\xFF", R"("\ufffd")"},                        // bytes that are not UTF-8
  };
  for (const auto& c : strings) {
    std::string out;
    SaveJson::WriteString(out, c.value);
    EXPECT_EQ(out, c.text);
  }
}

// An enum-keyed dictionary becomes an object with the enum names as property names. Integer and
// record keys become an array of Key/Value pairs instead. One save holds all the kinds, and the
// text must then read back to an equal tree.
TEST(SaveSerializer, DictionariesUseObjectsForEnumKeysAndKeyValueArraysOtherwise) {
  SaveData save;
  save.WinLevelGiftDict().Set(3, true);
  // The getter returns a reference to the stored record and makes it if absent, so assigning
  // through it is enough to put a "Hard" entry in the text. The progress getter on the next line
  // works the same way.
  save.GetDailyChallangeRecordForDifficulty(DailyChallengeDifficulty::Hard).totalScore = 12;
  save.GetProgressForLevel(0, 1).tries = 2;
  // Called only for its effect: the accessor creates the dictionary, which turns the section from
  // null into an empty object in the text.
  save.TutorialProgress();
  const std::string text = SaveSerializer::Serialize(save);
  EXPECT_NE(text.find(R"("winLevelGiftDict":[{"Key":3,"Value":true}])"), std::string::npos);
  EXPECT_NE(text.find(R"("dailyChallengeRecords":{"Hard":{"totalScore":12}})"), std::string::npos);
  // Only the start of the record is searched for, up to the tries, so this check does not depend
  // on the fields that follow them.
  EXPECT_NE(
      text.find(
          R"("progress":[{"Key":{"levelPack":0,"levelNumber":1},"Value":{"finished":false,"pointsCollected":0,"tries":2,)"),
      std::string::npos);
  EXPECT_NE(text.find(R"("tutorialProgress":{})"), std::string::npos);

  auto back = SaveSerializer::Deserialize(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetProgressForLevel(0, 1).tries, 2);
  // Checked after the getter above on purpose: had the key not been found by its values, the
  // getter would have added a second entry and the size would be 2.
  EXPECT_EQ(back->Progress().size(), 1u);
  EXPECT_EQ(*back, save);
  EXPECT_EQ(SaveSerializer::Serialize(*back), text);
}

// Sections written as null stay absent after a read and are filled by their accessors on first
// use, with Blob as the owned character and Ingame001 as the selected music.
TEST(SaveSerializer, NewTreeReadBackFillsSectionsLazily) {
  auto back = SaveSerializer::Deserialize(kEmptySaveText);
  ASSERT_TRUE(back);
  // Reads the field itself and must come before the accessor call below, which would fill it.
  EXPECT_FALSE(back->ownedCharacters.has_value());
  ASSERT_EQ(back->OwnedCharacters().size(), 1u);
  EXPECT_EQ(back->OwnedCharacters()[0].character, CharacterId::Blob);
  EXPECT_EQ(back->SelectedMusic().music, core::MusicType::Ingame001);
  // Filling sections in one tree must not leak into the defaults of the next, so a newly created
  // save still gives the reference text.
  EXPECT_EQ(SaveSerializer::Serialize(SaveData::CreateEmpty()), kEmptySaveText);
}

TEST(SaveSerializer, SixtyFourBitValuesSurviveExactly) {
  SaveData save = SaveData::CreateEmpty();
  save.DailyChallenge().lastLaunchTime = -8584963542917518414LL;  // a local date-time
  // This is 2^53 + 1. A reader that passed numbers through a double would give back
  // 9007199254740992, one less.
  save.DailyChallenge().lastWinTime = 9007199254740993LL;         // not representable as a double
  auto back = SaveSerializer::Deserialize(SaveSerializer::Serialize(save));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->DailyChallenge().lastLaunchTime, -8584963542917518414LL);
  EXPECT_EQ(back->DailyChallenge().lastWinTime, 9007199254740993LL);
}

// Lenient reading: the value that does not fit is skipped and the rest still loads.
TEST(SaveSerializer, ValuesThatDoNotFitKeepTheirDefaults) {
  // Each row is a text and a check on the tree read from it. The check takes a non-const save
  // because accessors may create sections. Among the rows: 4294967296 is 2^32 and too big for the
  // coins, so they stay at 50; of two "player" sections the later value wins; an explicit empty
  // lane list stays empty and does not regain the three defaults; a leading byte order mark is
  // accepted.
  struct Case {
    const char* text;
    bool (*check)(SaveData&);
  } cases[] = {
      {R"({"player":{"selectedCharacter":"Nobody","coins":7}})",
       [](SaveData& s) {
         // The bad character name costs only that field. The coins beside it, in the same section,
         // are still read.
         return s.Player().selectedCharacter == CharacterId::Blob && s.Player().coins == 7;
       }},
      {R"({"player":{"selectedCharacter":999}})",  // a number outside the enumeration
       [](SaveData& s) { return s.Player().selectedCharacter == CharacterId::Blob; }},
      {R"({"player":{"selectedCharacter":63}})",
       [](SaveData& s) { return s.Player().selectedCharacter == CharacterId::Snake; }},
      {R"({"player":{"coins":"many","tutorialCompleted":1}})",
       [](SaveData& s) { return s.Player().coins == 50 && !s.Player().tutorialCompleted; }},
      {R"({"player":{"coins":4294967296}})", [](SaveData& s) { return s.Player().coins == 50; }},
      {R"({"player":{"coins":1.5}})", [](SaveData& s) { return s.Player().coins == 50; }},
      {R"({"unknownSection":{"a":1},"stats":{"totalPoints":3,"extra":true}})",
       [](SaveData& s) { return s.Stats().totalPoints == 3; }},
      // A null or a non-record element is left out; a record whose field does not fit keeps it.
      {R"({"ownedCharacters":[{"character":"Snake"},null,"Amigo",{"character":"Nobody"},{"character":1}]})",
       [](SaveData& s) {
         // Five elements give three characters. Snake is kept, null and the bare string "Amigo"
         // are dropped, the record with an unknown name stays with its default Blob, and the
         // number 1 is accepted as Amigo.
         return s.OwnedCharacters() == std::vector<SaveData::CharacterSave>{
                                           {CharacterId::Snake}, {CharacterId::Blob}, {CharacterId::Amigo}};
       }},
      {R"({"purchasedPacks":[1,2.5,"3",4]})",
       [](SaveData& s) {
         // 2.5 is not rounded and the string "3" is not converted; both are dropped and the order
         // of the others is kept.
         return s.PurchasedPacks() == std::vector<std::int32_t>{1, 4};
       }},
      {R"({"winLevelGiftDict":[{"Key":1,"Value":true},{"Key":"x","Value":true},{"Key":3,"Value":true}]})",
       [](SaveData& s) { return s.WinLevelGiftDict().size() == 1 && s.WinLevelGiftDict().Contains(1); }},
      {R"({"dailyChallengeRecords":{"Easy":{"totalScore":4},"Bogus":{"totalScore":1}}})",
       [](SaveData& s) { return s.DailyChallengeRecords().size() == 1; }},
      {R"({"dailyChallengeRecords":[{"Key":"Medium","Value":{"totalScore":9}}]})",
       [](SaveData& s) {
         // The writer uses an object for this dictionary, but the reader also takes the Key/Value
         // array form with the enum name as key.
         return s.GetDailyChallangeRecordForDifficulty(DailyChallengeDifficulty::Medium).totalScore == 9;
       }},
      {R"({"dailyChallenge":{"progress":null,"percent":5}})",
       [](SaveData& s) { return s.DailyChallenge().percent == 5 && s.DailyChallenge().progress.tries == 0; }},
      {R"({"settings":{"masterVolume":"NaN","musicVolume":0}})",
       [](SaveData& s) { return std::isnan(s.Settings().masterVolume) && s.Settings().musicVolume == 0.0f; }},
      {R"({"settings":{"language":null}})", [](SaveData& s) { return !s.Settings().language.has_value(); }},
      {R"({"expand":{"cnLastSignTime":"2021-02-03T04:05:06.7000000Z","lastBuyGoods":"garbage"}})",
       [](SaveData& s) {
         // The trailing Z makes the time UTC. The unreadable text leaves the other field at its
         // default, the minimum date.
         return s.Expand().cnLastSignTime.kind == core::DateTimeKind::Utc &&
                s.Expand().lastBuyGoods == core::SaveDateTime::MinValue();
       }},
      {R"({"player":{"coins":1},"player":{"coins":2}})", [](SaveData& s) { return s.Player().coins == 2; }},
      {R"({"progress":[{"Key":{"levelPack":0,"levelNumber":2},"Value":{"recordsPerLane":[]}}]})",
       [](SaveData& s) { return s.GetProgressForLevel(0, 2).recordsPerLane.empty(); }},
      {"\xEF\xBB\xBF{\"stats\":{\"totalJumps\":1}}", [](SaveData& s) { return s.Stats().totalJumps == 1; }},
  };
  for (const auto& c : cases) {
    std::vector<std::string> warnings;
    auto save = SaveSerializer::Deserialize(c.text, nullptr, &warnings);
    ASSERT_TRUE(save) << c.text;
    // The check runs before the text is written, so sections its accessors created are part of the
    // round trip below.
    EXPECT_TRUE(c.check(*save)) << c.text;
    // Whatever was read writes a text that reads back to itself.
    const std::string once = SaveSerializer::Serialize(*save);
    auto again = SaveSerializer::Deserialize(once);
    ASSERT_TRUE(again) << c.text;
    // Texts are compared and not trees, which also suits the row with a NaN volume: a NaN does not
    // compare equal to itself, but its text does.
    EXPECT_EQ(SaveSerializer::Serialize(*again), once) << c.text;
  }
}

// The counterpart of the lenient cases: here there is no tree to return. The rows cover an empty
// text, roots that are valid JSON but not objects, an unclosed object, text after the end, an
// unknown escape, single quotes, a leading zero and 200 unclosed nested arrays.
TEST(SaveSerializer, OnlyTextThatIsNotJsonOrNotAnObjectFailsTheRead) {
  const std::string failing[] = {"",
                                 "not json",
                                 "[1,2]",
                                 "\"text\"",
                                 "null",
                                 "{\"a\":1",
                                 "{\"a\":1}x",
                                 "{\"a\":\"\\q\"}",
                                 "{'a':1}",
                                 "{\"a\":01}",
                                 std::string(200, '[')};
  for (const std::string& text : failing) {
    std::string error;
    EXPECT_FALSE(SaveSerializer::Deserialize(text, &error)) << text;
    // A failed read must also give a reason, for each of the rows.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
