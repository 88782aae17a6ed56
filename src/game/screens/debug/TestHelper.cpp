/*
 * Lets a developer switch parts of a scene by keyboard. It opens the local tables on creation,
 * takes the starting state of both play objects at start, and then polls the keys in every update.
 */
#include "engine/input/Input.h"
#include "game/field/FieldPlayManager.h"
#include "game/map/TileUI.h"
#include "game/tables/LocalDb.h"

namespace hexfief {

/// A developer's aid: key 1 switches map play, key 2 switches field play and enters the field, key 3 hides all badges.
class TestHelper final : public Component {
public:
    static void Describe(Schema<TestHelper>& schema) {
        schema.Field("mapPlay", &TestHelper::mapPlay).Required();
        schema.Field("fieldPlay", &TestHelper::fieldPlay).Required();
    }

private:
    void OnCreate() override { LocalDb::Init(); }

    void OnStart() override {
        // Taken from the scene, so that the first press flips what is really set: an object that
        // starts active is switched off. From then on the flags are the helper's own record and
        // are not read again from the objects.
        isMapPlay = mapPlay->ActiveSelf();
        isFieldPlay = fieldPlay->Object().ActiveSelf();
    }

    void OnUpdate() override {
        const Input& input = Global<Input>();
        if (input.Pressed(Key::Digit1)) mapPlay->SetActive(isMapPlay = !isMapPlay);
        if (input.Pressed(Key::Digit2)) {
            fieldPlay->Object().SetActive(isFieldPlay = !isFieldPlay);
            fieldPlay->EnterField();
        }
        if (input.Pressed(Key::Digit3)) {
            // This goes one way: a second press does not bring the badges back.
            for (const auto& badge : Scenes::FindAll<TileUI>(Search::All)) badge->Object().SetActive(false);
        }
    }

    Ref<GameObject> mapPlay;
    Ref<FieldPlayManager> fieldPlay;
    bool isMapPlay = false;
    bool isFieldPlay = false;
};
HEXFIEF_COMPONENT(TestHelper);

}  // namespace hexfief
