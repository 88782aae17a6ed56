#if PASS == 2
void main() {}
#else
#include "noise.glsl"

uniform sampler2DShadow _ShadowMap;
uniform float _Time;

in vec3 lit;
in vec3 shaded;
in vec3 shadowPoint;
#if PASS == 1
in vec3 water;
#endif
out vec4 result;

void main() {
    vec3 fromCenter = abs(shadowPoint - 0.5);
    bool isOffMap = max(fromCenter.x, max(fromCenter.y, fromCenter.z)) > 0.5;
    vec3 color = mix(shaded, lit, isOffMap ? 1.0 : texture(_ShadowMap, shadowPoint));
#if PASS == 1
    // Slow swells bend rows of ripples; a crest glints where it rides a swell.
    vec2 swell = Wave(water.xy * mat2(0.23, 0.11, -0.13, 0.19) + _Time * vec2(0.05, -0.04));
    vec2 ripple = Wave(water.xy * mat2(0.08, 1.05, 0.52, 0.21) + swell.yx * vec2(0.9, 0.6) + _Time * vec2(0.16, 0.07));
    float glint = smoothstep(0.88, 0.97, ripple.x * (0.55 + 0.45 * ripple.y) * (0.88 + 0.12 * swell.x));
    color *= 1.0 + water.z * (swell.x + swell.y + ripple.x * 0.5 - 1.25) * 0.035;
    color += water.z * glint * color.b * vec3(0.36, 0.24, 0.17);
#endif
    result = vec4(color, 1.0);
}
#endif
