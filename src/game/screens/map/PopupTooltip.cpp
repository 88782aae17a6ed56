#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/map/MapObject.h"
#include "game/map/TilemapManager.h"
#include "game/screens/map/ItemSquadUnit.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// Tells what stands at the end of a planned path, and who guards it. The next touch on the map closes it.
/// Values: the map object's id and the troop's or unit's id, either of which may be empty, and the cell.
class PopupTooltip final : public NPanel {
public:
    static void Describe(Schema<PopupTooltip>& schema) {
        schema.Base<NPanel>();
        schema.Field("txtTitle", &PopupTooltip::txtTitle).Required();
        schema.Field("txtDesc", &PopupTooltip::txtDesc).Required();
        schema.Field("txtPower", &PopupTooltip::txtPower).Required();
        schema.Field("goEnemy", &PopupTooltip::goEnemy).Required();
        schema.Field("goTail", &PopupTooltip::goTail).Required();
        schema.Field("goItemUnitSlot", &PopupTooltip::goItemUnitSlot).Required();
        schema.Field("trsUnits", &PopupTooltip::trsUnits).Required();
        schema.Field("offsetY", &PopupTooltip::offsetY);
    }

    /// Does not call the base, which would cancel the lord's path.
    void OnOpen(const Values& values) override {
        const auto unitId = values[1].As<std::string>();
        const auto cell = values[2].As<Vec3i>();
        const auto object = TilemapManager::Inst()->GetMapObjectAtPos(cell);
        const bool isLair = object && object->Data().type == MapObjectType::MonsterRegenPoint;
        const std::string objectId = isLair ? "" : values[0].As<std::string>();
        if (objectId.empty() && unitId.empty()) return OnClickClose();

        txtTitle->SetText(objectId.empty() ? "Enemy" : TD::LanguageString(objectId, LanguageSuffixType::Name));
        txtDesc->Object().SetActive(!objectId.empty());
        txtDesc->SetText(TD::LanguageString(objectId, LanguageSuffixType::Desc));
        goEnemy->SetActive(!unitId.empty());
        SetMonsterInfo(object && object->Monsters() ? *object->Monsters() : IdCounts(), unitId);
        PlaceOver(cell);
    }

private:
    /// An army has no row of its own.
    static int PowerOf(const std::string& unitId) {
        const CombatUnitDataRow* unit = TD::CombatUnit(unitId);
        return unit ? unit->power : 0;
    }

    void SetMonsterInfo(const IdCounts& monsters, const std::string& unitId) {
        int power = monsters.empty() ? PowerOf(unitId) : 0;
        for (const auto& [id, count] : monsters) {
            power += count * PowerOf(id);
            if (count > 0) Instantiate<ItemSquadUnit>(goItemUnitSlot, trsUnits)->SetData(id, count);
        }
        trsUnits->SetActive(trsUnits->ChildCount() > 0);
        txtPower->SetText(ToText(power));
    }

    void PlaceOver(Vec3i cell) {
        LayoutRule::ApplyAll();
        const Vec2 point(Camera::Main()->WorldToScreenPoint(TilemapManager::Inst()->CellToWorld(cell)));
        const float rise = (offsetY + Object().Rect().Size().y / 2) * Canvas::ScaleFactor();
        const Vec3 wanted(point.x, point.y + rise, 0);
        Object().SetPosition(wanted);
        UIManager::AdjustPopupPosition(this);
        // Pushed in from an edge, the tail would point at another cell.
        goTail->SetActive(glm::distance(Object().Position(), wanted) < 1);
    }

    Ref<Label> txtTitle, txtDesc, txtPower;
    Ref<GameObject> goEnemy, goTail, trsUnits;
    Prefab goItemUnitSlot;
    /// From the cell up to the tooltip's lower edge, in canvas units.
    float offsetY = 300;
};

HEXFIEF_COMPONENT(PopupTooltip);

}  // namespace hexfief
