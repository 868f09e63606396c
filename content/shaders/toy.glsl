// Painted toys: a warm key that wraps round, a cool fill from the sky, a rim and a highlight.
// Meshes whose triangles are only a few pixels large are lit at their vertices (VERTEX_LIT).
// With SHADOWS as well, a vertex has a colour for sun and one for shade, and each pixel chooses.

#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif

PASSED vec4 vColor;
#ifndef VERTEX_LIT
PASSED vec4 vNormalAndGlow;
PASSED vec4 vToEyeAndGloss;
PASSED vec4 vInShadowMapAndHaze;
#elif defined(SHADOWS)
PASSED vec3 vInShade;
PASSED vec3 vInShadowMap;
#endif
#ifdef TEXTURED
PASSED vec2 vUv;
#endif
#ifdef DISSOLVE
PASSED vec2 vNoiseAt;
#endif

uniform vec3 uToKey;
uniform vec3 uKeyColor;
uniform vec3 uSkyColor;
uniform vec3 uBounceColor;
uniform vec3 uRimColor;
uniform vec3 uHazeColor;
uniform vec4 _FlashColor;
uniform float _Intensity;
uniform vec4 _fresnelColor;
uniform float _gradientSize;
uniform float _intensity;

vec3 Shade(vec3 paint, vec3 normal, vec3 eye, float sunlit, float glow, float gloss, float haze) {
    float toKey = dot(normal, uToKey);
    float key = smoothstep(-0.35, 0.65, toKey) * sunlit;
    vec3 fill = mix(uBounceColor, uSkyColor, normal.y * 0.5 + 0.5);
    vec3 color = paint * (fill + uKeyColor * key);

    float toEye = dot(normal, eye);
    float edge = clamp(1.0 - toEye, 0.0, 1.0);
    // No rim from below, and none on level ground, which is seen edge on but is no outline.
    float outline = clamp(min(normal.y + 0.7, (1.0 - normal.y) * 6.0), 0.0, 1.0);
    color += uRimColor * (paint * 0.6 + 0.4) * (edge * edge * edge * outline);

    float shine = smoothstep(0.72, 1.0, 2.0 * toKey * toEye - dot(uToKey, eye));
    color += shine * shine * key * (0.04 + gloss * 0.6);
#ifdef COLORED_RIM
    color += _fresnelColor.rgb * (pow(edge, _gradientSize * 0.5) * _intensity * 16.0);
#endif

    color = mix(color, paint * 1.15 + 0.08, glow);
#ifdef RECOLORED
    color = Drained(color, _Intensity) + _FlashColor.rgb;
#endif
    return mix(min(color, 1.0), uHazeColor, haze);
}
