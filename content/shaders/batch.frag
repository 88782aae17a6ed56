// PASS 0: plain. 1: greyed or flashed. 2: a distance field. 3: a colour alone, without a texture.
#include "color.glsl"

uniform sampler2D _MainTex;

in vec2 uv;
in vec4 color;
#if PASS == 1 || PASS == 2
in vec4 flash;
in vec3 greyEdgeAlpha;
#endif
out vec4 result;

void main() {
#if PASS == 3
    result = color;
#else
#if PASS == 2
    float field = texture(_MainTex, uv).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    vec4 texel = vec4(clamp((field - greyEdgeAlpha.y) / perPixel + 0.5, 0.0, 1.0));
#else
    // The bias picks the mip level that is larger than the picture on screen, never one that must be blown up.
    vec4 texel = texture(_MainTex, uv, -0.45);
#endif
    result = texel * color;
#if PASS != 0
    result.rgb = mix(Greyed(result.rgb, greyEdgeAlpha.x), flash.rgb * texel.a * greyEdgeAlpha.z, flash.a);
#endif
#endif
}
