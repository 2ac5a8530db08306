/*
 * Checks the encrypted preferences and the game data that is saved through them. The first group
 * fixes the keys and looks at the raw store, to pin the stored form and to see that edited or
 * mistyped values read as absent. The second plays through launches over one store, where a second
 * launch shows what really was saved, and covers limits, damaged records and a backup.
 */
#include <climits>

#include "CoreTest.h"
#include "core/CorePorts.h"
#include "core/DataManager.h"
#include "platform/Ciphers.h"
#include "platform/PreferenceStore.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;

class EncryptedStore : public CoreTest {
protected:
    // The name under which MyGold is stored with the phrases below; a change to how names are made
    // would show here.
    static constexpr const char* kGoldName = "890bb68d9c34ec63284ac5a4cdca05a0";

    // Fixed keys make the stored text the same on every run, which the known answers need.
    EncryptedStore() {
        Settings::Current().preferences = {Ciphers::FromHex("0102030405060708").value(),
                                           "example0phrase0for0key0names00",
                                           "ExamplePhraseForStoredValues0123456789"};
    }
};

TEST_F(EncryptedStore, MatchesKnownAnswers) {
    Prefs::SetInt("MyGold", 1250);
    Prefs::SetBool("isBGM", true);
    Prefs::SetString("BestStartData", "");
    Prefs::SetString("Note", "달콤 sweet");
    const std::pair<const char*, const char*> kStored[] = {
        {kGoldName, "mDZAp1QIeC8G+gaqa4ZJEu3gYUXVcmCXxb93K5+A3FJjSVpPvNs0CIja3a56XAYd"},
        {"48fafc8394fe593a0b2f8b7b3a15c535",
         "GeE1dttLUrKDjl5Tl1vKPptldXonUjRzI1z/FauCMm2qjceQ64TeZc18Ma/VNAqP"},
        {"cf30a24e5a1391d4aff0a27fe13fec39",
         "cQLL2K4dX+/JDreRbdwiTvVoapWYWg9b+sgaY33w7rgSq7UPlbi/ND0GqGJiNJT7"},
        {"09f7cf21f23e46673ef7fa75abb7435f",
         "aKN/OmNpt63sZbiqXTCeCRNr75K+/Bb/YQoFxc/OIqvFcsLFYa2+rz10uGTZveNI"},
    };
    for (const auto& [name, value] : kStored)
        EXPECT_EQ(devices.prefs->GetString(name), value);
    EXPECT_EQ(Prefs::GetString("Note"), "달콤 sweet");
    EXPECT_EQ(Prefs::GetString("BestStartData", "none"), "none");

    log.ExpectError("The saved value of MyGold fails its check");
    // Only the phrase for values changes, so the entry is still found under its name but can't be
    // verified, and the default comes back.
    Settings::Current().preferences.valuePhrase += "x";
    EXPECT_EQ(Prefs::GetInt("MyGold", -1), -1);
}

TEST_F(EncryptedStore, ReadsAnEditedValueAsAbsent) {
    Prefs::SetInt("MyGold", 1250);
    const std::string good = devices.prefs->GetString(kGoldName);
    // In order: a changed first character, four characters missing, plain digits, a value
    // encrypted without its hash, and 9999 with the hash that belongs to 1250. The last two
    // decrypt well, so only the hash can give them away.
    for (const std::string& edited :
         {"n" + good.substr(1), good.substr(4), std::string{"99999"}, Prefs::Encrypt("7"),
          Prefs::Encrypt("9999" + Prefs::MakeHash("1250"))}) {
        devices.prefs->SetString(kGoldName, edited);
        EXPECT_EQ(Prefs::GetInt("MyGold", -1), -1) << edited;
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::HasSubstr("The saved value of MyGold fails its check")))
        << "once for each key";
}

