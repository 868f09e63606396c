// The effects of towers and heroes. The texture offset tells how far a capture or a shot has come.

uniform sampler2D _MainTex;
uniform float _Toward;
uniform float _Core;

in vec2 vAt;
in vec2 vOffset;
in vec4 vColor;

// 1 within `width` of 0, and 0 a little beyond.
float Band(float x, float width, float soft) {
    return 1.0 - smoothstep(width, width + soft, abs(x));
}

#if defined(CAPTURE)
const float fullOffset = 0.55;

// A ring that fills from the capturer's end, with arrowheads that run toward the enemy.
vec4 Figure() {
    vec2 at = (vAt * 2.0 - 1.0) * vec2(_Toward, 1.0);
    float radius = length(at);
    float around = acos(clamp(-at.x / max(radius, 0.001), -1.0, 1.0)) / 3.14159;
    float share = vOffset.x / fullOffset;
    float filled = 1.0 - smoothstep(-0.03, 0.0, around - share * 1.04);

    float across = radius - 0.53;
    float ring = Band(across, 0.11, 0.025);
    float arrow = Band(fract(around * 5.0 + abs(across) * 3.5 - uTime * 0.6) - 0.5, 0.09, 0.06);
    float halo = Band(across, 0.0, 0.45) * (0.5 + 0.1 * sin(uTime * 4.0));
    vec3 color = mix(vColor.rgb, vec3(1.0), arrow * ring * 0.6);
    return vec4(color, 1.0) * (max(ring, halo) * filled);
}

#elif defined(SHOT)
// A ball of fire on a flat arc, and the tail that it leaves.
vec4 Figure() {
    float behind = vOffset.y - vAt.x;
    float across = vAt.y - (0.2 + vAt.x * (1.2 - 1.25 * vAt.x));
    float tail = clamp(1.0 - behind / 0.9, 0.0, 1.0) * step(0.0, behind);
    float streak = Band(across, 0.06 * tail * tail, 0.03) * tail * smoothstep(0.08, 0.14, vAt.x);
    float ball = Band(length(vec2(behind * 3.4, across)), 0.1, 0.04);
    vec3 color = mix(vec3(1.0, 0.62, 0.15), vec3(1.0, 1.0, 0.85), max(ball, Band(across, 0.0, 0.06) * tail));
    return vec4(color, 1.0) * max(streak, ball);
}

#elif defined(VEIL)
// The texture, sliding up through a window with soft edges.
vec4 Figure() {
    vec2 at = vAt + vOffset + vec2(sin(vAt.y * 9.0 + uTime * 3.0) * 0.015, 0.0);
    return texture(_MainTex, at) * Band(vAt.y - 0.5, 0.28, 0.22);
}

#else
float Zigzag(float x, float seed) {
    vec2 corners = fract(sin((floor(x) + vec2(0.0, 1.0)) * 12.9898 + seed) * 4375.85) - 0.5;
    return mix(corners.x, corners.y, fract(x));
}

// Two bolts along u in the texture's colour, round a straight beam that is `_Core` thick.
vec4 Figure() {
    float seed = mod(floor(uTime * 16.0), 61.0);
    float ends = Band(vAt.x - 0.5, 0.45, 0.05);
    float y = vAt.y - 0.5;
    float gap = min(abs(y - Zigzag(vAt.x * 9.0, seed) * 0.6 * ends),
                    abs(y - Zigzag(vAt.x * 14.0, seed + 0.5) * 0.7 * ends) + 0.012);
    if (_Core > 0.0) gap = min(gap, max(abs(y) - _Core * vColor.a * 0.6, 0.0) * 0.6);
    vec3 color = mix(texture(_MainTex, vAt).rgb, vec3(1.0), Band(gap, 0.012, 0.02));
    return vec4(color, 1.0) * (Band(gap, 0.03, 0.09) * ends);
}
#endif

void main() {
    fragment = Figure() * vColor.a;
}
