// Anti-aliasing: finds the way an edge runs, and blurs along it.
#include "screen.glsl"

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    // Pixels are shaded in blocks of four. Each looks at its outer corner, and the derivatives compare what they saw.
    vec2 outward = mod(floor(gl_FragCoord.xy), 2.0) - 0.5;
    float luma = Luma(texture(_MainTex, uv + outward * texel).rgb);
    vec2 along = vec2(dFdy(luma), -dFdx(luma));

    vec2 size = abs(along);
    // The flatter the edge, the longer its steps and the further the blur must reach.
    vec2 reach = along / (min(size.x, size.y) + 0.015);
    reach *= 0.4 * min(1.0, 3.0 / max(max(abs(reach.x), abs(reach.y)), 0.001));
    result = (texture(_MainTex, uv + reach * texel) + texture(_MainTex, uv - reach * texel)) * 0.5;
}
