#include "screen.glsl"

uniform vec4 _ScreenInvert_Params;  // intensity, grayscaleAmount

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    result = vec4(Greyed(mix(color, 1.0 - color, _ScreenInvert_Params.x), _ScreenInvert_Params.y), 1.0);
}
