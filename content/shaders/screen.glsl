// What every screen pass starts from.
#include "color.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;

in vec2 uv;  // (0, 0) at the bottom left
in vec4 nearPoint;
in vec4 farPoint;
out vec4 result;

// The point of the nearest mesh under this pixel, or of the far plane where there is none. Sprites do not count.
vec3 ScenePosition() {
    vec4 point = mix(nearPoint, farPoint, texture(_CameraDepthTexture, uv).r);
    return point.xyz / point.w;
}

// The point under this pixel of the level plane at `height`.
vec3 GroundPosition(float height) {
    vec3 from = nearPoint.xyz / nearPoint.w;
    vec3 to = farPoint.xyz / farPoint.w;
    return mix(from, to, (height - from.y) / (to.y - from.y));
}
