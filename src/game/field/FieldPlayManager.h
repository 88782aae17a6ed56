#pragma once

#include "engine/scene/Prefab.h"
#include "game/field/BattleInfo.h"
#include "game/framework/Singleton.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

class Outpost;
class TileProperty;

/// One attempt on a field.
struct FieldPlayInfo {
    /// In seconds of field time.
    float totalTime = 0;
    float remainTime = 0;
    /// The enemy's, then the player's post.
    std::vector<Ref<Outpost>> Outposts;
    /// In the order of the selected teams.
    std::vector<Ref<Squad>> PlayerSquads;
};

/// Runs field play, the mode of the map in which squads attack the next field. Its object is hidden at all other
/// times, so `Inst` is empty until the first attack.
class FieldPlayManager final : public MonoSingleton<FieldPlayManager> {
public:
    /// The payload of `FIELD_FISNISH_TO_MAP` after a win.
    using TileProperties = std::vector<Ref<TileProperty>>;

    static constexpr const char* kPanelMapPlay = "PanelMapPlay";
    static constexpr const char* kPanelFieldPlay = "PanelFieldPlay";
    static constexpr const char* kPopupCommandMenu = "PopupCommandMenu";

    static void Describe(Schema<FieldPlayManager>& schema);
    /// Shown or not.
    static Ref<FieldPlayManager> Find() { return Scenes::FindFirst<FieldPlayManager>(Search::All); }
    /// The field after the last one cleared.
    static int TryFieldIdx();
    /// The field that a new game begins with, fought with a lent team and with a finger that points the way.
    static bool IsOpeningField() { return TryFieldIdx() == 0; }

    /// Logs an error and changes nothing when the stage has no such field.
    void EnterField();
    /// Gives the buildings of the field that was played.
    TileProperties FinishField(bool isWin);

    /// Shows the stamina of the two squads of the last battle.
    void UpdateRecentFightSquadHud();
    void SetFogOfWar();
    void SetFieldBuilding();
    /// Of both sides, the fallen too.
    std::vector<Ref<Squad>> Squads() const;
    /// Shows the outpost to take and the post to hold.
    Sequence ShowBattleConditionSequence();
    static Sequence LoadSceneAsyncAndDeactivateCurrent(std::string sceneToLoad, std::string sceneToDeactivate);

    /// The squad whose command menu is open.
    Ref<Squad> selectedSquad;
    FieldPlayInfo fieldPlayInfo;

private:
    static constexpr const char* kPlaylist = "BattleArea";

    void OnUpdate() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void ShowField();
    void SetEnemyOutposts();
    void SetPlayerPost();
    void SpawnPlayerSquads();
    void SpawnEnemySquads();
    Ref<Squad> SpawnSquad(std::string name, Vec3i cell, std::shared_ptr<SquadInfo> info);

    void OnClickPlayerSquad(Ref<Squad> squad);
    void ClickTutorialEnemy(bool last);
    Sequence StartBattle(Ref<TileObject> tile, Ref<Squad> playerSquad, Ref<Squad> enemySquad);

    void OnWin();
    void WriteBackSoldiers();

    Ref<GameObject> trUnitParent;
    Prefab squadTemplate;
    /// How far at most the view opens ahead of the player's post, towards the goal.
    float openingLead = 0;
};

}  // namespace hexfief
