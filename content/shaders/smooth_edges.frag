// The world's last step. PASS 1: anti-aliasing, which finds the way an edge runs and blurs along it. The alpha of the
// picture says how much of a pixel is the meshes alone; sprites laid over them keep their own edges. PASS 2: a cover,
// premultiplied and stretched over the whole picture. PASS 4: the overlay's layer laid over the result, as
// overlay_layer does, where nothing else is drawn between. The bits add up.
#include "screen.glsl"

uniform sampler2D _Cover;
uniform sampler2D _Overlay;

void main() {
    vec4 center = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec3 color = center.rgb;
#if (PASS & 1) != 0
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    // Pixels are shaded in blocks of four, and the derivatives compare their brightness: a read fewer than sampling
    // around each.
    float luma = Luma(color);
    vec2 along = vec2(dFdy(luma), -dFdx(luma));

    vec2 size = abs(along);
    // The flatter the edge, the longer its steps and the further the blur must reach.
    vec2 reach = along / (min(size.x, size.y) + 0.015);
    reach *= 0.4 * min(1.0, 3.0 / max(max(abs(reach.x), abs(reach.y)), 0.001));
    vec4 ahead = texture(_MainTex, uv + reach * texel);
    vec4 behind = texture(_MainTex, uv - reach * texel);
    float meshes = min(center.a, min(ahead.a, behind.a));
    color = mix(color, (ahead.rgb + behind.rgb) * 0.5, meshes * meshes);
#endif
#if (PASS & 2) != 0
    vec4 cover = texture(_Cover, uv);
    color = cover.rgb + color * (1.0 - cover.a);
#endif
#if (PASS & 4) != 0
    // Its colour is premultiplied, and its alpha is what it leaves of the picture under it.
    vec4 layer = texelFetch(_Overlay, ivec2(gl_FragCoord.xy), 0);
    color = layer.rgb + color * layer.a;
#endif
    result = vec4(color, 1.0);
}
