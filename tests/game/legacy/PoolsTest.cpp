/*
 * Checks how pooled objects are created, handed back and reused. PoolManager fills pools from its
 * lists of ids and prefabs, and an item returns to its pool by way of the id it carries.
 * UIObjectPool instead copies one component and remembers what it has lent, so it can take
 * everything back at once.
 */
#include "game/legacy/pools/PoolManager.h"
#include "game/legacy/pools/UIObjectPool.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

// The smallest item a pool can hold: it stores the id given to it and hands out its own object.
class PooledCoin final : public Component, public IPoolItem<ItemID> {
public:
    ItemID PoolID() const override { return id; }
    void SetPoolID(ItemID value) override { id = value; }
    Ref<GameObject> Inst() const override { return Object(); }

private:
    ItemID id = ItemID::None;
};
HEXFIEF_COMPONENT(PooledCoin);

using PoolsTest = AppTest;

TEST_F(PoolsTest, EachPoolIsFilledFromItsListAndTakesTheLastReturnedFirst) {
    AddContent("{name: Coin, components: {PooledCoin: }}");
    const auto manager = Spawn(R"(
name: Pools
components:
  PoolManager:
    heroPoolParent: Heroes
    heroItems: [{id: Hero001, prefab: Coin}]
    stackItemDatas: [{id: Coin, prefab: Coin}]
    poolItems: [{key: FieldItemInvincibleStone, prefab: Nowhere}]
children: [{name: Heroes}])")
                             ->Get<PoolManager>();
    const auto hero = manager->heroIDPool.GetPoolItem(HeroID::Hero001);
    EXPECT_EQ(hero->Parent(), manager->Object().Find("Heroes"));

    // Items have no parent of their own, and wait under the manager.
    auto& pool = manager->stackItemIDPool;
    // Two are taken before either goes back, so the pool has to make two different objects.
    const auto first = pool.GetPoolItem(ItemID::Coin), second = pool.GetPoolItem(ItemID::Coin);
    const Ref<GameObject> home = manager->Object();
    EXPECT_TRUE(first->Parent() == home && second->Parent() == home);
    manager->Return(*first->Get<PooledCoin>());
    manager->Return(*second->Get<PooledCoin>());
    // The second coin went back last and comes out first. It is switched on again, while the first
    // still waits switched off.
    EXPECT_EQ(pool.GetPoolItem(ItemID::Coin), second);
    EXPECT_TRUE(second->ActiveSelf() && !first->ActiveSelf());

    // An id without an entry gives an empty result quietly; a prefab that cannot be found also
    // gives one, but leaves an error that must be taken.
    EXPECT_FALSE(pool.GetPoolItem(ItemID::None));
    EXPECT_FALSE(manager->GetInvincibleStoneItem());
    EXPECT_TRUE(TakeError("Not exist PoolItem : FieldItemInvincibleStone"));
}

TEST_F(PoolsTest, AUiPoolTakesBackAllThatItLent) {
    UIObjectPool<PooledCoin> pool({}, GameObject::Create("Coin")->Add<PooledCoin>(), true);
    pool.BeforeReturn = [](PooledCoin& coin) { coin.Object().SetActive(false); };
    const std::array rented{pool.Rent(), pool.Rent(), pool.Rent()};
    pool.ReturnAll();
    EXPECT_TRUE(pool.RentedObject->empty());
    EXPECT_EQ(pool.Rent(), rented[0]);
    // BeforeReturn switched the coin off, and renting does not switch it on again. That is left to
    // whoever rents.
    EXPECT_FALSE(rented[0]->Object().ActiveSelf());
}

}  // namespace
}  // namespace hexfief
