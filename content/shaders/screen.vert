// One triangle that covers the screen: the vertex stage of every .frag that has none of its own.
uniform mat4 _ClipToWorld;

out vec2 uv;
out vec4 nearPoint;
out vec4 farPoint;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
    nearPoint = _ClipToWorld * vec4(gl_Position.xy, -1.0, 1.0);
    farPoint = _ClipToWorld * vec4(gl_Position.xy, 1.0, 1.0);
}
