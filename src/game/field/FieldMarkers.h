#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tables/Enums.h"

namespace hexfief {

/// A widget in the colour of a side, which fades while it is not the one that matters.
class FactionWidget : public Component {
public:
    static void Describe(Schema<FactionWidget>& schema);

protected:
    Color ColorOf(FactionType factionType) const;

    Ref<Image> imgMarker;

private:
    Color playerColor{0, 1, 0, 1};
    Color enemyColor{1, 0, 0, 1};
    Color neutralColor{1, 0.92156863f, 0.015686275f, 1};
};

/// Over a squad's head: its side, its kind of soldier and its stamina.
class UI_Field_SquadHud final : public FactionWidget {
public:
    static void Describe(Schema<UI_Field_SquadHud>& schema);

    void SetTeamColor(FactionType factionType);
    /// The ring on the ground; a neutral squad has none.
    void SetIndicator(FactionType factionType);
    void SetUnitTypeIcon(const std::string& unitId);
    void SetStamina(int value);
    void SetColorAlpha(bool isSelected);

private:
    Ref<Image> imgStamina, imgUnitTypeIcon;
    Ref<Label> txtStamina;
    Ref<GameObject> meshIndicator_plyaer, meshIndicator_enemy;
    float selectedAlapha = 1;
    float unselectedAlapha = 0.25f;
};

/// The pin over an outpost.
class UI_FieldMarker_Outpost final : public FactionWidget {
public:
    static void Describe(Schema<UI_FieldMarker_Outpost>& schema);

    void SetColor(FactionType factionType, bool isFocus);

private:
    /// Shown only in focus.
    Ref<GameObject> goFocus;
    float onFocusAlpha = 1;
    float offFocusAlpha = 0.25f;
};

}  // namespace hexfief
