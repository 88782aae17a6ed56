float Hash(vec2 cell) {
    vec2 p = fract(cell * vec2(0.3183, 0.3679) + 0.17) * 23.0;
    return fract(p.x * p.y * (p.x + p.y));
}

// Smooth noise from 0 to 1, with about one hill to the unit.
float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

// Like a sine from 0 to 1 with a period of 1, for a fraction of the work.
vec2 Wave(vec2 phase) { return smoothstep(0.0, 1.0, abs(fract(phase) * 2.0 - 1.0)); }
