/*
 * Plays match effects on a real board and checks what they show and what they leave behind. The
 * first tests go through EffectManager, whose effects come from ObjectPool and are switched off
 * when they are done, so an active object counts as one in use. The last two start the gravity
 * arrows from one cell and look at which of them are visible. Many checks are tied to a moment:
 * the waits are chosen against the length of an effect, and a change to either can move a check
 * past what it looks for.
 */
#include <gmock/gmock.h>

#include "core/ObjectPool.h"
#include "engine/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/effects/EffectManager.h"
#include "match/effects/GravityDisplayer.h"
#include "match/effects/LineEffect.h"
#include "match/effects/ParticleManager.h"
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using testing::IsEmpty;

class Effects : public StageTest {
protected:
    void SetUp() override { Start(WithoutFalling(StageFrom({}))); }

    static EffectManager& Manager() { return EffectManager::Instance(); }
    static Vec3 Middle() { return At({4, 4}).GetBoardPos(); }

    /// The effects in use, wherever they hang.
    static std::vector<std::string> InUse() {
        std::vector<std::string> names;
        for (BaseRestore* effect : Engine::Current().World().FindAllInChildren<BaseRestore>()) {
            const GameObject& object = effect->Object();
            // Effects that wait in the pool are inactive and drop out here. The prefix leaves out
            // other objects that carry a BaseRestore.
            if (object.IsActiveSelf() && object.name.starts_with("PF_")) names.push_back(object.name);
        }
        return names;
    }

    static void PlayEveryEffect() {
        using M = EffectManager;
        // Each of these lists holds functions with the same parameters, because the braces must
        // yield a single type. A new effect belongs in the list that fits its signature.
        for (const auto play :
             {&M::SwitchEffect, &M::ItemChangeEffect, &M::BlockEffect, &M::SpiralEffect, &M::DonutEffect,
              &M::ChameleonEffect, &M::BigBrustEffect, &M::BombBigEffect, &M::RainbowX2Effect,
              &M::BigShotEffect, &M::CashItemEffect, &M::HammerEffect, &M::SmokeEffect, &M::JamEffect,
              &M::MagicColorEffect, &M::S_TreeEffect, &M::BaubleTreeEffect})
            (Manager().*play)(Middle());
        for (const auto play : {&M::BrustEffect, &M::BrustEffect_NormalPiece, &M::LineBombEffect,
                                &M::TimeBombEffect, &M::BombEffect, &M::BonusBombEffect}) {
            for (const ColorType color : {ColorType::None, ColorType::RED, ColorType::ORANGE})
                (Manager().*play)(Middle(), color);
        }
        // Each with the highest frame that its panel asks for.
        const std::pair<void (M::*)(Vec3, int), int> kFramed[] = {
            {&M::WaferEffect, 1},   {&M::WaferEffect2, 0},    {&M::BreadEffect, 0},
            {&M::BreadEffect2, 0},  {&M::LollyCageEffect, 1}, {&M::LollyCageEffect2, 2},
            {&M::IceCageEffect, 2}, {&M::IceCreamEffect, 2},  {&M::CakeEffect, 0},
            {&M::CrackerEffect, 5}, {&M::BottleEffect, 1},    {&M::BottleEffect2, 2},
            {&M::BottleEffect3, 1}, {&M::SteleHideEffect, 2}};
        for (const auto& [play, frame] : kFramed)
            (Manager().*play)(Middle(), frame);

        // Some effects need a live piece to ride on or to aim at, so the cell at (0, 0) must be
        // filled.
        Item& piece = *At({0, 0}).m_Item;
        Manager().BottleShine(Middle(), ColorType::BLUE);
        Manager().ButterflyEffect(piece.Object(), ColorType::BLUE);
        Manager().SignEffect(*piece.m_SpriteRender, 1, 0.5f);
        Manager().RainbowEffect(At({8, 8}).Object(), piece, 0.5f);
        Manager().GetLineEffect().LineCEffect(Middle(), ColorType::None, /*bonus=*/false);
        Manager().GetLineEffect().CombineBrust_Sprite1(Middle(), ColorType::RED, /*cross=*/true);
        Manager().GetLineEffect().LineShotBigEffect(Middle(), ColorType::RED, LineType::CrossRT);
    }
};

