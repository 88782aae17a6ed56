// PASS 0 shrinks the picture and blurs it across; PASS 1 blurs it upward on the way back to full size.
// Both take a tap at every texel of the small target: wider steps would leave a lattice of dots.
#include "screen.glsl"

uniform vec4 _GaussianBlur_Params;  // intensity, kernel, downsample

// The spread, in texels of the small target, and the taps on either side that it reaches.
float Sigma() { return max(_GaussianBlur_Params.x * _GaussianBlur_Params.y, 1e-3); }
int Reach(float sigma) { return min(int(ceil(2.0 * sigma)), 16); }
float Weight(int tap, float sigma) { return exp(-float(tap * tap) / (2.0 * sigma * sigma)); }

#if PASS == 0
// The mean of the square of the picture that one texel of the small target covers, by bilinear taps two pixels apart.
vec4 Footprint(vec2 at, vec2 pixel, float size) {
    int taps = max(int(ceil(size * 0.5)), 1);
    vec2 first = at - pixel * float(taps - 1);
    vec4 sum = vec4(0.0);
    for (int y = 0; y < taps; ++y) {
        for (int x = 0; x < taps; ++x) sum += texture(_MainTex, first + 2.0 * pixel * vec2(x, y));
    }
    return sum / float(taps * taps);
}
#endif

void main() {
    float sigma = Sigma();
    int reach = Reach(sigma);
    vec4 sum = vec4(0.0);
    float total = 0.0;
#if PASS == 0
    float size = max(_GaussianBlur_Params.z, 1.0);
    vec2 pixel = 1.0 / vec2(textureSize(_MainTex, 0));
    for (int tap = -reach; tap <= reach; ++tap) {
        float weight = Weight(tap, sigma);
        sum += Footprint(uv + vec2(float(tap) * size * pixel.x, 0.0), pixel, size) * weight;
        total += weight;
    }
#else
    vec2 texel = vec2(0.0, 1.0 / float(textureSize(_MainTex, 0).y));
    for (int tap = -reach; tap <= reach; ++tap) {
        float weight = Weight(tap, sigma);
        sum += texture(_MainTex, uv + float(tap) * texel) * weight;
        total += weight;
    }
#endif
    result = sum / total;
}
