/*
 * Passes events from the bus to the TileProperty on the same object, and picks the button on a
 * selected tile's highlight. News of the whole map, such as a changed domain, acts on every
 * listening tile, while building events carry the tile they concern and the others drop them. A
 * timer begun by an event starts at 0, whereas leaving a field resumes timers from their saved
 * times.
 */
#include "game/map/TileEvent.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/EventManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"

namespace hexfief {

HEXFIEF_COMPONENT(TileEvent);
HEXFIEF_COMPONENT(TileInfoButton);

void TileEvent::Init() {
    LookUp();
    EventManager::AddEventListener(this, &TileEvent::OnGameEvent);
}

void TileEvent::LookUp() {
    property = Get<TileProperty>();
    goHighlight = Object().Find("Indicator_TileSelected01");
}

void TileEvent::OnEnable() {
    // The references are needed before the listener is added, because an event may then arrive and
    // its handler uses property unchecked.
    LookUp();
    Run(ListenOnceTheBusExists());
}

Sequence TileEvent::ListenOnceTheBusExists() {
    co_await Until([] { return EventManager::Exists(); });
    EventManager::AddEventListener(this, &TileEvent::OnGameEvent);
}

void TileEvent::OnDisable() { EventManager::RemoveEventListener(this, &TileEvent::OnGameEvent); }

void TileEvent::SetHighlight(Ref<TileObject> tile) {
    // A null tile matches nothing, which is how a click on no tile hides the highlight.
    if (goHighlight) goHighlight->SetActive(tile && tile == property->Tile());
}

void TileEvent::OnGameEvent(GameEvent event, const Values& values) {
    using enum GameEvent;
    // Call this only for events whose first value is a TileProperty; the click and highlight
    // events carry a TileObject there.
    const auto isOwn = [&] { return values[0].As<Ref<TileProperty>>() == property; };
    switch (event) {
        case AllTilesLoaded:
            // SetFaction may have run Init before this event, and the tile is then not set up
            // again.
            if (!property->Initiated()) property->Init();
            break;
        case DomainChanged:
            property->Refresh();
            PlayInfo::Inst()->SetBuildingsDirty();
            break;
        case MAP_OnTileClick:
        case MAP_ShowTileHighlight: SetHighlight(values[0].As<Ref<TileObject>>()); break;
        case MAP_OnNoTileClick: SetHighlight(nullptr); break;
        case BuildingQuestEnd:
            if (isOwn()) property->StartQuestCoolTime(0);
            break;
        case MAP_ConstructStart:
            if (isOwn()) property->OnStartConstruct(0, values[1].As<std::string>());
            break;
        case MAP_UpgradeStart:
            if (isOwn()) property->OnStartUpgrade(0);
            break;
        case MAP_ProduceStart:
            if (isOwn()) property->OnStartProduce(0);
            break;
        case MAP_GetResource:
            if (isOwn()) property->GetResource();
            break;
        case MAP_GetNeutResource:
            if (isOwn()) property->OnStartGetResource(0);
            break;
        case MAP_EnterField:
            PlayInfo::Inst()->SetDirty();
            // The flags and elapsed times stay in the record, and ResumeState rebuilds the timers
            // from them on MAP_ExitField.
            property->StopAllSequences();
            break;
        case MAP_ExitField: property->ResumeState(); break;
        default: break;
    }
}

void TileInfoButton::Describe(Schema<TileInfoButton>& schema) {
    schema.Field("canvas", &TileInfoButton::canvas).Required();
    schema.Field("build", &TileInfoButton::build).Required();
    schema.Field("attack", &TileInfoButton::attack).Required();
    schema.Field("talk", &TileInfoButton::talk).Required();
    schema.Field("details", &TileInfoButton::details).Required();
}

void TileInfoButton::OnUpdate() {
    const auto tile = Object().GetInParent<TileProperty>();
    const Camera* camera = Camera::Main();
    canvas->SetActive(camera && GamePlayManager::Inst()->sceneState == SceneStateType::Map && tile->HasInfo());
    // Without a camera the canvas was just hidden, so this return also guards the uses of the
    // camera below.
    if (!canvas->ActiveSelf()) return;

    Ref<GameObject> shown = details;
    // The order matters: a pub held by a monster gets the attack button, not the talk button.
    if (tile->Faction() == FactionType::Enemy || !tile->ArrangedMonsterId().empty()) {
        shown = attack;
    } else if (tile->BuildingType() == BuildingTileType::None) {
        shown = build;
    } else if (BuildingKind::IsQuest(tile->BuildingType())) {
        shown = talk;
    }
    for (const auto& button : {build, attack, talk, details}) button->SetActive(button == shown);

    // Measures how many pixels one world unit covers here. At 50 pixels and a scale factor of 2
    // the scale is 0.04, and at 100 pixels it is 0.02, so the size on screen stays the same. At
    // zero or less the old scale is kept, which avoids a division by zero.
    const Vec3 position = canvas->Position();
    const float pixels = camera->WorldToScreenPoint(position + kRight).x - camera->WorldToScreenPoint(position).x;
    if (pixels > 0) canvas->SetLocalScale(Vec3(Canvas::ScaleFactor() / pixels));
}

}  // namespace hexfief
