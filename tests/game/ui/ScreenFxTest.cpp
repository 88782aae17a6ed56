/*
 * Plays each screen effect with time scale zero and checks that it sounds, ends exactly once and
 * removes its object, so effects must not depend on scaled time.
 */
#include "engine/core/Time.h"
#include "game/framework/SoundManager.h"
#include "game/tables/LocalDb.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/FxManager.h"
#include "game/ui/UIManager.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using ScreenFxTest = AppTest;

TEST_F(ScreenFxTest, EachOneSoundsEndsAndLeavesNothingEvenInAFrozenGame) {
    LocalDb::Init();
    for (const char* manager : {"EventManager", "UIManager", "FxManager", "Common/SoundManager"}) {
        Spawn(std::string("{name: Manager, include: Manager/") + manager + "}");
    }
    const Ref<Mixer> mixer = SoundManager::Inst()->Get<Mixer>();
    Time::SetScale(0);
    for (const ScreenFxType type : EnumValues<ScreenFxType>()) {
        SCOPED_TRACE(EnumName(type));
        // Sounds left from the previous effect would satisfy the voice check below, so they are
        // stopped first.
        SoundManager::Inst()->StopAllFXSounds();
        int ends = 0;
        FxManager::Inst()->PlayScreenFx(type, [&] { ++ends; });
        Step(30);
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(mixer->Voices().empty());
        // Together with the first 30 frames, this gives an effect 240 frames to finish.
        Step(210);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(UIManager::FxCanvas()->Find(EnumName(type)));
    }
}

}  // namespace
}  // namespace hexfief
