/*
 * Keeps the enabled lights in a roster, from which one of a kind is chosen for a camera, and hands
 * a scene's ambient and fog values to the shared settings.
 */
#include "engine/render/Light.h"

#include "engine/core/Roster.h"
#include "engine/render/Camera.h"

namespace hexfief {

HEXFIEF_COMPONENT(Light);
HEXFIEF_COMPONENT(Environment);

void Light::Describe(Schema<Light>& schema) {
    schema.Field("kind", &Light::kind);
    schema.Field("color", &Light::color);
    schema.Field("intensity", &Light::intensity);
    schema.Field("shadowStrength", &Light::shadowStrength);
}

void Light::OnEnable() { Roster<Light>::Add(this); }

void Light::OnDisable() { Roster<Light>::Remove(this); }

const Light* Light::Find(LightKind kind, const Camera& camera) {
    const Light* found = nullptr;
    for (const Light* light : Roster<Light>::All()) {
        // Goes on after a match, so that a later light in the roster replaces an earlier one.
        if (light->kind == kind && camera.SharesWorldWith(*light)) found = light;
    }
    return found;
}

void Environment::Describe(Schema<Environment>& schema) {
    schema.Field("ambientSkyColor", &Environment::ambientSkyColor);
    schema.Field("ambientEquatorColor", &Environment::ambientEquatorColor);
    schema.Field("ambientGroundColor", &Environment::ambientGroundColor);
    schema.Field("fog", &Environment::fog);
    schema.Field("fogMode", &Environment::fogMode);
    schema.Field("fogColor", &Environment::fogColor);
    schema.Field("fogStartDistance", &Environment::fogStartDistance);
    schema.Field("fogEndDistance", &Environment::fogEndDistance);
    schema.Field("fogDensity", &Environment::fogDensity);
}

// Copies only the `RenderSettings` part of the component. It is a copy, so changing the
// component's fields afterwards does not alter the shared settings.
void Environment::OnCreate() { Global<RenderSettings>() = *this; }

}  // namespace hexfief
