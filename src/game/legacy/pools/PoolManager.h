#pragma once

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Prefab.h"
#include "game/framework/NDebug.h"
#include "game/framework/Singleton.h"
#include "game/legacy/ModelIds.h"

namespace hexfief {

/// The keys of the general pool. A name that ends in Start marks a range, and shares the number of its first key.
HEXFIEF_ENUM(AddressableKey, NONE, BulletCase = 1, FieldDummyStart = 1, DustDirty = 10, GetCoin, MakeFood, GetMaterial,
             EmotionHeart = 50, EmotionSoundNote, LevelUpEffect = 100, WeaponProjectileStart = 500, ArcherArrow,
             MageBall, Sword, Arrow, Stone, BubbleMissile, MagicMissileFire, RocketMissileBlue, FieldItemExpBlue = 1000,
             FieldItemStart = 1000, FieldItemExpGreen, FieldItemExpRed, FieldItemBeef, FieldItemInvincibleStone,
             FieldItemLegacyCore, FieldItemCoinGold, FxHitBullet = 2000, FxHitStart = 2000, FxHitHammer, FxHitSword,
             FxHitArrow, FxHitFireball, FxHitFighter, FxHitChef, FxSkillThunder = 10000, FxVoxelExplosion = 20000,
             TrapStart = 30000, TrapBarricade, TrapFire, TrapSlow, TrapLandMine, _MAX);

/// What a component of every pooled object also derives from.
template <class Key>
class IPoolItem {
public:
    virtual Key PoolID() const = 0;
    virtual void SetPoolID(Key id) = 0;
    virtual Ref<GameObject> Inst() const = 0;

protected:
    ~IPoolItem() = default;
};

/// Clones of one template for each key. Returned ones wait, inactive, and the last returned is taken first.
template <class Key>
class AddressablePool {
public:
    explicit AddressablePool(Ref<GameObject> parent = {}) : parent(parent) {}

    /// Keys are unique: a second template for a key is an error.
    void AddTemplate(Key key, const std::string& address) {
        if (!poolItemAddressableGuids.try_emplace(key, address).second) {
            throw std::invalid_argument(Format("two templates for the pool key {0}", key));
        }
    }

    /// An active object; nothing for a key without a template.
    Ref<GameObject> GetPoolItem(Key key) {
        auto& waiting = poolItemInstance[key];
        // One that went with its scene while it waited cannot be handed out again.
        std::erase(waiting, nullptr);
        const Ref<GameObject> item = waiting.empty() ? Create(key) : waiting.back();
        std::erase(waiting, item);
        if (item) item->SetActive(true);
        return item;
    }

    /// An object whose key was never asked of this pool is only hidden.
    void Return(const IPoolItem<Key>& obj) {
        obj.Inst()->SetActive(false);
        if (poolItemInstance.contains(obj.PoolID())) poolItemInstance[obj.PoolID()].push_back(obj.Inst());
    }

private:
    Ref<GameObject> Create(Key key) const {
        if (!poolItemAddressableGuids.contains(key)) return {};
        const std::string& address = poolItemAddressableGuids.at(key);
        const auto original = LoadTemplate(address);
        if (!original) {
            NDebug::LogErrorFormat("Not exist PoolItem : {0}", key);
            return {};
        }
        const auto item = Instantiate(original, parent);
        for (const auto& component : item->Components()) {
            if (auto* poolItem = dynamic_cast<IPoolItem<Key>*>(component.get())) poolItem->SetPoolID(key);
        }
        ReleaseTemplate(address);
        return item;
    }

    OrderedMap<Key, std::string> poolItemAddressableGuids;
    OrderedMap<Key, std::vector<Ref<GameObject>>> poolItemInstance;
    Ref<GameObject> parent;
};

/// A template of a pool, under the key that the pool finds it by. Its field is named `keyField` in the scene.
template <class Key, const char* keyField>
struct PoolItem {
    static void Describe(Schema<PoolItem>& schema) {
        schema.Field(keyField, &PoolItem::key);
        schema.Field("prefab", &PoolItem::prefab);
    }

    Key key{};
    Prefab prefab;
};

inline constexpr char kKeyField[] = "key";
inline constexpr char kIdField[] = "id";
using AddressablePoolItem = PoolItem<AddressableKey, kKeyField>;
using MonsterPoolItem = PoolItem<MonsterID, kIdField>;
using HeroPoolItem = PoolItem<HeroID, kIdField>;
using StackItemPoolItem = PoolItem<ItemID, kIdField>;

struct PoolGroupData {
    static void Describe(Schema<PoolGroupData>& schema) {
        schema.Field("startKey", &PoolGroupData::startKey);
        schema.Field("groupPool", &PoolGroupData::groupPool);
    }

    AddressableKey startKey = AddressableKey::NONE;
    Ref<GameObject> groupPool;
};

struct SpawnEnemyData {
    static void Describe(Schema<SpawnEnemyData>& schema) {
        schema.Field("monsterID", &SpawnEnemyData::monsterID);
        schema.Field("waveLevel", &SpawnEnemyData::waveLevel);
    }

    MonsterID monsterID = MonsterID::NONE;
    int waveLevel = 0;
};

/// One pool for each kind of key, filled from its list of templates when the manager is created. The groups and the
/// spawn list are kept for the scene's own use.
class PoolManager final : public PersistMonoSingleton<PoolManager> {
public:
    static void Describe(Schema<PoolManager>& schema);

    Ref<GameObject> GetInvincibleStoneItem() {
        return addressableKeyPool.GetPoolItem(AddressableKey::FieldItemInvincibleStone);
    }

    /// An item with any other kind of key is ignored.
    template <class Key>
    void Return([[maybe_unused]] const IPoolItem<Key>& obj) {
        if constexpr (std::is_same_v<Key, AddressableKey>) addressableKeyPool.Return(obj);
        if constexpr (std::is_same_v<Key, HeroID>) heroIDPool.Return(obj);
        if constexpr (std::is_same_v<Key, MonsterID>) monsterIDPool.Return(obj);
        if constexpr (std::is_same_v<Key, ItemID>) stackItemIDPool.Return(obj);
    }

    void ReturnAreaEffect() const;

    AddressablePool<AddressableKey> addressableKeyPool;
    AddressablePool<HeroID> heroIDPool;
    AddressablePool<MonsterID> monsterIDPool;
    AddressablePool<ItemID> stackItemIDPool;
    std::vector<PoolGroupData> poolGroups;
    std::vector<SpawnEnemyData> spawnData;

private:
    void OnCreate() override;

    std::vector<AddressablePoolItem> poolItems;
    std::vector<MonsterPoolItem> enemyItems;
    std::vector<HeroPoolItem> heroItems;
    std::vector<StackItemPoolItem> stackItemDatas;
    Ref<GameObject> controlUnitAreaEffect;
    Ref<GameObject> addressableKeyPoolParent, monsterPoolParent, heroPoolParent;
};

}  // namespace hexfief
