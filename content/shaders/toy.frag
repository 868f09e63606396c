uniform sampler2D _MainTex;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowBlur;

float Sunlit(vec3 at) {
    vec3 aside = vec3(uShadowBlur, uShadowBlur, 0.0) * 0.7;
    float lit = texture(uShadowMap, at + aside) + texture(uShadowMap, at - aside);
    return 1.0 - (1.0 - lit * 0.5) * uShadowStrength;
}
#else
float Sunlit(vec3 at) {
    return 1.0;
}
#endif

void main() {
    vec4 color = vColor;
#if defined(VERTEX_LIT) && defined(SHADOWS)
    color.rgb = mix(vInShade, color.rgb, texture(uShadowMap, vInShadowMap));
#endif
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifndef VERTEX_LIT
    color.rgb = Shade(color.rgb, normalize(vNormalAndGlow.xyz), vToEyeAndGloss.xyz,
                      Sunlit(vInShadowMapAndHaze.xyz), vNormalAndGlow.w, vToEyeAndGloss.w,
                      vInShadowMapAndHaze.w);
#endif
#ifdef DISSOLVE
    color.rgb = mix(color.rgb, _EdgeColor.rgb, Dissolve(vNoiseAt));
#endif
    fragment = vec4(color.rgb, 1.0) * (color.a * Unclipped());
}
