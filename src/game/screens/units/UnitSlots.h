#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollList.h"
#include "game/player/PlayData.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

/// A kind of combat unit in a list: face, tier, class and count.
class UnitSlot : public Component {
public:
    static void Describe(Schema<UnitSlot>& schema);

    /// An id without a row changes nothing.
    void SetData(const std::string& id, int amount);

protected:
    std::string unitId;
    int count = 0;

private:
    Ref<Image> imgFrame, imgUnit, imgType;
    Ref<Label> txtTier, txtCount;
    std::string countFormat = "{0}";
};

class ItemDeadUnit final : public UnitSlot {};

/// A slot of one of two lists between which units are moved. A tap selects it; a drag asks for a move, wherever it
/// ends.
class MovableUnitSlot : public UnitSlot, public DragHandler {
public:
    static void Describe(Schema<MovableUnitSlot>& schema);

    virtual void OnClick() = 0;

protected:
    virtual void OnGameEvent(GameEvent gameEvent, const Values& values) = 0;
    virtual void RequestMove(Ref<GameObject> ghost) = 0;

    Ref<GameObject> goSelected;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<GameObject> goTempGhost;
};

/// Marks where the ghosts of dragged slots go. A slot that has none above it cannot be dragged.
class GhostLayer final : public Component {};

/// A slot of the organisation popup.
class OrganizationSlot : public MovableUnitSlot {
public:
    void OnClick() override;

protected:
    explicit OrganizationSlot(bool inSquad) : inSquad(inSquad) {}

private:
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;
    void RequestMove(Ref<GameObject> ghost) override;

    bool inSquad;
};

class ItemUnitSlot final : public OrganizationSlot {
public:
    ItemUnitSlot() : OrganizationSlot(true) {}
};

class ItemReserveUnitSlot final : public OrganizationSlot {
public:
    ItemReserveUnitSlot() : OrganizationSlot(false) {}
};

class ItemUnitDeleteSlot final : public MovableUnitSlot {
public:
    void OnClick() override;

    /// Whether it is in the dismissal list.
    bool willDelete = false;

private:
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;
    void RequestMove(Ref<GameObject> ghost) override;
};

/// Replaces the list's items with one slot for each kind.
template <class Slot>
std::vector<Ref<Slot>> FillWithSlots(const ScrollList& list, const Prefab& item, const IdCounts& units) {
    list.Content()->DestroyChildren();
    std::vector<Ref<Slot>> slots;
    for (const auto& [id, count] : units)
        slots.emplace_back(Instantiate<Slot>(item, list.Content()))->SetData(id, count);
    return slots;
}

/// A kind that is moved to its last unit leaves `from`.
void MoveUnits(const std::string& unitId, int count, IdCounts& from, IdCounts& to);

}  // namespace hexfief
