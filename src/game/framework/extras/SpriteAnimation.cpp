#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace hexfief {

/// Flips an image through a list of sprites, for ever.
class SpriteAnimation final : public Component {
public:
    static void Describe(Schema<SpriteAnimation>& schema) {
        schema.Field("dogImg", &SpriteAnimation::dogImg).Required();
        schema.Field("sprite", &SpriteAnimation::sprite).Required();
        schema.Field("delay", &SpriteAnimation::delay);
    }

private:
    void OnUpdate() override {
        time += Time::Delta();
        // A list without sprites has nothing to flip to, and would fail every frame.
        if (time <= delay || sprite.empty()) return;
        time = 0;
        num = (num + 1) % sprite.size();
        dogImg->sprite = sprite[num];
    }

    Ref<Image> dogImg;
    std::vector<Asset<Sprite>> sprite;
    float delay = 0;
    size_t num = 0;
    float time = 0;
};

HEXFIEF_COMPONENT(SpriteAnimation);

}  // namespace hexfief
