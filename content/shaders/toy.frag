// Painted toys: a warm key that wraps round, a cool fill from the sky, a rim and a highlight.

uniform vec3 uToKey;
uniform vec3 uKeyColor;
uniform vec3 uSkyColor;
uniform vec3 uBounceColor;
uniform vec3 uRimColor;
uniform vec3 uHazeColor;
uniform vec4 _FlashColor;
uniform float _Intensity;

in vec4 vColor;
in vec3 vNormal;
in vec3 vToEye;
in vec3 vSurface;
#ifdef TEXTURED
uniform sampler2D _MainTex;
in vec2 vUv;
#endif
#ifdef DISSOLVE
in vec2 vNoiseAt;
#endif
#ifdef COLORED_RIM
uniform vec4 _fresnelColor;
uniform float _gradientSize;
uniform float _intensity;
#endif

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowBlur;
in vec3 vInShadowMap;

float Sunlit() {
    vec3 step = vec3(uShadowBlur, uShadowBlur * 0.4, 0.0);
    float lit = texture(uShadowMap, vInShadowMap + step) + texture(uShadowMap, vInShadowMap - step);
#ifdef FINE_SHADOWS
    step = vec3(-step.y, step.x, 0.0) * 1.5;
    lit += texture(uShadowMap, vInShadowMap + step) + texture(uShadowMap, vInShadowMap - step);
    lit *= 0.5;
#endif
    return 1.0 - (1.0 - lit * 0.5) * uShadowStrength;
}
#else
float Sunlit() {
    return 1.0;
}
#endif

void main() {
    vec4 paint = vColor;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 normal = normalize(vNormal);
    float toKey = dot(normal, uToKey);
    float key = smoothstep(-0.25, 0.85, toKey) * Sunlit();
    vec3 fill = mix(uBounceColor, uSkyColor, normal.y * 0.5 + 0.5);
    vec3 color = paint.rgb * (fill + uKeyColor * key);

    float toEye = dot(normal, vToEye);
    float edge = clamp(1.0 - toEye, 0.0, 1.0);
    // Level ground is seen edge on too, but is no outline.
    float upright = 1.0 - smoothstep(0.85, 1.0, normal.y);
    color += uRimColor * (paint.rgb * 0.6 + 0.4) *
             (edge * edge * edge * upright * clamp(normal.y + 0.7, 0.0, 1.0));

    float mirrored = 2.0 * toKey * toEye - dot(uToKey, vToEye);
    float shine = smoothstep(0.72, 1.0, mirrored);
    color += shine * shine * key * (0.04 + vSurface.y * 0.7);
#ifdef COLORED_RIM
    color += _fresnelColor.rgb * (pow(edge, _gradientSize * 0.5) * _intensity * 16.0);
#endif

    color = mix(color, paint.rgb * 1.15 + 0.08, vSurface.x);
    color = Drained(color, _Intensity) + _FlashColor.rgb;
#ifdef DISSOLVE
    color = mix(color, _EdgeColor.rgb, Dissolve(vNoiseAt));
#endif
    color = mix(min(color, 1.0), uHazeColor, vSurface.z);
    fragment = vec4(color, 1.0) * (paint.a * Unclipped());
}
