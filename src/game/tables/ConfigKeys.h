/*
 * Lists the names of the config keys once, with a separate macro for each kind of value and one
 * for unread keys, and turns every name into a string constant. Each list takes another macro as
 * its argument and applies it to each of its names, so including code can generate something per
 * key by passing its own. The lists therefore stay defined, while the macro that makes the
 * constants is dropped after use. Inside a list a backslash must end every line but the last, or
 * the names below it fall out of the macro.
 */
#pragma once

// clang-format off
/// Config keys read with TD::Config_Float.
#define HEXFIEF_FLOAT_KEYS(KEY) \
    KEY(UI_radom_quest_cool) KEY(battle_engage_march_speed_mult) KEY(battle_engage_start_distance) \
    KEY(battle_knockback_multiplier_horizontal) KEY(battle_knockback_multiplier_vertical) \
    KEY(battle_random_damage_max_range) KEY(battle_random_damage_min_range) KEY(battle_spawn_height) \
    KEY(battle_spawn_pos) KEY(battle_spawn_width) KEY(battle_time) KEY(battle_z_multiplier) \
    KEY(battle_zone_shrink_damp) KEY(battle_zone_shrink_min_width) KEY(battle_zone_shrink_speed) \
    KEY(default_stamina) KEY(field_limit_time) KEY(field_stamina_restore_time) KEY(free_gacha_production_time_1) \
    KEY(free_gacha_production_time_2) KEY(free_gacha_production_time_3) KEY(free_gacha_production_time_4) \
    KEY(lord_sight_day) KEY(lord_sight_night) KEY(lord_status_attack_unit) KEY(lord_status_crit_unit) \
    KEY(lord_status_defence_unit) KEY(max_stamina) KEY(power_hero_attack) KEY(power_hero_hp) \
    KEY(power_soldier_attack) KEY(power_soldier_hp) KEY(stamina_battle) KEY(stamina_bush) KEY(stamina_darkground) \
    KEY(stamina_forest) KEY(stamina_grass) KEY(stamina_noAction_building) KEY(stamina_recovery) \
    KEY(stamina_recovery_time) KEY(stamina_reeds) KEY(stamina_sand) KEY(stamina_shore) KEY(stamina_swamp)

/// Config keys read with TD::Config_Int.
#define HEXFIEF_INT_KEYS(KEY) \
    KEY(day_night_cycle) KEY(field_stamina_cost_battle) KEY(field_stamina_max) KEY(field_stamina_restore_amount) \
    KEY(free_gacha_production_open) KEY(free_gacha_stock_max) KEY(max_hero_level) KEY(max_lord_level) \
    KEY(max_sentiment) KEY(max_squad_battle) KEY(max_squad_formation) KEY(monster_create_prop) \
    KEY(reserve_forces_max) KEY(spell_card_max)

/// Config keys whose value is a row id.
#define HEXFIEF_ID_KEYS(KEY) \
    KEY(UI_radom_quest_trigger) KEY(default_squad) KEY(gacha_notice_quest) KEY(monster_create_quest) \
    KEY(pub_quest_condition) KEY(village_quest_condition)

/// Keys that no rule reads; they need no row.
#define HEXFIEF_RESERVED_KEYS(KEY) \
    KEY(battle_max_unit_columns) KEY(ending_quest) KEY(field_engage_range) KEY(field_knockback_distance) \
    KEY(field_morale_max) KEY(field_morale_tick) KEY(field_siege_damage) KEY(field_siege_time) \
    KEY(field_stamina_refresh_tick) KEY(free_gacha_production_cooltime) KEY(ftue_UI_1) KEY(ftue_UI_2) KEY(ftue_UI_3) \
    KEY(ftue_UI_4) KEY(ftue_UI_5) KEY(ftue_UI_6) KEY(ftue_UI_7) KEY(ftue_UI_8) KEY(max_soldier) \
    KEY(power_soldier_defence) KEY(random_quest_condition) KEY(random_quest_cool) KEY(random_quest_end) \
    KEY(random_quest_start)
// clang-format on

namespace hexfief::TD {

/// Every key has a constant: `TD::ID_battle_time` is "battle_time".
#define HEXFIEF_CONFIG_KEY(key) inline constexpr const char* ID_##key = #key;
// The name battle_time in the list becomes HEXFIEF_CONFIG_KEY(battle_time), which pastes the
// constant's name ID_battle_time and quotes the key as its value. All four lists expand into one
// namespace, so a key that stands twice, in one list or in two, is a redefinition and does not
// compile. Moving a key to another list leaves its constant as it was.
HEXFIEF_FLOAT_KEYS(HEXFIEF_CONFIG_KEY)
HEXFIEF_INT_KEYS(HEXFIEF_CONFIG_KEY)
HEXFIEF_ID_KEYS(HEXFIEF_CONFIG_KEY)
HEXFIEF_RESERVED_KEYS(HEXFIEF_CONFIG_KEY)
#undef HEXFIEF_CONFIG_KEY

}  // namespace hexfief::TD
