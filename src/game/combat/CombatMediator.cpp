/*
 * Settles a blow or a spell on its targets and adds what the player sees and hears of it. A blow
 * is finished inside `ProcessAttack`: damage first, then number, effect, sounds, knockback and
 * camera shake. A spell first loads its effect, then runs one sequence for each target, and that
 * sequence applies the two value pairs of the card's row. The switches, the effects and the
 * sequences belong to the `CombatManager`, so it has to exist before either call.
 */
#include "game/combat/CombatMediator.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/TxtSpawner.h"
#include "game/combat/CombatCameraController.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatUnit.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/SoundManager.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

/// By `CombatAttackType` and by `SpellGoalType`.
constexpr std::array kAttackSounds{"default_melee_attack", "default_physical_range_attack",
                                   "default_magical_range_attack"};
// The goal itself is the index. `ProcessSpell` checks it against the size of this array, so a goal
// past the fourth is silent, whereas an attack type past the third makes `at` throw.
constexpr std::array kSpellSounds{"spell_damage", "spell_buff", "spell_heal", "spell_debuff"};

constexpr float kNumberHeight = 5;
constexpr Color kSpellDamageColor{1, 0, 0, 1};
constexpr Color kHealColor{0, 1, 0, 1};
constexpr float kEffectSeconds = 2;
constexpr float kHitEffectScale = 0.25f;
constexpr float kHitEffectScatter = 0.05f;
constexpr float kLongestSpellDelay = 0.5f;
constexpr float kFarthestKnockback = 20;

CombatManager& Combat() { return *CombatManager::Inst(); }

void ShowNumber(const CombatUnit& target, float value, Color color) {
    const auto numbers = TxtSpawner::Inst();
    // Without a `TxtSpawner` the blow still counts, only no number appears.
    if (numbers) numbers->Damage(target.trModel->Position(), value, kNumberHeight, color);
}

// The order matters: multiplier, critical hit, armor in percent, then flat armor. A blow of 50
// against an `armorRatio` of 20 and a flat 5 gives 50 * 80 / 100 - 5 = 35. Magic projectiles pass
// by both kinds of armor.
float ApplyAttackDamage(const CombatUnitInfo& attacker, CombatUnit& target) {
    float damage = attacker.Damage() * Combat().config_dmgMultiplier;
    if (ORVAMathUtil::RollChance(attacker.CritChance())) damage = ORVAMathUtil::AddPercent(damage, attacker.CritMult());
    if (const CombatAttackType type = attacker.base->attackType; type != CombatAttackType::MagicProjectile) {
        damage = damage * (100 - target.info.base->armorRatio) / 100 - target.info.ArmorFlatAgainst(type);
    }
    // Flat armor can exceed the blow: 3 damage against 5 would be -2, and a negative value must
    // not reach `TakeDamage`.
    damage = std::max(damage, 0.0f);
    target.TakeDamage(damage);
    return damage;
}

void MakeAttackHitEffect(const CombatUnit& attacker, const CombatUnit& target) {
    const Vec3 scatter{Random::Range(-kHitEffectScatter, kHitEffectScatter),
                       Random::Range(-kHitEffectScatter, kHitEffectScatter), 0};
    const auto effect = Combat().ShowEffect(attacker.goHitEfx, target.trHit->Position() + scatter, kEffectSeconds);
    if (!effect) return;
    effect->SetLocalScale(Vec3(kHitEffectScale));
    for (const auto& system : effect->GetAllInChildren<ParticleSystem>())
        system->startSizeMultiplier *= kHitEffectScale;
}

// Works on what the blow left behind, so a target that it felled stays where it is. A power of 30
// against a weight of 10 gives 30 / 10 * 2 = 6: the target lands 6 units further from the attacker
// with a height of 3, and 3 / 10 is raised to the lower limit of 0.5. The cap of 20 keeps the
// height at 10 or less.
void ApplyKnockback(const CombatUnit& attacker, CombatUnit& target) {
    if (!target.IsAlive() || !ORVAMathUtil::RollChance(attacker.info.KnockbackChance())) return;
    const float power = std::min(attacker.info.base->knockbackPower / target.info.base->weight * 2, kFarthestKnockback);
    const Vec3 start = target.Object().Position();
    const Vec3 direction = ORVAMathUtil::NormalizedDirXZ(attacker.Object().Position(), start);
    const float height = power * 0.5f;
    target.TakeKnockBack(start + power * direction, height, Clamp(height / 10, 0.5f, 3.0f));
}

