/*
 * Keeps the player's progress in memory and in the preferences together. LoadData_PlayerPrefs
 * fills the object, the storing methods then change a value and its key in one step, and
 * SaveData_PlayerPrefs writes everything out again. Best stars live in three places: the stage's
 * SSD record, the BestStars cache and the digits of BestStartData. SSD_Save writes only the record
 * and SetBestStarCount only the other two, so a new best needs both calls.
 */
#include "core/save/GameData.h"

#include <algorithm>
#include <limits>

#include "core/CorePorts.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/save/SavedFields.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "engine/Port.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

namespace Prefs = SecurityPlayerPrefs;

constexpr std::string_view kGoldKey = "MyGold";
constexpr std::string_view kMostGoldKey = "AchMoney";
constexpr std::string_view kStarKey = "MyStar";
constexpr std::string_view kBestStarsKey = "BestStartData";

std::string ItemKey(CashItem item) {
    return fmt::format("MyItem{}", static_cast<int>(item));
}

/// Warns when a special mission's stage, which should have no record, asks for one.
void CheckHasRecord(int stage, std::string_view operation) {
    // Stage 10000 itself passes and 10001 is logged. The caller carries on either way.
    if (stage > GameData::kMissionStageBase)
        Log::Error("{} : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", operation);
}

std::string RecordKey(int stage) {
    return fmt::format("SSD_{}", stage);
}

std::string_view KeyOf(decltype(SavedField::member) member) {
    // MyStar has a key of its own. Any other member must have an entry in kSavedFields, because
    // the result of the search is used as it stands.
    if (member == decltype(member){&GameData::MyStar}) return kStarKey;
    return std::ranges::find(kSavedFields, member, &SavedField::member)->key;
}

void Load(std::string_view key, int& value, int fallback) {
    value = Prefs::GetInt(key, fallback);
}

void Load(std::string_view key, bool& value, bool fallback) {
    value = Prefs::GetBool(key, fallback);
}

// The sum is made in 64 bits, so it can't overflow before it is clamped. Holding 5 and taking 8
// leaves 0; adding 1 to the largest int leaves it unchanged.
int AddWithinLimits(int held, int amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{held} + amount, 0, std::numeric_limits<int>::max()));
}

// Turns '3' into 3, and anything outside '0' to '3' into 0.
int StarsOfDigit(char digit) {
    const int stars = digit - '0';
    return stars >= 0 && stars <= GameData::kMaxStars ? stars : 0;
}

}  // namespace

void GameData::Store(int GameData::*field, int value) {
    this->*field = value;
    Prefs::SetInt(KeyOf(field), value);
}

void GameData::Store(bool GameData::*field, bool value) {
    this->*field = value;
    Prefs::SetBool(KeyOf(field), value);
}

void GameData::SetMyGold(int gold) {
    myGold = gold;
    if (gold >= Prefs::GetInt(kMostGoldKey)) Prefs::SetInt(kMostGoldKey, gold);
}

void GameData::AddGold(int amount) {
    SetMyGold(AddWithinLimits(myGold, amount));
    Prefs::SetInt(kGoldKey, myGold);
}

void GameData::AddItem(CashItem item, int amount) {
    StoreItem(item, AddWithinLimits(ItemCount(item), amount));
}

void GameData::StoreItem(CashItem item, int count) {
    // CashItem::None is -1 and becomes a huge index, so at() throws before a key is written.
    MyItemCnt.at(static_cast<std::size_t>(item)) = count;
    Prefs::SetInt(ItemKey(item), count);
}

std::optional<SSD> GameData::SSD_Load(int stage) const {
    CheckHasRecord(stage, "Load");
    const std::string key = RecordKey(stage);
    std::optional<SSD> record = DataManager::LoadFromPlayerPrefs<SSD>(key);
    // The game never stores a value outside these, and the results and easing count on it.
    if (record && (record->BestStartCnt < 0 || record->BestStartCnt > kMaxStars || record->BestScore < 0 ||
                   record->FailCount < 0 || record->TotalPlayCnt < 0 || record->TotalClearCnt < 0 ||
                   record->TotalFailCnt < 0)) {
        Log::Error("error Load Data!!!!!!!!!!!!!!{} holds a value that the game never saves: {}", key,
                   DataManager::Serialize(*record));
        // A rejected record counts as none, so SSD_GetData answers with zeros and the next
        // SSD_Save for the stage replaces it.
        return std::nullopt;
    }
    return record;
}

SSD GameData::SSD_GetData(int stage) const {
    CheckHasRecord(stage, "GetData");
    return SSD_Load(stage).value_or(SSD{});
}

