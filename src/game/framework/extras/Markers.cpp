#include "game/framework/Singleton.h"

namespace hexfief {

// Components that only mark an object.

class DebugHelper final : public MonoSingleton<DebugHelper> {};
HEXFIEF_COMPONENT(DebugHelper);

class TxtArea final : public Component {};
HEXFIEF_COMPONENT(TxtArea);

}  // namespace hexfief
