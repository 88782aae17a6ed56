// PASS 0: solid. 1: with water. 2: depth only, for the shadow map.
// Light is worked out here, once for each vertex: with the sun (lit) and without it (shaded).
#include "color.glsl"

uniform mat4 _ViewProjection;
uniform mat4 _SunView;
uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform float _ShadowStrength;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientEquator;
uniform vec3 _AmbientGround;
uniform vec4 _FogColor;  // alpha: on or off
uniform vec4 _Fog;       // start, end, density, FogMode
uniform float _Time;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float surfaceByte;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tintAndFlash;
layout(location = 8) in vec4 faction1;
layout(location = 9) in vec4 faction2;
layout(location = 10) in vec3 windowShineGrey;

const int kFaction1 = 1, kFaction2 = 2, kWindow = 3, kWater = 4, kGlow = 5;
const vec3 kLamplight = vec3(1.0, 0.82, 0.38);
const vec3 kGleam = vec3(1.0, 0.95, 0.75);

#if PASS != 2
out vec3 lit;
out vec3 shaded;
out vec3 shadowPoint;
#endif
#if PASS == 1
out vec3 water;  // x and z in the world, and whether this is water
#endif

float FogAt(float depth) {
    if (_Fog.w < 0.5) return clamp((depth - _Fog.x) / max(_Fog.y - _Fog.x, 0.001), 0.0, 1.0);
    float thickness = max(depth, 0.0) * _Fog.z;
    return 1.0 - exp(_Fog.w < 1.5 ? -thickness : -thickness * thickness);
}

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = _ViewProjection * vec4(world, 1.0);
#if PASS != 2
    int surface = int(surfaceByte * 255.0 + 0.5);
    vec3 normal = normalize(vec4(vertexNormal, 0.0) * rows);

    vec3 albedo = vertexColor.rgb * tintAndFlash.rgb;
    albedo *= surface == kFaction1 ? faction1.rgb : surface == kFaction2 ? faction2.rgb : vec3(1.0);
    albedo = Greyed(albedo, windowShineGrey.z);

    vec3 ambient = mix(_AmbientEquator, normal.y > 0.0 ? _AmbientSky : _AmbientGround, abs(normal.y));
    vec3 sun = _SunColor * 0.5 * max(dot(normal, _ToSun), 0.0);
    lit = albedo * (ambient + sun);
    shaded = albedo * (ambient + sun * (1.0 - _ShadowStrength));

    // All that takes the place of the lit colour: its own light, the gleam, the flash, the fog.
    vec4 cover = vec4(0.0);
    if (surface == kGlow) cover = vec4(albedo, 1.0);
    if (surface == kWindow) cover = vec4(kLamplight, 1.0) * clamp(windowShineGrey.x, 0.0, 1.0);
    float sweep = fract(_Time * 0.4 - (position.x + position.y) * 0.2);
    cover = mix(cover, vec4(kGleam, 1.0), min(windowShineGrey.y, 1.0) * 0.55 * max(1.0 - abs(sweep - 0.5) * 8.0, 0.0));
    cover = mix(cover, vec4(1.0), tintAndFlash.a);
    cover = mix(cover, _FogColor, _FogColor.a * FogAt(gl_Position.w));
    lit = lit * (1.0 - cover.a) + cover.rgb;
    shaded = shaded * (1.0 - cover.a) + cover.rgb;

    // Looked up a little off the surface, so that a face does not shade itself.
    shadowPoint = (_SunView * vec4(world + normal * 0.035 + _ToSun * 0.03, 1.0)).xyz * 0.5 + 0.5;
#endif
#if PASS == 1
    water = vec3(world.xz, surface == kWater ? 1.0 : 0.0);
#endif
}