void GameData::SSD_Save(int stage, const SSD& sd) {
    CheckHasRecord(stage, "Save");
    DataManager::SaveToPlayerPrefs(RecordKey(stage), sd);
}

// Reads, raises and stores the whole record, so the other counters are kept. A stage without a
// record gets one with this counter at 1.
int GameData::CountUp(int stage, int SSD::*counter) {
    SSD record = SSD_GetData(stage);
    record.*counter = AddWithinLimits(record.*counter, 1);
    SSD_Save(stage, record);
    return record.*counter;
}

int GameData::GetBestStarCount(int stage) {
    if (const auto cached = BestStars.find(stage); cached != BestStars.end()) return cached->second;
    // A stage without a record is cached as 0 and not read again.
    return BestStars[stage] = SSD_GetData(stage).BestStartCnt;
}

void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad) {
    int& best = BestStars.try_emplace(stage, starCount).first->second;
    best = std::max(best, starCount);
    if (isGoogleLoad) return;

    // No stage may drop out, whichever part of the route the truck is in.
    int stageCount = static_cast<int>(BestStartData.size());
    // With 40 digits so far, a TotalnowStage() of 41 and stage 45, the string grows to 45 digits.
    // Without a route, only the first and last count.
    if (const auto* route = Port<RouteFrontier>::Find())
        stageCount = std::max(stageCount, route->TotalnowStage() + 1);
    // A mission stage such as 10001 would otherwise stretch the string to thousands of digits.
    if (stage <= kRouteLength) stageCount = std::max(stageCount, stage);
    RebuildBestStartData(stageCount);
    Prefs::SetString(kBestStarsKey, BestStartData);
}

void GameData::RebuildBestStartData(int stageCount) {
    BestStartData.clear();
    // The clamp keeps every stage to one digit, without which the later stages would shift out of
    // place.
    for (int stage = 1; stage <= stageCount; ++stage)
        BestStartData += static_cast<char>('0' + std::clamp(GetBestStarCount(stage), 0, kMaxStars));
}

void GameData::LoadData_PlayerPrefs(bool isSave) {
    if (isSave) {
        RebuildBestStartData(static_cast<int>(GameManager::Instance().m_WorldData.m_DicMissionType.size()));
    } else {
        BestStartData = Prefs::GetString(kBestStarsKey);
        // The flag matters here: without it SetBestStarCount would rebuild BestStartData while
        // this loop is still walking through it.
        for (int stage = 1; const char digit : BestStartData)
            SetBestStarCount(stage++, StarsOfDigit(digit), /*isGoogleLoad=*/true);
    }

    SetMyGold(Prefs::GetInt(kGoldKey));
    MyStar = Prefs::GetInt(kStarKey);
    for (const CashItem booster : kBoosters)
        MyItemCnt[static_cast<int>(booster)] = Prefs::GetInt(ItemKey(booster));
    // A field whose key is missing takes its initial value from the class, such as 24 for
    // RatePopupStage.
    const GameData defaults;
    for (const SavedField& field : kSavedFields)
        std::visit([&](auto member) { Load(field.key, this->*member, defaults.*member); }, field.member);
    // A player who has rated the game is never asked again.
    if (RateRecodeChk) RatePopupStage = -1;
    RollRoutePosition();
}

void GameData::RollRoutePosition() {
    // Going up through the parts lets one pass cross several. Part 0 with stage 120 becomes part 1
    // with 70, then part 2 with 20. The last part has no next one, so its stage is left as it is.
    for (int part = 0; part + 1 < std::ssize(kPartSizes); ++part) {
        if (part != CurrentPart || CurrentStage <= kPartSizes[part]) continue;
        ++CurrentPart;
        // Uses `part`, since CurrentPart already points to the next one.
        CurrentStage -= kPartSizes[part];
    }
}

void GameData::SaveData_PlayerPrefs() {
    for (int stage = 1; const char digit : BestStartData) {
        SSD_Save(stage, {.BestStartCnt = StarsOfDigit(digit)});
        SetBestStarCount(stage++, StarsOfDigit(digit), /*isGoogleLoad=*/true);
    }
    Prefs::SetString(kBestStarsKey, BestStartData);

    SetMyGold(myGold);
    Prefs::SetInt(kGoldKey, myGold);
    // Assigns the field to itself, just to have it written under its key. The loop over
    // kSavedFields below does the same.
    Store(&GameData::MyStar, MyStar);
    for (const CashItem booster : kBoosters)
        StoreItem(booster, ItemCount(booster));
    for (const SavedField& field : kSavedFields)
        std::visit([this](auto member) { Store(member, this->*member); }, field.member);
    Prefs::Save();
}

}  // namespace snackvolt
