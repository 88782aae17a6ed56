/*
 * Gives every pool its parent and its templates when the manager is created, and binds the scene's
 * fields to the manager's members. The four template lists serve only as input: once filled, the
 * pools hold the addresses, and later calls go to the pools directly or through the manager.
 */
#include "game/legacy/pools/PoolManager.h"

namespace hexfief {
namespace {

/// Enters each template in the pool, and forgets the list.
template <class Key, const char* keyField>
void Fill(AddressablePool<Key>& pool, std::vector<PoolItem<Key, keyField>>& entries) {
    // The list is moved into a temporary that lives until the loop ends, so the member is already
    // empty while its entries are read. A repeated key throws from `AddTemplate` and drops the
    // entries after it.
    for (const auto& entry : std::exchange(entries, {})) pool.AddTemplate(entry.key, entry.prefab.Address());
}

}  // namespace

HEXFIEF_COMPONENT(PoolManager);

void PoolManager::Describe(Schema<PoolManager>& schema) {
    schema.Field("poolItems", &PoolManager::poolItems);
    schema.Field("enemyItems", &PoolManager::enemyItems);
    schema.Field("heroItems", &PoolManager::heroItems);
    schema.Field("stackItemDatas", &PoolManager::stackItemDatas);
    schema.Field("controlUnitAreaEffect", &PoolManager::controlUnitAreaEffect);
    schema.Field("poolGroups", &PoolManager::poolGroups);
    schema.Field("addressableKeyPoolParent", &PoolManager::addressableKeyPoolParent);
    schema.Field("monsterPoolParent", &PoolManager::monsterPoolParent);
    schema.Field("heroPoolParent", &PoolManager::heroPoolParent);
    schema.Field("spawnData", &PoolManager::spawnData);
}

void PoolManager::OnCreate() {
    PersistMonoSingleton::OnCreate();
    // Assignment replaces a whole pool, templates included, so it has to come before that pool's
    // `Fill`.
    addressableKeyPool = AddressablePool<AddressableKey>(addressableKeyPoolParent);
    monsterIDPool = AddressablePool<MonsterID>(monsterPoolParent);
    heroIDPool = AddressablePool<HeroID>(heroPoolParent);
    // Items have no parent of their own: they wait under the manager.
    stackItemIDPool = AddressablePool<ItemID>(Object());
    Fill(addressableKeyPool, poolItems);
    Fill(monsterIDPool, enemyItems);
    Fill(heroIDPool, heroItems);
    Fill(stackItemIDPool, stackItemDatas);
}

void PoolManager::ReturnAreaEffect() const {
    if (controlUnitAreaEffect) controlUnitAreaEffect->SetActive(false);
}

}  // namespace hexfief
