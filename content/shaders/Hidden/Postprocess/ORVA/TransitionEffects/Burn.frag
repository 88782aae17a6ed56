// Burns the picture away from its rim to its middle (inverted: from the middle out). At intensity 1 nothing is left.
#include "noise.glsl"
#include "screen.glsl"

uniform vec4 _TransitionBurn_Params1;  // intensity, isInverted, isOnFire, smoothness
uniform vec4 _TransitionBurn_Params2;  // fireColor
uniform sampler2D _TransitionBurn_NoiseTex;

const vec3 kAsh = vec3(0.169, 0.133, 0.2);

void main() {
    // Without a noise texture the sampler reads black, and the shader's own grain is all there is.
    vec2 point = uv * vec2(8.0, 4.5);
    float grain = Noise(point) * 0.7 + Noise(point * 3.1) * 0.3;
    grain = max(grain, texture(_TransitionBurn_NoiseTex, uv).r);
    float fuel = mix(1.0 - length(uv - 0.5) * 1.414, grain, 0.35);
    fuel = mix(fuel, 1.0 - fuel, _TransitionBurn_Params1.y);

    float width = max(_TransitionBurn_Params1.w, 0.001);
    float burnt = clamp((_TransitionBurn_Params1.x * (1.0 + width) - fuel) / width, 0.0, 1.0);
    vec3 color = mix(texture(_MainTex, uv).rgb, kAsh, smoothstep(0.0, 1.0, burnt));
    float flame = smoothstep(0.15, 0.45, burnt) * (1.0 - smoothstep(0.45, 0.8, burnt));
    result = vec4(mix(color, _TransitionBurn_Params2.rgb, flame * _TransitionBurn_Params1.z * _TransitionBurn_Params2.a), 1.0);
}
