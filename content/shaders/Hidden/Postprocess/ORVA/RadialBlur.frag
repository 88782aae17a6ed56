#include "screen.glsl"

uniform vec4 _RadialBlur_Params1;  // intensity, center x, center y, strength
uniform vec4 _RadialBlur_Params2;  // steps

void main() {
    vec2 stride = (_RadialBlur_Params1.yz - uv) * _RadialBlur_Params1.w * _RadialBlur_Params1.x;
    float steps = max(_RadialBlur_Params2.x, 1.0);
    vec4 sum = vec4(0.0);
    for (float i = 0.0; i < steps; ++i) sum += textureLod(_MainTex, uv + stride * i, 0.0);
    result = sum / steps;
}
