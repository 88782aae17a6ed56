// PASS 0 blurs across into the small target, PASS 1 blurs upward on the way back.
#include "screen.glsl"

uniform vec4 _GaussianBlur_Params;  // intensity, kernel, downsample

void main() {
    // One step is a texel of the small target, at full intensity and a kernel of 1.
    vec2 stride = _GaussianBlur_Params.x * _GaussianBlur_Params.y / vec2(textureSize(_MainTex, 0));
#if PASS == 0
    stride *= vec2(max(_GaussianBlur_Params.z, 1.0), 0.0);
#else
    stride.x = 0.0;
#endif
    result = texture(_MainTex, uv) * 0.375 +
             (texture(_MainTex, uv + stride) + texture(_MainTex, uv - stride)) * 0.25 +
             (texture(_MainTex, uv + 2.0 * stride) + texture(_MainTex, uv - 2.0 * stride)) * 0.0625;
}
