float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 Greyed(vec3 color, float amount) { return mix(color, vec3(Luma(color)), amount); }
