/*
 * Checks which instance the pool lends, when it makes another, and where instances are left when
 * they are taken back singly, by template or all at once. Instances are told apart by address.
 */
#include "core/ObjectPool.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

struct Spark final : Component {};

const Template kSpark{"Spark", [](GameObject& object) { object.Add<Spark>(); }};
const Template kCell{"Cell", [](GameObject&) {}};

class Pool : public EngineTest {
protected:
    ObjectPool& pool = Root().AddChild("Pool").Add<ObjectPool>();
    GameObject& field = Root().AddChild("Field");
};

TEST_F(Pool, ReusesTheFirstFreeInstanceAndGrowsOnlyWhenItMust) {
    EXPECT_TRUE(pool.CreatePool(kSpark, 2));
    EXPECT_FALSE(pool.CreatePool(kSpark, 5));
    GameObject& first = pool.GetObject<Spark>(kSpark, field).Object();
    pool.GetObject(kSpark, field);
    // Still 2: the refused second call made none of its 5.
    EXPECT_EQ(pool.InstanceCount(), 2u);
    GameObject& third = pool.GetObject(kSpark, field);
    EXPECT_EQ(field.Children().size(), 3u);

    pool.Restore(third);
    pool.Restore(first);
    EXPECT_EQ(first.Parent(), &pool.Object());
    // The third came back earlier, but the first is lent: the pool's own order decides, not that
    // of the returns.
    EXPECT_EQ(&pool.GetObject(kSpark, field), &first);
    EXPECT_TRUE(first.IsActive());

    pool.Restore_Obj(kSpark);
    EXPECT_TRUE(field.Children().empty());
    EXPECT_EQ(pool.InstanceCount(), 3u);
}

TEST_F(Pool, NeverLendsAnInstanceTwiceBecauseItsParentIsHidden) {
    field.SetActive(false);
    // Under a hidden parent neither instance counts as active in the scene, so a pool that went by
    // that would lend the same one again.
    EXPECT_NE(&pool.GetObject(kSpark, field), &pool.GetObject(kSpark, field));
}

TEST_F(Pool, RestoreAllSparesCellsAndForgetsWhatWasDestroyed) {
    pool.SpareFromRestoreAll(kCell);
    const GameObject& cell = pool.GetObject(kCell, field);
    const std::array sparks{&pool.GetObject(kSpark, field), &pool.GetObject(kSpark, field),
                            &pool.GetObject(kSpark, field)};
    sparks[0]->Destroy();
    sparks[1]->Destroy();
    Player::RunFrames(1);

    pool.Restore_All();
    EXPECT_TRUE(cell.IsActive());
    EXPECT_FALSE(sparks[2]->IsActive());
    // Restore_All hides the spark where it is, whereas Restore moves it back under the pool.
    EXPECT_EQ(sparks[2]->Parent(), &field);
    EXPECT_EQ(pool.InstanceCount(), 2u);
}

}  // namespace
}  // namespace snackvolt