TEST_F(Effects, AllGoBackToThePoolAndLeaveTheRulesAlone) {
    // A copy of the generator, not a reference. If an effect drew from the rules' generator, the
    // copy would lag behind and the next numbers would differ.
    Random rulesBefore = Random::Rules();
    PlayEveryEffect();
    Player::Wait(3.1);
    EXPECT_THAT(InUse(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(Random::Rules().Next(), rulesBefore.Next());

    // All effects are back by now, so a second round has to be served from the pool without a
    // single new instance.
    const std::size_t instances = ObjectPool::Instance().InstanceCount();
    PlayEveryEffect();
    EXPECT_EQ(ObjectPool::Instance().InstanceCount(), instances);
}

TEST_F(Effects, ThoseThatRideOnAPieceLeaveWithIt) {
    Item& piece = *At({0, 0}).m_Item;
    Manager().ButterflyEffect(piece.Object(), ColorType::RED);
    Manager().SignEffect(*piece.m_SpriteRender, 1, 0.5f);
    ASSERT_EQ(InUse().size(), 2u);
    // There is no wait after this: both effects must be gone as soon as the piece is.
    At({0, 0}).ItemDestroy();
    EXPECT_THAT(InUse(), IsEmpty());
}

TEST_F(Effects, AReusedBeamIsNotCutShortByTheOneBefore) {
    LineEffect& first = Manager().GetLineEffect();
    first.LineXEffect(Middle(), ColorType::RED);
    // Long enough for the first beam to return to the pool, which the comparison of addresses
    // below confirms.
    Player::Wait(1.05);
    LineEffect& second = Manager().GetLineEffect();
    ASSERT_EQ(&first, &second);
    second.LineXEffect(Middle(), ColorType::BLUE);
    // This is 0.6 s into the second beam but 1.65 s after the first began. Anything still running
    // from the first would have hidden or shrunk the beam by now. The sprite's name shows that the
    // new colour took over as well.
    Player::Wait(0.6);

    const GameObject& beam = *second.Object().FindChild("LineX");
    EXPECT_TRUE(beam.IsActive());
    EXPECT_NEAR(beam.localScale.y, 15.5f, 0.5f);
    EXPECT_EQ(beam.Find<SpriteRenderer>()->sprite.Name(), "fx_beam_04");
}

TEST_F(Effects, AnOwlsCometSetsOffABombUnlessTheStageHasEnded) {
    Manager().OwlEffect(At({8, 8}).Object(), At({1, 1}), 0.5f);
    EXPECT_FALSE(Match().IsWaitingForMove());
    // Just after the comet's flight of 0.5 s, when the bomb is there but has not yet gone off.
    Player::Wait(0.55);
    EXPECT_TRUE(At({1, 1}).Holds(ItemType::Bomb));
    Settle();
    EXPECT_FALSE(At({1, 1}).IsItemExist());

    Manager().OwlEffect(At({8, 8}).Object(), At({5, 5}), 0.5f);
    // The new stage starts while the comet is in the air. The wait outlasts the flight, and the
    // cell read afterwards belongs to the new board, which must still have its plain piece.
    Start(WithoutFalling(StageFrom({})));
    Player::Wait(1);
    EXPECT_TRUE(At({5, 5}).Holds(ItemType::Normal));
}

TEST_F(Effects, ParticleGroupsChooseTheirFramesFromTheSheet) {
    // With bundles of 3, a group starts at frame 3 * group. Fixed frames add the system's index:
    // group 2 gives the third system 6 + 2 = 8. A span adds a range: group 4 runs from 12 to 12 +
    // 3 = 15. Group 5 with a span of 4 would reach 19 on a sheet of 18, so it stays at 15 and logs
    // an error.
    const struct {
        int span;  ///< 0 for fixed frames.
        int group;
        Vec2 lastSystemsFrames;
        bool logsError;
    } kCases[] = {{0, 2, {8, 8}, false}, {3, 4, {12, 15}, false}, {4, 5, {15, 15}, true}};

    for (const auto& [span, group, frames, logsError] : kCases) {
        GameObject& object = Match().GameField->AddChild("Group");
        auto& particles = object.Add<ParticleManager>();
        for (int system = 0; system < 3; ++system)
            particles.m_ListParticle.push_back(&object.Add<ParticleSystem>(ParticleSettings{}));
        particles.m_ImageTotalCnt = 18;
        particles.m_ImageBundleCnt = 3;
        particles.m_ImageRandom = span > 0;
        particles.m_ImageRandomCnt = span;

        particles.Play(Middle(), group, 0);
        // FrameRange is a share of the sheet, so times 18 it is a frame number.
        EXPECT_LT(Length(particles.m_ListParticle.back()->FrameRange() * 18.0f - frames), 0.01f) << group;
        EXPECT_EQ(!log.TakeErrors().empty(), logsError) << group;
    }
}

class GravityArrows : public StageTest {
protected:
    // Follows the children without a check, so the cell must already have its window and arrow.
    static const SpriteRenderer& ArrowAt(Point cell) {
        return *At(cell)
                    .Object()
                    .FindChild("GravityWindow")
                    ->FindChild("GravityArrow")
                    ->Find<SpriteRenderer>();
    }
    static bool Shows(Point cell) { return ArrowAt(cell).IsLive(); }
};

TEST_F(GravityArrows, RippleDownAColumnAndPassAFixedBlockUnseen) {
    Start(StageFrom({".", "X"}));
    Player::Wait(3);
    At({0, 0}).m_GravityDisplayer->Play();
    // Early enough that the ripple has passed the block at (0, 1) and reached (0, 2), but not yet
    // (0, 3).
    Player::Wait(0.35);
    EXPECT_TRUE(Shows({0, 0}));
    EXPECT_FALSE(Shows({0, 1}));
    EXPECT_TRUE(Shows({0, 2}));
    EXPECT_FALSE(Shows({0, 3}));
    // Negative y is downwards, the way that the arrow points and slides.
    EXPECT_LT(ArrowAt({0, 0}).Object().localPosition.y, 0);
}

TEST_F(GravityArrows, GoRoundACircleOnce) {
    // The directions form a ring: (0, 0) goes down, (0, 1) right, (1, 1) up and (1, 0) left, back
    // to the start. The ripple has to stop there, or an arrow would still show at the end.
    Start(WithDropDirs(StageFrom({}), {"DL", "RU"}));
    Player::Wait(3);
    At({0, 0}).m_GravityDisplayer->Play();
    Player::Wait(0.5);
    EXPECT_TRUE(Shows({0, 1}));
    EXPECT_EQ(ArrowAt({0, 1}).sprite.Name(), "gravity_R");
    Player::Wait(1);
    for (const Point cell : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}})
        EXPECT_FALSE(Shows(cell));
}

}  // namespace
}  // namespace snackvolt
