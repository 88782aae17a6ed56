/*
 * Runs one interactive object on the map, from its table row to its being used up. At the start it
 * may draw a substitute row, then shows its model and picks a guard. Events drive the rest: an
 * interaction with its cell either starts the fight with the guard or, without one, performs the
 * row's effect and uses the object up. A won fight clears the guard and interacts again, which
 * leads to the effect. An empty strMonsterId is what marks an object as unguarded throughout.
 */
#include "game/map/MapObject.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/AddressableResource.h"
#include "game/framework/NDebug.h"
#include "game/map/Army.h"
#include "game/map/MapPlayManager.h"
#include "game/map/QuestCalls.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/tables/LocalDb.h"
#include "game/ui/Dialogs.h"

namespace hexfief {
namespace {

// A row's `useCount`.
constexpr int kStaysGrey = 0;
constexpr int kIsRemoved = 1;
constexpr int kCoolsDown = -1;

void LogMalformed(const MapObjectDataRow& row, const std::string& text) {
    NDebug::LogErrorFormat("[MapObject] {0} cannot read '{1}'", row.id, text);
}

/// "3~5" or "4,7".
std::optional<std::pair<int, int>> ParsePair(std::string_view text, char separator) {
    const auto pieces = Split(text, separator);
    const auto first = ParseInt(pieces.front());
    const auto second = ParseInt(pieces.back());
    // Without the separator the one piece is both front and back, so the size check is what
    // refuses "5"; it refuses "1~2~3" as well.
    if (pieces.size() != 2 || !first || !second) return std::nullopt;
    return std::pair(*first, *second);
}

/// One of the rows that `matches(row, tier)` accepts, or no id. Each row meets a tier of its own, drawn from the
/// source's; a range excludes its end.
template <class Row>
std::string DrawByTier(const MapObjectDataRow& source, auto matches) {
    const auto range = ParsePair(source.tier, '~');
    // An empty tier counts as tier 0, while one that is neither a number nor a range is logged and
    // draws nothing.
    const auto fixed = source.tier.empty() ? 0 : ParseInt(source.tier);
    if (!range && !fixed) {
        LogMalformed(source, source.tier);
        return {};
    }
    RowList<Row> candidates;
    for (const Row* row : LocalDb::GetEnumerable<Row>()) {
        // For "2~4" a row is compared with 2 or 3, drawn anew for that row. A row of tier 3 may
        // thus be passed over, and the list can end up empty although fitting rows exist.
        if (matches(*row, range ? Random::Range(range->first, range->second) : *fixed)) candidates.push_back(row);
    }
    return candidates.empty() ? std::string() : Random::Pick(candidates)->id;
}

std::string DrawTroop(const MapObjectDataRow& source) {
    return DrawByTier<EnemyTroopDataRow>(
        source, [](const EnemyTroopDataRow& troop, int tier) { return troop.tier == tier && troop.randomSquad == 1; });
}

std::string GuardOf(const MapObjectDataRow& row) {
    // The id "0" asks for a troop drawn by tier. Another id has to look like an army or name a
    // unit row; otherwise the result is empty, which means no guard.
    if (row.monsterId == "0") return DrawTroop(row);
    return IsArmy(row.monsterId) || TD::CombatUnit(row.monsterId) ? row.monsterId : std::string();
}

/// The quests that a point's `value` names: one id, or those of one of its ranges, which include their ends.
std::vector<std::string> DrawQuestPool(const MapObjectDataRow& row) {
    if (row.value.empty()) return {};
    if (!Contains(row.value, ",") && !Contains(row.value, "~")) return {row.value};

    // For "100~105,200~210" one range is picked first, and the quests of that range alone are
    // returned. A picked piece that is a plain id is logged and yields none.
    const auto range = ParsePair(Random::Pick(Split(row.value, ',')), '~');
    if (!range) {
        LogMalformed(row, row.value);
        return {};
    }
    std::vector<std::string> ids;
    for (const QuestDataRow* quest : LocalDb::GetEnumerable<QuestDataRow>()) {
        const auto number = ParseInt(quest->id);
        if (number && *number >= range->first && *number <= range->second) ids.push_back(quest->id);
    }
    return ids;
}

}  // namespace

HEXFIEF_COMPONENT(MapObject);

void MapObject::Describe(Schema<MapObject>& schema) {
    schema.Field("objectId", &MapObject::objectId).Names("MapObject row");
    schema.Field("strMonsterId", &MapObject::strMonsterId).Names("EnemyTroop row");
    schema.Field("goCombatIcon", &MapObject::goCombatIcon);
    schema.Field("figurePrefab", &MapObject::figurePrefab).Required();
}

const MapObjectDataRow& MapObject::Data() const {
    static const MapObjectDataRow kBlank{};
    const MapObjectDataRow* row = TD::MapObject(ObjectId());
    // An unknown id gives the shared blank row, so callers can read fields without a null check.
    return row ? *row : kBlank;
}

Vec3i MapObject::Pos() const { return TilemapManager::Inst()->WorldToCell(Object().Position()); }

void MapObject::OnEnable() { EventManager::AddEventListener(this, &MapObject::OnGameEvent); }

void MapObject::OnDisable() { EventManager::RemoveEventListener(this, &MapObject::OnGameEvent); }

void MapObject::OnStart() {
    // First, so that the map's load never waits for an object whose set-up has failed.
    isInit = true;
    trModel = Object().Find("Model");
    if (!trModel) trModel = &Object();
    // The draw comes first because it may change which row the model and the guard are read from.
    // Arming comes last: ShowModel destroys the children of trModel, which may be this very
    // object, and a figure shown earlier would go with them.
    DrawSubObject();
    ShowModel();
    Arm();
}

void MapObject::OnUpdate() {
    if (snapped == Object().TransformVersion() || !TilemapManager::Exists()) return;
    TilemapManager::Inst()->SnapToCell(Object());
    // The version is read again because snapping can itself move the object; keeping the earlier
    // one would cause another snap on the next update.
    snapped = Object().TransformVersion();
}

void MapObject::OnGameEvent(GameEvent gameEvent, const Values& values) {
    switch (gameEvent) {
        case GameEvent::MAP_InteractObject:
            if (values[0].As<Vec3i>() == Pos()) Interact();
            break;
        case GameEvent::CombatEnd: {
            const auto combat = PlayInfo::Inst()->CurrentCombatData;
            // The event is not addressed to one object, so the cell picks out the one that was
            // fought over. A lost fight leaves the guard in place.
            if (!combat || combat->CombatPos != Pos() || combat->WinType != CombatWinType::Win) break;
            // The guard must be cleared before Interact, which would otherwise start the same
            // fight again.
            strMonsterId.clear();
            Destroy(figure);
            Interact();
            break;
        }
        case GameEvent::PathPoint:
            if (goCombatIcon && !strMonsterId.empty() && values[0].As<Vec3i>() == Pos()) goCombatIcon->SetActive(true);
            break;
        case GameEvent::HideCombatIcon:
            if (goCombatIcon) goCombatIcon->SetActive(false);
            break;
        default: break;
    }
}

void MapObject::DrawSubObject() {
    const MapObjectDataRow& placed = Data();
    if (placed.type != MapObjectType::ItemRandom && placed.type != MapObjectType::BuildingRegenPoint) return;
    subObjectId = DrawByTier<MapObjectDataRow>(placed, [&placed](const MapObjectDataRow& row, int tier) {
        // ItemRandom rows are left out so that a draw never ends in another random item. Tiers are
        // compared as text, so a row whose own tier is a range such as "1~2" does not match.
        return row.category == placed.category && row.type != MapObjectType::ItemRandom && row.tier == ToText(tier);
    });
}

void MapObject::ShowModel() {
    trModel->DestroyChildren();
    const auto model = AddressableResource::LoadAsset<GameObject>(Data().model);
    if (!model) return;
    Instantiate(model, trModel);
    for (const auto& mesh : Object().GetAllInChildren<MeshRenderer>()) {
        mesh->material.SetFloat("_Shine", float(Data().emphasisEffect));
    }
}

void MapObject::Arm() {
    const MapObjectDataRow& row = Data();
    // These rows are unguarded, and a guard preset by the stage is dropped as well.
    if (row.monsterId.empty() || row.monsterId == "-1") return strMonsterId.clear();

    // A stage may preset an army, but a regeneration point prefers its own.
    if (!IsArmy(strMonsterId)) strMonsterId.clear();
    if (row.type == MapObjectType::MonsterRegenPoint && subObjectId.empty()) {
        const std::string troop = IsArmy(row.monsterId) ? row.monsterId : DrawTroop(row);
        // A failed draw leaves the preset army standing.
        if (!troop.empty()) strMonsterId = troop;
    }
    if (strMonsterId.empty()) strMonsterId = GuardOf(row);
    if (strMonsterId.empty()) return;
    if (!IsArmy(strMonsterId)) {
        // A troop drawn at random whose id does not say "army" is read as a single unit; without a unit row it is no
        // guard at all, rather than one that nothing can show or fight.
        if (TD::CombatUnit(strMonsterId)) return ShowFigure(strMonsterId);
        NDebug::LogErrorFormat("[MapObject] {0} is guarded by '{1}', which names no unit", objectId, strMonsterId);
        return strMonsterId.clear();
    }

    *monsters = ComposeArmy(strMonsterId);
    // An army can come out empty when no member could be fielded. The object then counts as
    // unguarded instead of starting a fight against nobody.
    if (TotalCount(*monsters) <= 0) return strMonsterId.clear();
    ShowFigure(monsters->front().first);
}

void MapObject::ShowFigure(const std::string& unitId) {
    // The id must have a unit row. Arm checks this for a single unit, and the ids in a composed
    // army are taken from such rows.
    const CombatUnitDataRow& unit = *TD::CombatUnit(unitId);
    const auto fighter = AddressableResource::LoadAsset<GameObject>(unit.addressPrefab);
    const auto looks = fighter ? fighter->GetInChildren<Skeleton>(Search::All) : nullptr;
    // Without a skeleton to copy there is no figure, but strMonsterId stays set and the object is
    // still guarded.
    if (!looks) return;
    figure = Instantiate(figurePrefab, &Object());
    figure->SetLocalScale({unit.mapScale, unit.mapScale, 1});
    const auto skeleton = figure->Get<Skeleton>();
    // The figure borrows just the data and skin of the unit's prefab, which is not instantiated
    // itself.
    skeleton->SetData(looks->data, looks->skin);
    skeleton->PlayIdle();
}

void MapObject::SetGrey(bool grey) {
    const auto mesh = Object().GetInChildren<MeshRenderer>();
    if (!mesh) return;
    mesh->material.SetFloat("_Grayscale", grey ? 1 : 0);
    mesh->material.SetFloat("_BaseMapSaturation", grey ? 0 : 1);
    if (grey) mesh->material.SetFloat("_Shine", 0);
}

void MapObject::Interact() {
    // This also holds during a cool-down, when the object ignores interactions.
    if (isUsed) return;
    if (strMonsterId.empty()) {
        Act();
        Use();
        return;
    }
    // Stamina is charged on entering, whatever the outcome. The object is not used up here; that
    // happens when a win brings control back to this method without a guard.
    StaminaManager::Inst()->AddStamina(-TD::Config_Float(TD::ID_stamina_battle));
    PlayInfo::Inst()->SetCombatEnterData(strMonsterId, Pos(), objectId);
    MapPlayManager::Inst()->OnEnterCombatScene();
}

void MapObject::Act() {
    using enum ResourceType;
    switch (Data().type) {
        case MapObjectType::ItemGold: return GainResource(Gold);
        case MapObjectType::ItemWood: return GainResource(Wood);
        case MapObjectType::ItemIron: return GainResource(Iron);
        case MapObjectType::ItemJewel: return GainResource(Jewel);
        case MapObjectType::ItemRandom: return GainResource(Random::Pick(std::array{Gold, Wood, Iron, Jewel}));
        case MapObjectType::LinkQuest:
        case MapObjectType::RandomQuestPoint: return StartQuest();
        case MapObjectType::Portal: return Teleport();
        case MapObjectType::SetStamina: return GainStamina();
        case MapObjectType::SetView: {
            const auto range = ParseFloat(Data().value);
            if (!range) return LogMalformed(Data(), Data().value);
            return EventManager::RequestEvent(GameEvent::SetViewRange, {*range});
        }
        // Other types have no effect of their own, yet Interact still uses them up afterwards.
        default: return;
    }
}

std::optional<int> MapObject::Amount() const {
    const auto amount = ParseInt(Data().value);
    // The failure is logged here, so callers just stop on an empty result.
    if (!amount) LogMalformed(Data(), Data().value);
    return amount;
}

void MapObject::GainResource(ResourceType type) {
    const auto value = Amount();
    if (!value) return;
    const Ref<PlayInfo> info = PlayInfo::Inst();
    // A value of 100 with a factor of 1.5 gives 150. A negative value is scaled the same way, so
    // losses grow too.
    const int amount = ToInt(float(*value) * info->PlayerLord->Occupy());
    info->AddResource(type, amount);
    info->SetDirty();
    UIManager::CoinBurst(type, amount, &Object());
    // The texts carry their own sign.
    if (amount != 0) Dialogs::AlertRow(EnumName(type) + (amount > 0 ? "Plus" : "Minus"), std::abs(int64_t(amount)));
}

void MapObject::StartQuest() const {
    const QuestCalls& quests = Global<QuestCalls>();
    std::vector<std::string> pool = DrawQuestPool(Data());
    // Quests that cannot start are removed before the pick, so one of them cannot be drawn while
    // another is available. If none is left, nothing starts.
    std::erase_if(pool, [&quests](const std::string& id) { return !quests.canStart(id); });
    if (!pool.empty()) quests.startQuest(Random::Pick(pool), false);
}

void MapObject::Teleport() const {
    const std::string& value = Data().value;
    const auto cell = ParsePair(value, ',');
    // An empty value is valid and leads to the start point; text that is not a pair of numbers is
    // logged and moves nobody.
    if (!cell && !value.empty()) return LogMalformed(Data(), value);
    const Vec3i target = cell ? Vec3i(cell->first, cell->second, 0) : TilemapManager::Inst()->GetStartPointPos();
    EventManager::RequestEvent(GameEvent::TeleportPlayer, {target});
    TilemapManager::Inst()->MoveCameraToTile(target);
    Dialogs::AlertRow("PortalMove");
}

void MapObject::GainStamina() const {
    const auto amount = Amount();
    if (!amount) return;
    StaminaManager::Inst()->AddStamina(float(*amount));
    // The amount has already been applied by now; a value of zero or less is reported as an error
    // in place of the player's message.
    if (*amount <= 0) return NDebug::LogError(Data().id + " value <= 0 check sheet first");
    Dialogs::AlertRow("StaminaPlus", *amount);
}

void MapObject::Use() {
    isUsed = true;
    switch (Data().useCount) {
        case kStaysGrey: SetGrey(true); break;
        case kIsRemoved:
            Object().SetActive(false);
            Destroy(&Object());
            break;
        case kCoolsDown:
            SetGrey(true);
            After(Data().coolTime, [this] {
                // The object can be used again from here, but no guard is brought back, so one
                // that was beaten stays gone.
                isUsed = false;
                SetGrey(false);
            });
            break;
        // Another count, 2 for instance, leaves the object looking as before, though it stays
        // marked as used.
        default: break;
    }
}

}  // namespace hexfief
