/*
 * Makes pieces through the pool and decides when an obstacle may spawn. The constructor turns each
 * row of the piece table into a template, which CreateItem looks up by type. For spawning,
 * IsCreate weighs the stage's limits against a counter for each rule and raises it on a yes, and
 * IntervalApply closes the round.
 */
#include "match/pieces/ItemManager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

/// Where a stage says how one kind of obstacle spawns.
struct SpawnRule {
    ItemType type;
    // These are pointers to members, so that the one check in IsCreate serves each obstacle with
    // its own fields of the stage.
    Stage::SpawnLine Stage::*columns;
    int Stage::*minExist;
    int Stage::*maxExist;
    int Stage::*interval;
    int Stage::*spawnCnt;
    bool inBonusTime;
};

constexpr SpawnRule kSpawnRules[] = {
    {ItemType::Spiral, &Stage::SpiralSpawnLine, &Stage::Spiral_MinExist, &Stage::Spiral_MaxExist,
     &Stage::Spiral_Interval, &Stage::Spiral_SpawnCnt, /*inBonusTime=*/true},
    {ItemType::Donut, &Stage::DonutSpawnLine, &Stage::Donut_MinExist, &Stage::Donut_MaxExist,
     &Stage::Donut_Interval, &Stage::Donut_SpawnCnt, /*inBonusTime=*/true},
    {ItemType::TimeBomb, &Stage::TimeBombSpawnLine, &Stage::TimeBomb_MinExist, &Stage::TimeBomb_MaxExist,
     &Stage::TimeBomb_Interval, &Stage::TimeBomb_SpawnCnt, /*inBonusTime=*/false},
    {ItemType::Mystery, &Stage::MysterySpawnLine, &Stage::Mystery_MinExist, &Stage::Mystery_MaxExist,
     &Stage::Mystery_Interval, &Stage::Mystery_SpawnCnt, /*inBonusTime=*/false},
    {ItemType::Chameleon, &Stage::ChameleonSpawnLine, &Stage::Chameleon_MinExist, &Stage::Chameleon_MaxExist,
     &Stage::Chameleon_Interval, &Stage::Chameleon_SpawnCnt, /*inBonusTime=*/false},
    {ItemType::Key, &Stage::KeySpawnLine, &Stage::Key_MinExist, &Stage::Key_MaxExist, &Stage::Key_Interval,
     &Stage::Key_SpawnCnt, /*inBonusTime=*/false},
};

// Gives the table's size for a type without a rule, which m_Counters.at() then refuses.
std::size_t RuleIndex(ItemType type) {
    return std::ranges::find(kSpawnRules, type, &SpawnRule::type) - kSpawnRules;
}

}  // namespace

ItemManager::ItemManager() {
    static_assert(std::size(kSpawnRules) == kSpawnedKinds);
    for (const ItemKind& kind : ItemKind::All()) {
        // The row can be captured by reference because the table is static. Build follows at once,
        // as Item::Init needs the drawing that it adds.
        List_Item.push_back({std::string{EnumUtil::NameOf(kind.type)},
                             [&kind](GameObject& object) { kind.add(object, kind).Build(); }});
    }
}

void ItemManager::LoadTables() {
    if (m_MysteryData) return;
    m_MysteryData = DataManager::LoadMysteryData();
    m_MysteryData->InitTotal();
    m_S_TreeData = DataManager::LoadSTreeData();
    if (m_S_TreeData) m_S_TreeData->InitTotal();
}

void ItemManager::Init() {
    m_Counters = {};
}

const Template* ItemManager::TemplateOf(ItemType type) const {
    const ItemKind* kind = ItemKind::Find(type);
    // List_Item follows the order of the table, so the row's distance from the start is its index:
    // Line_X, the third row, gives 2.
    return kind != nullptr ? &List_Item[kind - ItemKind::All().data()] : nullptr;
}

void ItemManager::Init_ObjectPool_Item() {
    ObjectPool::Instance().Restore_Obj(*TemplateOf(ItemType::Normal));
}

Item* ItemManager::CreateItem(ItemType type) {
    const Template* recipe = TemplateOf(type);
    if (recipe == nullptr) return nullptr;
    return ObjectPool::Instance().GetObject(*recipe, *MatchManager::Instance().GameField).Find<Item>();
}

// A yes is counted as a spawn at once, so ask only when the piece will really be made.
bool ItemManager::IsCreate(ItemType type, const Board& bd, bool istop) {
    const std::size_t index = RuleIndex(type);
    const SpawnCounter& counter = m_Counters.at(index);
    const SpawnRule& rule = kSpawnRules[index];
    const MatchManager& match = MatchManager::Instance();
    const Stage& stage = match.m_CSD;

    if (istop && !(stage.*rule.columns)[bd.X]) return false;
    if (type == ItemType::Key && Board::m_ListBottlePanel->empty()) return false;
    if (match.m_MatchState == MatchState::BonusTime && !rule.inBonusTime) return false;

    const int onBoard = Item::Count(type);
    // With a minimum of 2, a maximum of 5 and a count of 1, three on the board allow one spawn a
    // round and five allow none. The interval holds back even a board below the minimum.
    if (onBoard >= stage.*rule.maxExist || counter.Interval < stage.*rule.interval) return false;
    // Below the minimum there is no cap on the spawns of one move.
    if (onBoard >= stage.*rule.minExist && counter.SpawnCnt >= stage.*rule.spawnCnt) return false;

    ItemCreateApply(type);
    return true;
}

void ItemManager::ItemCreateApply(ItemType type) {
    ++m_Counters.at(RuleIndex(type)).SpawnCnt;
}

void ItemManager::IntervalApply() {
    // A round with a spawn restarts Interval at 1, not 0. At a stage interval of 3, two rounds
    // then pass without a spawn and the third may have one.
    for (SpawnCounter& counter : m_Counters)
        counter = {.Interval = counter.SpawnCnt > 0 ? 1 : counter.Interval + 1, .SpawnCnt = 0};
}

}  // namespace snackvolt
