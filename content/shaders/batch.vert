uniform mat4 _ViewProjection;

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexFlash;
layout(location = 4) in vec3 greyEdgeAdditive;

out vec2 uv;
out vec4 color;
#if PASS == 1 || PASS == 2
out vec4 flash;
out vec3 greyEdgeAlpha;
#endif

void main() {
    gl_Position = _ViewProjection * vec4(position, 1.0);
    uv = vertexUv;
    // Premultiplied: a colour without alpha hides nothing, and so only adds light.
    color = vec4(vertexColor.rgb, 1.0 - greyEdgeAdditive.z) * vertexColor.a;
#if PASS == 1 || PASS == 2
    flash = vertexFlash;
    greyEdgeAlpha = vec3(greyEdgeAdditive.xy, vertexColor.a);
#endif
}
