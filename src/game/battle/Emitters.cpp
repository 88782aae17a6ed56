/*
 * Registers the two kinds of marker and names the fields that content may set on them. Both
 * include the fields of `Emitter` through `Base`, so a new option added there reaches both, and
 * fields left out keep the header's defaults.
 */
#include "game/battle/Emitters.h"

namespace hexfief {

HEXFIEF_MARKER(AttackEmitter);
HEXFIEF_MARKER(EventEmitter);

void Emitter::Describe(Schema<Emitter>& schema) {
    schema.Field("retroactive", &Emitter::retroactive);
    schema.Field("emitOnce", &Emitter::emitOnce);
}

void AttackEmitter::Describe(Schema<AttackEmitter>& schema) {
    schema.Base<Emitter>();
    schema.Field("skillPrefab", &AttackEmitter::skillPrefab);
    schema.Field("isAttack", &AttackEmitter::isAttack);
    schema.Field("playSoundName", &AttackEmitter::playSoundName);
    schema.Field("isProjectile", &AttackEmitter::isProjectile);
}

void EventEmitter::Describe(Schema<EventEmitter>& schema) {
    schema.Base<Emitter>();
    schema.Field("eventName", &EventEmitter::eventName);
}

}  // namespace hexfief