// Damage and healing act at once and show their number whatever `config_spawnDmgText` says. `None`
// marks an unused pair of the row.
void ApplySpellMod(SpellValueType valueType, float mainValue, float subValue, CombatUnit& target) {
    if (valueType == SpellValueType::AbsSpellDamage) {
        target.TakeDamage(mainValue);
        ShowNumber(target, mainValue, kSpellDamageColor);
    } else if (valueType == SpellValueType::AbsHeal) {
        target.TakeHeal(mainValue);
        ShowNumber(target, mainValue, kHealColor);
    } else if (valueType != SpellValueType::None) {
        // Other types are kept on the unit for later use, and they alone need `subValue`. Nothing
        // is merged, so the same spell cast twice leaves two entries.
        target.info.efxs.push_back({valueType, mainValue, subValue});
    }
}

Sequence DelayedSpellEffect(const SpellcardDataRow* card, Ref<GameObject> effectTemplate, Ref<CombatUnit> target,
                            float delay) {
    // Read before the wait: an effect that does not follow its target appears where the unit stood
    // then, even if it has walked on.
    const Vec3 aim = target->trHit->Position();
    co_await Seconds(delay);
    // The unit may have been destroyed during the delay.
    if (!target) co_return;
    const bool follows = card->efxLocation == 1;
    const auto effect = Combat().ShowEffect(effectTemplate, follows ? target->trHit->Position() : aim, kEffectSeconds);
    if (effect && follows) effect->SetParent(target->trModel);
    ApplySpellMod(card->valueType_1, card->value_1, card->value_1_1, *target);
    ApplySpellMod(card->valueType_2, card->value_2, card->value_2_1, *target);
}

}  // namespace

void CombatMediator::ProcessAttack(const AttackInfo& info) {
    if (!info.attacker) return;
    if (!info.target) return Log::Warning("info.target is invalid");
    // A swing or an arrow on its way when another blow fells its target: with several at one foe, that is common.
    if (!info.target->IsAlive()) return;
    const CombatUnit& attacker = *info.attacker;
    CombatUnit& target = *info.target;

    // Has to come before the knockback, which asks again whether the target is alive.
    const float value = ApplyAttackDamage(attacker.info, target);
    if (Combat().config_spawnDmgText) ShowNumber(target, value, kWhite);
    if (Combat().config_spawnHitParticle) MakeAttackHitEffect(attacker, target);
    SoundManager::Inst()->PlaySoundFX(kAttackSounds.at(size_t(attacker.info.base->attackType)));
    SoundManager::Inst()->PlaySoundFX("default_hit");
    if (Combat().config_ableKnockback) ApplyKnockback(attacker, target);
    // `std::exchange` gives back the old value, so only the first blow to get this far shakes the
    // camera. Nothing in this class resets the flag.
    if (!std::exchange(firstAttackDone, true)) Combat().camController->ShakeCam(1, 0.5f, 0.5f);
}

void CombatMediator::ProcessSpell(const SpellInfo& info) {
    const SpellcardDataRow* card = TD::SpellCard(info.id);
    if (info.targetUnits.empty() || !card) return;
    // The targets are copied because the load may finish after the caller's `SpellInfo` is gone.
    // For the same reason each one is tested again before its sequence starts.
    const auto strike = [card, targets = info.targetUnits](Ref<GameObject> effectTemplate) {
        for (size_t i = 0; i < targets.size(); ++i) {
            const float delay = i == 0 ? 0 : Random::Range(0.0f, kLongestSpellDelay);
            if (targets[i]) Combat().Run(DelayedSpellEffect(card, effectTemplate, targets[i], delay));
        }
    };
    ResourceManager::LoadAsset<GameObject>(card->addressEfx, Combat(), strike);
    // Sound and shake stand outside the callback, so they do not wait for the effect to load.
    if (const auto goal = size_t(card->goal); goal < kSpellSounds.size()) {
        SoundManager::Inst()->PlaySoundFX(kSpellSounds[goal]);
    }
    if (card->goal == SpellGoalType::Damage) Combat().camController->ShakeCam(0.5f, 1, 1);
}

}  // namespace hexfief
