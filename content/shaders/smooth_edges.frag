// Anti-aliasing: finds the way an edge runs from the four corners of a pixel, and blurs along it.
#include "screen.glsl"

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float a = Luma(texture(_MainTex, uv + texel * vec2(-0.5, -0.5)).rgb);
    float b = Luma(texture(_MainTex, uv + texel * vec2(0.5, -0.5)).rgb);
    float c = Luma(texture(_MainTex, uv + texel * vec2(-0.5, 0.5)).rgb);
    float d = Luma(texture(_MainTex, uv + texel * vec2(0.5, 0.5)).rgb);

    vec2 along = vec2(c + d - a - b, a + c - b - d);
    vec2 size = abs(along);
    // The flatter the edge, the longer its steps and the further the blur must reach.
    vec2 reach = along / (min(size.x, size.y) + 0.02);
    reach *= 0.4 * min(1.0, 3.5 / max(max(abs(reach.x), abs(reach.y)), 0.001));
    result = (texture(_MainTex, uv + reach * texel) + texture(_MainTex, uv - reach * texel)) * 0.5;
}
