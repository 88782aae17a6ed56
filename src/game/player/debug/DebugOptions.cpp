/*
 * Turns presses on the debug console into signals on the shared `DebugEvents`. The template calls
 * `Press` with an option, and a switch emits the matching signal with a fixed amount where it
 * takes one. Nothing in the game's state is changed here; that is left to whoever is connected to
 * the signals.
 */
#include "game/player/debug/DebugOptions.h"

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// The debug console. Its template lays out the buttons, each bound to `Press` with its name.
class DebugOptions final : public Component {
public:
    // The template refers to these options by name, so renaming one here also means changing the
    // button bound to it.
    HEXFIEF_NESTED_ENUM(Option, Gold, Wood, Iron, Jewel, AddUnitAndElite, RemoveReserveUnit, AddSingleCard, AddAllCard,
                        RemoveAllCard, RefillCardOn, RefillCardOff, CompleteBossQuest, RefillStamina, Day, x0, x1, x2,
                        x5);

    static void Describe(Schema<DebugOptions>& schema) {
        schema.Field("sheet", &DebugOptions::sheet).Required();
        // The names given to `Action` are what the template binds to, apart from the C++ names of
        // the methods.
        schema.Action("Toggle", &DebugOptions::Toggle);
        schema.Action("Press", &DebugOptions::Press);
    }

private:
    // Shared by the four resource buttons, so each press on any of them asks for the same 10000.
    static constexpr int kAmount = 10000;

    // Flips the sheet's own active flag, so the same action both opens and closes it.
    void Toggle() { sheet->SetActive(!sheet->ActiveSelf()); }

    void Press(Option option) {
        const DebugEvents& events = Global<DebugEvents>();
        switch (option) {
            case Option::Gold: return events.OnAddGold.Emit(kAmount);
            case Option::Wood: return events.OnAddWood.Emit(kAmount);
            case Option::Iron: return events.OnAddIron.Emit(kAmount);
            case Option::Jewel: return events.OnAddJewel.Emit(kAmount);
            case Option::AddUnitAndElite: return events.OnAddUnitAndElite.Emit(100);
            case Option::RemoveReserveUnit: return events.OnRemoveReserveUnit.Emit();
            case Option::AddSingleCard: return events.OnAddSingleCard.Emit();
            case Option::AddAllCard: return events.OnAddAllCard.Emit(1);
            case Option::RemoveAllCard: return events.OnRemoveAllCard.Emit();
            case Option::RefillCardOn: return events.OnActivateRefillCard.Emit();
            case Option::RefillCardOff: return events.OnDeactiveRefillCard.Emit();
            case Option::CompleteBossQuest: return events.OnCompleteBossQuest.Emit();
            case Option::RefillStamina: return events.OnRefillStamina.Emit();
            case Option::Day: return events.OnChangeDayTime.Emit();
            // The signal carries a float, so the whole number is converted; `x0` sends a scale of
            // 0 and `x5` one of 5.
            case Option::x0: return events.OnChangeTimeScale.Emit(0);
            case Option::x1: return events.OnChangeTimeScale.Emit(1);
            case Option::x2: return events.OnChangeTimeScale.Emit(2);
            case Option::x5: return events.OnChangeTimeScale.Emit(5);
        }
    }

    Ref<GameObject> sheet;
};
HEXFIEF_COMPONENT(DebugOptions);

}  // namespace hexfief
