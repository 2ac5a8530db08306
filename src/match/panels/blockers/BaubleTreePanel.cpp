#include "match/panels/blockers/BaubleTreePanel.h"

#include "core/sound/SoundManager.h"
#include "engine/widgets/Widgets.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/pieces/PieceThrow.h"

namespace snackvolt {
namespace {

/// From the top left cell's centre to the tree's.
constexpr Vec3 kMiddle{MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2, 0};
/// From the tree's centre, in design units.
constexpr Vec2 kBaubleSpots[Stage::kBaubleCount] = {{-34, 8}, {-15, 38}, {15, 38}, {34, 8}};

constexpr float kGrowTime = 0.3f;
constexpr float kChimeDelay = 0.2f;
constexpr float kPauseAfterChime = 0.3f;
constexpr float kRipeTime = 0.5f;
constexpr float kRipeDepth = -1;
constexpr PieceThrow kThrow{.seconds = 0.8f, .peakScale = 2};

/// Keeps the cell's piece from bursting, matching or falling while another is on its way to replace it.
void Reserve(Board& cell, bool reserved) {
    cell.m_ItemBrusting = cell.m_DropAnim = reserved;
}

}  // namespace

void BaubleTreePanel::Build() {
    Panel::Build();
    GameObject& tree = m_SpriteRender->Object();
    tree.localPosition = kMiddle;
    for (int index = 0; index < Stage::kBaubleCount; ++index)
        m_ListBauble[index] =
            &AddSprite(tree, "panel_bauble", kBaubleSpots[index] / MatchDefine::kZoom).Object();
}

void BaubleTreePanel::Init(Board* board, int def, int val, const std::string& addInfo) {
    Panel::Init(board, def, val, addInfo);
    Bauble_Init();
    isCo_Bauble = m_ThrewInBonusTime = false;
}

void BaubleTreePanel::Bauble_Init() {
    BaubleCnt = 0;
    for (GameObject* bauble : m_ListBauble)
        bauble->SetActive(false);
}

// What a tree throws can hit it again. So that this ends, it throws only once in bonus time, and sits out a
// cascade that feeds itself.
bool BaubleTreePanel::IsResting() const {
    return m_ThrewInBonusTime || MatchManager::Instance().IsRunawayCascade();
}

void BaubleTreePanel::Brust([[maybe_unused]] Board* arroundRoot, PanelHitAction Complete) {
    if (isCo_Bauble || IsResting()) return Complete(false, this);
    StartRoutine(Co_Bauble(std::move(Complete)));
}

Routine BaubleTreePanel::Co_Bauble(PanelHitAction Complete) {
    isCo_Bauble = true;
    GameObject& bauble = *m_ListBauble.at(BaubleCnt++);
    bauble.SetActive(true);
    bauble.SetScale(0);
    ScaleTo(bauble, 1, kGrowTime).SetEase(Ease::Linear);
    EffectManager::Instance().BaubleTreeEffect(bauble.Position());
    co_await Seconds{kChimeDelay};
    SoundManager::Instance().PlayEffect("cre_candy2");
    co_await Seconds{kPauseAfterChime};

    if (BaubleCnt == Stage::kBaubleCount) {
        const Fruit fruit = RipenBaubles();
        co_await Seconds{kRipeTime};
        co_await Co_Throw(fruit);
        m_ThrewInBonusTime = MatchManager::Instance().m_MatchState == MatchState::BonusTime;
    }
    isCo_Bauble = false;
    Complete(false, this);
}

// Puts a piece for show in the place of each bauble.
BaubleTreePanel::Fruit BaubleTreePanel::RipenBaubles() {
    Bauble_Init();
    const Stage& stage = MatchManager::Instance().m_CSD;
    Fruit fruit;
    for (int index = 0; index < Stage::kBaubleCount; ++index) {
        const ItemType type = stage.BaubleTreeItem[index];
        fruit[index] = m_Board->CreateItem(type, ItemKind::ColorFor(type, stage.BaubleTreeItemColor[index]));

        GameObject& piece = fruit[index]->Object();
        piece.SetPosition(m_ListBauble[index]->Position() + Vec3{0, 0, kRipeDepth});
        piece.localScale = m_ListBauble[index]->localScale;
        EffectManager::Instance().ItemChangeEffect(piece.Position());
    }
    SoundManager::Instance().PlayEffect("tm");
    return fruit;
}

Routine BaubleTreePanel::Co_Throw(Fruit fruit) {
    const BoardList targets = MatchManager::Instance().GetNormalItemBoards(Stage::kBaubleCount);
    SoundManager::Instance().PlayEffect("blockchange");
    Tween lastFlight;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        Reserve(*targets[index], true);
        lastFlight = kThrow.Start(*fruit[index], *targets[index]);
    }
    while (lastFlight.IsActive())
        co_await NextFrame{};

    for (std::size_t index = 0; index < targets.size(); ++index) {
        Board& cell = *targets[index];
        cell.GenItem(fruit[index]->m_ItemType, fruit[index]->m_Color);
        EffectManager::Instance().ItemChangeEffect(cell.GetBoardPos());
        Reserve(cell, false);
        // A hammer on the tree bursts nothing, so no turn may be running yet.
        cell.ResumeMatching();
    }
    SoundManager::Instance().PlayEffect("tm");
    for (Item* piece : fruit)
        piece->Destroy();
}

}  // namespace snackvolt
