#pragma once

#include "engine/scene/Component.h"
#include "game/tables/Enums.h"

namespace hexfief {

HEXFIEF_ENUM(TouchTargetType, Squad, Outpost);

/// Base of what can be tapped in field play: a squad or an outpost. It is the payload of the click event.
class FieldPiece : public Component {
public:
    virtual FactionType Faction() const = 0;
};

/// Beside a collider: a tap on it stands for the `FieldPiece` of `mainObject`.
class TouchTarget final : public Component {
public:
    static void Describe(Schema<TouchTarget>& schema) {
        schema.Field("mainObject", &TouchTarget::mainObject);
        schema.Field("targetType", &TouchTarget::targetType);
    }

    Ref<GameObject> mainObject;
    TouchTargetType targetType = TouchTargetType::Squad;
};

}  // namespace hexfief
