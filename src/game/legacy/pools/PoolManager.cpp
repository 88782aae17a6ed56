#include "game/legacy/pools/PoolManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(PoolManager);

void PoolManager::Describe(Schema<PoolManager>& schema) {
    schema.Field("addressableKeyPool", &PoolManager::addressableKeyPool);
    schema.Field("heroIDPool", &PoolManager::heroIDPool);
    schema.Field("monsterIDPool", &PoolManager::monsterIDPool);
    schema.Field("stackItemIDPool", &PoolManager::stackItemIDPool);
    schema.Field("controlUnitAreaEffect", &PoolManager::controlUnitAreaEffect);
}

void PoolManager::OnCreate() {
    PersistMonoSingleton::OnCreate();
    stackItemIDPool.parent = Object();
}

void PoolManager::ReturnAreaEffect() const {
    if (controlUnitAreaEffect) controlUnitAreaEffect->SetActive(false);
}

}  // namespace hexfief
