// Lays the overlay's layer over the picture: its colour is premultiplied, and its alpha is what it leaves of the
// picture under it.
#include "screen.glsl"

void main() {
    vec4 layer = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    result = vec4(layer.rgb, 1.0 - layer.a);
}
