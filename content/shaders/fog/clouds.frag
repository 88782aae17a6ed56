// The fog of war: the cloud layer, premultiplied, shaded small. The renderer stretches it over the screen.
#include "screen.glsl"
#include "noise.glsl"

uniform sampler2D _GrayRT;
uniform vec4 _BoundsMinpos, _BoundsMaxpos, _CloudColor, _ShadeColor, _MutedColor;
uniform float _EnableGrayzone, _Time, _CloudHeight;

// Lays staggered rows of round puffs over `under`, the far ones first. They shrink and brighten as `thickness` falls.
vec4 Puffs(vec4 under, vec2 point, float thickness, float softness) {
    float farRow = floor(point.y * 1.5 + 1.5);
    for (int i = 0; i < 6; ++i) {
        float row = farRow - float(i >> 1);
        float stagger = row * 0.53;
        float column = floor(point.x - stagger) + float(i & 1);
        vec3 luck = fract(Hash(vec2(column, row)) * vec3(1.0, 7.0, 31.0));
        vec2 offset = point - vec2(column + stagger, row / 1.5) - (luck.xy - 0.5) * vec2(0.5, 0.4);
        float radius = (0.3 + 0.45 * luck.z) * thickness;
        float inside = smoothstep(0.0, softness, radius - length(offset));
        float light = clamp(0.5 + dot(offset, vec2(-0.25, 0.85)) + (luck.x - 0.5) * 0.3 + (1.0 - thickness) * 0.6, 0.0, 1.0);
        under = mix(under, vec4(mix(_ShadeColor.rgb, _CloudColor.rgb, light), 1.0), inside);
    }
    return under;
}

void main() {
    vec2 ground = GroundPosition(_CloudHeight).xz;
    vec2 mask = texture(_GrayRT, (ground - _BoundsMinpos.xz) / (_BoundsMaxpos.xz - _BoundsMinpos.xz)).rg;
    float thickness = 1.0 - mask.g;

    // The cloud's shadow on the ground at its edge is the same shade that mutes what is out of sight.
    result = vec4(_MutedColor.rgb, 1.0) * _MutedColor.a * max((1.0 - mask.r) * _EnableGrayzone, thickness);
    vec3 haze = mix(_ShadeColor.rgb, _CloudColor.rgb, 0.45);
    result = mix(result, vec4(haze, 1.0), smoothstep(0.6, 1.0, thickness));
    // Squeezed, so that the puffs look round from the tilted camera.
    vec2 point = ground * vec2(1.0, 0.75) + _Time * vec2(0.08, 0.02);
    result = mix(result, Puffs(result, point * 0.55, 0.45 + 0.55 * thickness, 0.12), smoothstep(0.1, 0.55, thickness));
    // Farther in, it evens out into broad banks.
    float bank = smoothstep(0.25, 0.8, Noise(point * 0.17));
    result.rgb = mix(result.rgb, _CloudColor.rgb, bank * 0.7 * smoothstep(0.8, 1.0, thickness));
}
