/*
 * Keeps the enabled volumes in a roster, from which a new VolumeStack gathers the profiles and
 * weights that Blend and Pick go through from the lowest priority up.
 */
#include "engine/render/Volume.h"

#include "engine/core/Roster.h"

namespace hexfief {

HEXFIEF_COMPONENT(Volume);
HEXFIEF_COMPONENT(ColorGrading);

void Volume::Describe(Schema<Volume>& schema) {
    schema.Field("weight", &Volume::weight);
    schema.Field("priority", &Volume::priority);
    schema.Field("profile", &Volume::profile);
}

void Volume::OnEnable() { Roster<Volume>::Add(this); }

void Volume::OnDisable() { Roster<Volume>::Remove(this); }

GameObject& Volume::Profile() const { return profile ? *profile : Object(); }

VolumeStack::VolumeStack() {
    for (const Volume* volume : Roster<Volume>::By(&Volume::priority)) {
        // A volume without weight is left out here because Pick does not look at weights: it would
        // still override.
        if (volume->weight > 0) layers.push_back({&volume->Profile(), volume->weight});
    }
}

void ColorGrading::Describe(Schema<ColorGrading>& schema) {
    schema.Field("colorFilter", &ColorGrading::colorFilter);
    schema.Field("saturation", &ColorGrading::saturation);
    schema.Field("contrast", &ColorGrading::contrast);
    schema.Field("vignette", &ColorGrading::vignette);
    schema.Field("vignetteColor", &ColorGrading::vignetteColor);
}

}  // namespace hexfief
