// The fog of war. Pass 0 shades the cloud layer, premultiplied; pass 1 stretches that picture over the screen.
#include "screen.glsl"
#include "noise.glsl"

#if PASS == 0

uniform sampler2D _GrayRT;
uniform vec4 _BoundsMinpos, _BoundsMaxpos, _CloudColor, _ShadeColor, _MutedColor;
uniform float _EnableGrayzone, _Time;

// Round heaps, each about a unit across: the height of the tallest one here, and how much that spot faces the sun.
vec2 Heaps(vec2 point) {
    vec2 corner = floor(point - 0.5);
    vec2 sum = vec2(0.0);
    float total = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 cell = corner + vec2(i & 1, i >> 1);
        float hash = Hash(cell);
        vec2 offset = point - cell - 0.5 - (fract(hash * vec2(7.0, 31.0)) - 0.5) * 0.4;
        float height = max(1.0 - dot(offset, offset) * 1.5, 0.0);
        float weight = height * height * (0.6 + hash);
        weight *= weight * weight;
        sum += vec2(height, dot(offset, vec2(-0.5, 0.9))) * weight;
        total += weight;
    }
    return sum / (total + 1e-7);
}

void main() {
    vec2 ground = GroundPosition(0.5).xz;
    vec2 mask = texture(_GrayRT, (ground - _BoundsMinpos.xz) / (_BoundsMaxpos.xz - _BoundsMinpos.xz)).rg;

    // Turned and squeezed, so that the heaps line up with nothing and look round from the tilted camera.
    vec2 point = ground * vec2(1.0, 0.8);
    vec2 large = Heaps(mat2(0.94, 0.34, -0.34, 0.94) * point * 0.27 + _Time * vec2(0.02, 0.006));
    vec2 small = Heaps(mat2(0.91, -0.41, 0.41, 0.91) * point * 0.66 + _Time * vec2(0.03, -0.012));
    float height = large.x * 0.5 + small.x * 0.5;

    float depth = (1.0 - mask.g) * (0.35 + height);
    float cover = smoothstep(0.3, 0.55, depth + smoothstep(0.15, 0.0, mask.g) * 0.3);
    vec3 cloud = mix(_ShadeColor.rgb, _CloudColor.rgb,
                     clamp(0.3 + height * 0.45 + large.y * 0.4 + small.y * 0.25 + mask.g * 0.5, 0.0, 1.0));

    float muted = _MutedColor.a * max((1.0 - mask.r) * _EnableGrayzone, smoothstep(0.05, 0.35, depth));
    result = mix(vec4(_MutedColor.rgb, 1.0) * muted, vec4(cloud, 1.0), cover);
}

#else

uniform sampler2D _Clouds;

void main() { result = texture(_Clouds, uv); }

#endif
