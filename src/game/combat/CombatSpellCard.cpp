/*
 * Shows one spell card and moves it between its slot and the finger. The hand decides whether a
 * drag may start and remembers which card is held; the card reports each step of the drag as an
 * event. After the last one it looks at `info->isUsed`, which a listener sets on a cast, and
 * either disappears or glides back to the slot last given by `RestAt`.
 */
#include "game/combat/CombatSpellCard.h"

#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "game/combat/CombatSpellCardHand.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(CombatSpellCard);

void CombatSpellCard::Describe(Schema<CombatSpellCard>& schema) {
    schema.Field("imgCard", &CombatSpellCard::imgCard).Required();
    schema.Field("imgBg", &CombatSpellCard::imgBg).Required();
    schema.Field("imgFrame", &CombatSpellCard::imgFrame).Required();
    schema.Field("imgGradeIcon", &CombatSpellCard::imgGradeIcon).Required();
    schema.Field("txtName", &CombatSpellCard::txtName).Required();
    schema.Field("goSelect", &CombatSpellCard::goSelect).Required();
    schema.Field("defaultScale", &CombatSpellCard::defaultScale);
    schema.Field("selectScale", &CombatSpellCard::selectScale);
    schema.Field("tweenDuration", &CombatSpellCard::tweenDuration);
}

// Has to come before any drag, which needs both `info` and `hand`. `info` is shared, so a change
// of `isUsed` is seen by all who hold it.
void CombatSpellCard::Initialize(std::shared_ptr<CombatSpellCardInfo> cardInfo, Ref<CombatSpellCardHand> owner) {
    info = std::move(cardInfo);
    hand = owner;
    Object().SetName(Format("{0}_{1}", info->id, info->idx));
    txtName->SetText(TD::LanguageString(info->id, LanguageSuffixType::Name));
    UpdateImage();
}

void CombatSpellCard::UpdateImage() {
    const SpellcardDataRow* row = TD::SpellCard(info->id);
    if (!row) return;
    const std::string grade = EnumName(row->grade);
    // Grade C borrows the background of B, but has its own name in the two decorations.
    ORVAExtension::LoadImageAsync(imgBg, "skill_frame_" + (row->grade == GradeType::C ? "B" : grade));
    ORVAExtension::LoadImageAsync(imgFrame, "skill_frame_deco_" + grade);
    ORVAExtension::LoadImageAsync(imgCard, row->addressCg);
    ORVAExtension::LoadImageAsync(imgGradeIcon, "skill_frame_top_deco_" + grade);
}

bool CombatSpellCard::IsHeld() const { return hand->HeldCard() == this; }

bool CombatSpellCard::WantsDrag(const PointerEvent&) const { return !info->isUsed && hand->CanHold(); }

void CombatSpellCard::OnBeginDrag(const PointerEvent& event) {
    // A tween still moving the card to its slot would pull it away from the finger.
    KillTweens(Object());
    goSelect->SetActive(true);
    TurnAndScale(Vec3(0), selectScale);
    hand->Hold(this);
    EventManager::RequestEvent(GameEvent::COMBAT_SpellCard_BeginDrag, {this, event});
}

void CombatSpellCard::OnDrag(const PointerEvent& event) {
    // The hand can let go in the middle of a drag, as its `Dispose` does. What is left of the drag
    // is then ignored.
    if (!IsHeld()) return;
    Object().SetPosition(Vec3(event.position, 0));
    EventManager::RequestEvent(GameEvent::COMBAT_SpellCard_Drag, {this, event});
}

void CombatSpellCard::OnEndDrag(const PointerEvent& event) {
    if (!IsHeld()) return;
    // Must precede the event: on a cancel the hand calls `RestAt`, which would leave a held card
    // where it is.
    hand->LetGo();
    EventManager::RequestEvent(GameEvent::COMBAT_SpellCard_EndDrag, {this, event});
    // Relies on the listeners having run within `RequestEvent`, since one of them marks the card
    // as used.
    info->isUsed ? Hide() : Deselect();
}

void CombatSpellCard::RestAt(const GameObject& slot, bool moveTween) {
    // Stored even for a held card, so that it later returns to its newest slot.
    originPos = slot.Position();
    originRot = ToEuler(slot.Rotation());
    if (IsHeld()) return;
    Deselect();
    // Finishes the tweens that `Deselect` has just begun, which puts the card in place at once.
    if (!moveTween) CompleteTweens(Object());
}

// Unscaled, so that the hand stays lively in the slow motion of a drag.
void CombatSpellCard::TurnAndScale(Vec3 degrees, Vec3 scale) {
    TweenRotate(Object(), degrees, tweenDuration).SetEase(Ease::OutQuart).Unscaled();
    TweenScale(Object(), scale, tweenDuration).SetEase(Ease::OutQuart).Unscaled();
}

void CombatSpellCard::Deselect() {
    KillTweens(Object());
    goSelect->SetActive(false);
    TweenMove(Object(), originPos, tweenDuration).SetEase(Ease::OutQuart).Unscaled();
    TurnAndScale(originRot, defaultScale);
}

// An inactive card is the sign for `AlignUnused` to bring it in from the spawn point when it
// returns.
void CombatSpellCard::Hide() {
    KillTweens(Object());
    goSelect->SetActive(false);
    Object().SetActive(false);
}

}  // namespace hexfief
