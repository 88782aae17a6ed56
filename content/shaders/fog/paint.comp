// Paints the fog's mask around the sight sources: red is what they see now, green the most that was ever seen.
#define CSMain main
layout(local_size_x = 16, local_size_y = 16) in;

struct Source {
    float pos[3];
    float boundsPos[3];
    float range;
};

layout(std430, binding = 0) readonly buffer _CharacterBuffer { Source sources[]; };
layout(rgba8, binding = 0) writeonly uniform image2D _Gray;
uniform sampler2D _GrayTx;
uniform vec4 _BoundsMinpos, _BoundsMaxpos, _BoundsSize, _BoundsResolution;
uniform int _CharacterLength;

void CSMain() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    vec2 ground = mix(_BoundsMinpos.xz, _BoundsMaxpos.xz, (vec2(texel) + 0.5) / _BoundsResolution.xz);
    // A range is a fraction of this size; measured in the world, sight is round on a map of any shape.
    float size = 2.0 / (1.0 / _BoundsSize.x + 1.0 / _BoundsSize.z);

    float sight = 0.0;
    for (int i = 0; i < _CharacterLength; ++i) {
        float reach = distance(ground, vec2(sources[i].pos[0], sources[i].pos[2])) / max(sources[i].range * size, 0.001);
        // 0.8, above which the ground counts as revealed, at 0.8 of the radius.
        sight = max(sight, clamp((1.0 - reach) * 4.0, 0.0, 1.0));
    }
    imageStore(_Gray, texel, vec4(sight, max(sight, texelFetch(_GrayTx, texel, 0).g), 0.0, 0.0));
}
