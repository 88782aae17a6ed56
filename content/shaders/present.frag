// Copies the finished picture to the window. Drawn as the overlay's layer is laid, it reuses what the driver has made
// ready for that; a blit has the software renderer build, on the first frame, programs of its own for the copy.
#include "screen.glsl"

void main() { result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }
