/*
 * Loads the text table and eight number tables in one coroutine, which suspends only after the
 * last of them, so no frame falls between two tables. The first four loads go through a list of
 * member pointers and move the progress bar.
 */
#include "core/tables/TableLoadManager.h"

#include "core/tables/TableDataManager.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {
namespace {

constexpr std::array kCountedLoaders{&TableDataManager::Load_GateWay, &TableDataManager::Load_GoldBox,
                                     &TableDataManager::Load_Shop, &TableDataManager::Load_DailyReward};

}  // namespace

void TableLoadManager::Init() {
    // The loaders append, so a second Init would double the number tables.
    StartRoutine(Co_Load());
}

Routine TableLoadManager::Co_Load() {
    TableDataManager& tables = TableDataManager::Instance();
    tables.RequireTexts();
    for (const auto load : kCountedLoaders) {
        (tables.*load)();
        ++m_Process;
        ShowProgress();
    }
    tables.Load_FoodTruck();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    co_await NextFrame{};
}

void TableLoadManager::ShowProgress() {
    if (Progress_bar != nullptr) Progress_bar->fillAmount = static_cast<float>(m_Process) / m_MaxProcess;
}

}  // namespace snackvolt
