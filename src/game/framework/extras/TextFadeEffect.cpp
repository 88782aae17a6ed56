/*
 * Animates a label's characters without changing its text. A sequence walks through the characters
 * and stamps each with a fade and a start time in stages; the label's effect, Shape, reads those
 * stamps and works out each character's offset, size and alpha from the time elapsed. Enabling the
 * component starts it all over.
 */
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace hexfief {

/// Whenever it is enabled, drops its label's characters in one by one, holds them, and lets them fall away.
class TextFadeEffect final : public Component {
public:
    HEXFIEF_NESTED_ENUM(ScaleMode, CharacterCentered, ObjectCentered);

    /// How a character comes, or goes.
    struct Fade {
        static void Describe(Schema<Fade>& schema) {
            schema.Field("moveDuration", &Fade::moveDuration);
            schema.Field("scaleDuration", &Fade::scaleDuration);
            schema.Field("fadeDuration", &Fade::fadeDuration);
            schema.Field("delayBetweenChars", &Fade::delayBetweenChars);
            schema.Field("offset", &Fade::offset);
            schema.Field("scaleOffset", &Fade::scaleOffset);
        }

        /// Its place and size while it is unseen.
        Vec2 offset;
        // A factor of the resting size, so 1 on an axis leaves that axis unscaled.
        Vec3 scaleOffset;
        float moveDuration = 0.5f;
        float scaleDuration = 0.5f;
        float fadeDuration = 0.5f;
        float delayBetweenChars = 0.1f;
    };

    static void Describe(Schema<TextFadeEffect>& schema) {
        schema.Field("text", &TextFadeEffect::text).Required();
        schema.Field("scaleMode", &TextFadeEffect::scaleMode);
        schema.Field("fadeIn", &TextFadeEffect::fadeIn);
        schema.Field("waitBeforeFadeOut", &TextFadeEffect::waitBeforeFadeOut);
        schema.Field("fadeOut", &TextFadeEffect::fadeOut);
    }

private:
    /// The fade that a character has begun last, and when.
    struct Stage {
        // Points at the component's own fadeIn or fadeOut, and stays null until the walk reaches
        // the character.
        const Fade* fade = nullptr;
        double began = 0;
    };

    void OnEnable() override {
        // The old run is stopped before the stages are cleared, or it would go on stamping the new
        // ones.
        StopAllSequences();
        stages.clear();
        text->effect = WhileAlive(this, [this](int index, CharacterQuad& quad) { Shape(index, quad); });
        Run(Play());
    }

    Sequence Play() {
        co_await NextFrame();
        co_await Walk(&fadeIn);
        // Counts from one character delay after the last character began, not from the end of its
        // fade. With the defaults, fading out starts 0.1 + 2 = 2.1 seconds after that beginning.
        co_await Seconds(waitBeforeFadeOut);
        co_await Walk(&fadeOut);
    }

    Sequence Walk(const Fade* fade) {
        const auto characters = ParseRichText(text->Text());
        // Keeps the stages that are already there, so in the second walk characters not yet
        // reached stay as the fade-in left them.
        stages.resize(characters.size());
        for (size_t i = 0; i < characters.size(); ++i) {
            // Spaces and zero-width spaces get no stage and cost no delay, so the gap between
            // words does not slow the walk.
            if (characters[i].code == U' ' || characters[i].code == U'\u200B') continue;
            stages[i] = {fade, Time::Now()};
            co_await Seconds(fade->delayBetweenChars);
        }
    }

    void Shape(size_t index, CharacterQuad& quad) const {
        if (index >= stages.size() || !stages[index].fade) {
            quad.alpha = 0;
            return;
        }
        const Fade& fade = *stages[index].fade;
        const auto elapsed = float(Time::Now() - stages[index].began);
        const auto hidden = [&](float duration) {
            // Comparing first also covers a duration of zero, which counts as finished without a
            // division.
            const float progress = elapsed < duration ? elapsed / duration : 1;
            // The result is 1 for unseen and 0 for at rest. After 0.125 of 0.5 seconds progress is
            // 0.25: fading in gives 0.75, so an offset of 50 still adds 37.5, and fading out gives
            // 0.25.
            return &fade == &fadeIn ? 1 - progress : progress;
        };
        const bool isOwnCentre = scaleMode == ScaleMode::CharacterCentered;
        // Taken before the loop moves the corners. In the other mode all characters scale about
        // the origin of the quads' coordinates, so they also spread apart or draw together.
        const Vec3 centre = isOwnCentre ? (quad.corners[0] + quad.corners[2]) * 0.5f : Vec3(0);
        for (Vec3& corner : quad.corners) {
            // The full change of size at 1: a corner 10 from the centre with a factor of 1.5 grows
            // by 5, of which 0.75 adds 3.75.
            const Vec3 growth = (corner - centre) * (fade.scaleOffset - 1.0f);
            corner += Vec3(fade.offset, 0) * hidden(fade.moveDuration) + growth * hidden(fade.scaleDuration);
        }
        quad.alpha = 1 - hidden(fade.fadeDuration);
    }

    Ref<Label> text;
    ScaleMode scaleMode = ScaleMode::CharacterCentered;
    Fade fadeIn{{0, 50}, Vec3(1.5f)};
    float waitBeforeFadeOut = 2;
    Fade fadeOut{{0, -50}, Vec3(0.5f)};
    std::vector<Stage> stages;
};

HEXFIEF_COMPONENT(TextFadeEffect);

}  // namespace hexfief
