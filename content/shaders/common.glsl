// Put before every stage of every program. Fragments leave with their alpha multiplied in, so one
// blend function serves for all, and light that only adds is a colour with alpha 0.

precision highp float;

uniform float uTime;

vec3 Drained(vec3 color, float amount) {
    return mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), amount);
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aSurface;

uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
// The camera's position with w = 1, or the direction back to an orthographic one with w = 0.
uniform vec4 uEye;
uniform vec4 uTint;
uniform vec4 _MainTex_ST;
uniform vec4 uTextureRegion;

vec2 MainTextureUv(vec2 uv) {
    return (uv * _MainTex_ST.xy + _MainTex_ST.zw) * uTextureRegion.zw + uTextureRegion.xy;
}

vec3 WorldNormal() {
    return normalize(mat3(uNormalMatrix) * aNormal);
}

vec3 ToEye(vec3 world) {
    return uEye.xyz - world * uEye.w;
}
#endif

#ifdef FRAGMENT
layout(location = 0) out vec4 fragment;

#ifdef CLIP
uniform vec4 uClipRect;       // least and greatest corner, in pixels
uniform vec2 uClipSharpness;  // 1 / the width of the soft edge

float Unclipped() {
    vec2 inside = min(gl_FragCoord.xy - uClipRect.xy, uClipRect.zw - gl_FragCoord.xy);
    inside *= uClipSharpness;
    float share = min(min(inside.x, inside.y), 1.0);
    if (share <= 0.0) discard;
    return share;
}
#else
float Unclipped() {
    return 1.0;
}
#endif

#ifdef DISSOLVE
uniform float _DissolveAmount;
uniform float _DissolveScale;
uniform vec4 _EdgeColor;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 at) {
    vec2 cell = floor(at);
    vec2 t = smoothstep(0.0, 1.0, at - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), t.x), t.y);
}

// Drops what has burnt away, and returns how near to the burning edge the rest is.
float Dissolve(vec2 at) {
    float left = Noise(at * _DissolveScale) + 0.1 - _DissolveAmount * 1.1;
    if (left <= 0.0) discard;
    return (1.0 - smoothstep(0.04, 0.1, left)) * _EdgeColor.a;
}
#endif
#endif
