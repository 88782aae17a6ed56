#include "screen.glsl"

uniform vec3 _ColorFilter;
uniform vec3 _Grade;  // saturation, contrast, vignette
uniform vec3 _VignetteColor;

void main() {
    vec3 color = Greyed(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb, 1.0 - _Grade.x) * _ColorFilter;
    color = (color - 0.5) * _Grade.y + 0.5;
    vec2 fromCenter = uv - 0.5;
    result = vec4(mix(color, _VignetteColor, _Grade.z * smoothstep(0.08, 0.55, dot(fromCenter, fromCenter))), 1.0);
}