TEST_F(EncryptedStore, ReadsAValueOfAnotherTypeAsTheDefault) {
    Prefs::SetBool("flag", true);
    Prefs::SetLong("ticks", 5'000'000'000);
    Prefs::SetFloat("share", 0.1f);
    // A stored true isn't taken for 1, nor are 5,000,000,000 or 0.1 cut down to fit an int: each
    // gives the default.
    EXPECT_EQ(Prefs::GetInt("flag", 5), 5);
    EXPECT_EQ(Prefs::GetInt("ticks", 5), 5);
    EXPECT_EQ(Prefs::GetInt("share", 5), 5);
    EXPECT_EQ(Prefs::GetLong("ticks"), 5'000'000'000);
    EXPECT_EQ(Prefs::GetFloat("share"), 0.1f);
    Prefs::DeleteKey("flag");
    EXPECT_FALSE(Prefs::GetBool("flag"));
}

using Save = CoreTest;

TEST_F(Save, FirstRunGivesBoostersOnce) {
    Launch();
    EXPECT_TRUE(Data().GamePlayFirst);
    EXPECT_THAT(Data().MyItemCnt, ElementsAre(2, 2, 2));
    // Taking 3 from the 2 that were given stops at 0, not at -1.
    Data().AddItem(CashItem::Bomb, -3);
    Data().Store(&GameData::AdsFreeChk, true);
    Data().Store(&GameData::MyStar, 9);

    // No save is asked for in between, so the changes above must have reached the store by
    // themselves. The 0 also shows that an empty booster isn't filled up again.
    Launch();
    EXPECT_FALSE(Data().GamePlayFirst);
    EXPECT_THAT(Data().MyItemCnt, ElementsAre(2, 0, 2));
    EXPECT_TRUE(Data().AdsFreeChk && Prefs::GetBool("addfreechk"));
    EXPECT_EQ(Data().MyStar, 9);
    EXPECT_EQ(Data().RatePopupStage, 24);
}

TEST_F(Save, GoldNeverWrapsAndItsRecordStays) {
    Launch();
    Data().AddGold(500);
    // 500 more than an int can hold: the sum stops at INT_MAX. The 7 spent afterwards lower the
    // gold but not the record under AchMoney.
    Data().AddGold(INT_MAX);
    Data().AddGold(-7);
    Launch();
    EXPECT_EQ(Data().MyGold(), INT_MAX - 7);
    EXPECT_EQ(Prefs::GetInt("AchMoney"), INT_MAX);
}

TEST_F(Save, RoutePositionRollsIntoLaterParts) {
    const struct {
        int part, stage, rolledPart, rolledStage;
    } kCases[] = {{0, 50, 0, 50}, {0, 51, 1, 1}, {0, 150, 2, 50}, {6, 120, 6, 120}};
    // A part has 50 stages: 51 is stage 1 of the next part, and 150 less twice 50 is stage 50 of
    // part 2. Part 6 doesn't roll over and keeps its 120.
    for (const auto& [part, stage, rolledPart, rolledStage] : kCases) {
        Prefs::SetInt("CurrenPart", part);
        Prefs::SetInt("CurrentStage", stage);
        Launch();
        EXPECT_EQ(std::pair(Data().CurrentPart, Data().CurrentStage), std::pair(rolledPart, rolledStage));
    }
}

TEST_F(Save, BestStarsCoverTheWholeRouteAndNeverFall) {
    struct Route final : Component, RouteFrontier {
        int TotalnowStage() const override { return 52; }
    };
    Prefs::SetString("BestStartData", "39x2");
    Launch();
    Port<RouteFrontier>::Connect(Root().Add<Route>());
    Data().SSD_Save(51, {.BestStartCnt = 2});

    Data().SetBestStarCount(1, 1, false);
    // One digit for each stage. The 9 and the x aren't star counts and turn into 0, stage 51 gets
    // its 2 from its own record, and stage 1 keeps its 3 against the 1 just offered. That makes 4
    // + 46 + 3 = 53 digits, one more than the frontier.
    EXPECT_EQ(Prefs::GetString("BestStartData"), "3002" + std::string(46, '0') + "200");
}

TEST_F(Save, StageRecordsAreStoredOnlyWhenTheyChange) {
    Launch();
    EXPECT_EQ(Data().SSD_GetData(3), SSD{});
    // Asking for a stage without a record gave a fresh one but didn't store it, so there is still
    // nothing to load.
    EXPECT_FALSE(Data().SSD_Load(3));
    Data().SSD_TotalPlayCnt_Plus(3);
    EXPECT_EQ(Data().SSD_TotalPlayCnt_Plus(3), 2);
    EXPECT_EQ(Prefs::GetString("SSD_3"), R"({"BestScore":0,"BestStartCnt":0,"FailCount":0,"TotalPlayCnt":2,)"
                                         R"("TotalClearCnt":0,"TotalFailCnt":0})");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    log.ExpectError("error Load Data!!!!!!!!!!!!!!SSD_3");
    Prefs::SetString("SSD_3", "{oops");
    EXPECT_EQ(Data().SSD_GetData(3), SSD{});
    log.ExpectError("Save : ");
    Data().SSD_Save(10001, {});
}

// The results and the easing count on them, and a stored INT_MIN once made them overflow.
TEST_F(Save, AStageRecordWithValuesThatTheGameNeverSavesReadsAsNew) {
    Launch();
    log.ExpectError("SSD_4 holds a value that the game never saves");
    // INT_MIN is written as a difference because 2147483648 doesn't fit an int before the minus is
    // applied.
    for (const SSD& record : {SSD{.BestStartCnt = 4}, SSD{.BestStartCnt = -2147483647 - 1},
                              SSD{.BestScore = -1}, SSD{.FailCount = -3}, SSD{.TotalPlayCnt = -1}}) {
        Data().SSD_Save(4, record);
        EXPECT_FALSE(Data().SSD_Load(4)) << DataManager::Serialize(record);
    }
    // The largest count is a valid one, and another play leaves it there instead of overflowing.
    Data().SSD_Save(4, {.TotalPlayCnt = 2147483647});
    EXPECT_EQ(Data().SSD_TotalPlayCnt_Plus(4), 2147483647);
}

TEST_F(Save, ABackupRestoresEverything) {
    Launch();
    Data().AddGold(1250);
    Data().AddItem(CashItem::Lightning, 5);
    Data().SetBestStarCount(1, 3, false);
    Data().SetBestStarCount(2, 1, false);
    Data().Store(&GameData::Packageitem8buychk, true);
    // The first launch sets this flag and the last one below finds it false, so it is cleared
    // before the two states are compared.
    Data().GamePlayFirst = false;
    const std::string backup = DataManager::Serialize(Data());
    EXPECT_THAT(backup,
                testing::StartsWith(R"({"MyGold":1250,"BestStars":{"1":3,"2":1},"BestStartData":"31",)"));

    // The launch that follows starts a new game, so nothing left over from the old one can pass
    // for restored.
    Prefs::DeleteAll();
    Launch();
    Data() = DataManager::Deserialize<GameData>(backup);
    // The assignment changes only the data in memory. Without this step, the next launch would
    // read the new game's values back.
    Data().SaveData_PlayerPrefs();
    Launch();
    EXPECT_EQ(DataManager::Serialize(Data()), backup);
    // The stage records went with the other keys, so this one can only come from the stars in the
    // backup.
    EXPECT_EQ(Data().SSD_GetData(1), SSD{.BestStartCnt = 3});
}

}  // namespace
}  // namespace snackvolt
