// Interface, sprites, particles and effect meshes.

uniform sampler2D _MainTex;
uniform float _Intensity;
uniform float _Threshold;

in vec4 vColor;
in vec3 vFlash;
in vec2 vUv;
in vec2 vEffect;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
    vec4 color = texel * vColor;
#ifdef RECOLORED
    color.rgb = Drained(color.rgb, _Intensity) + vFlash * texel.a;
#endif
#if defined(DISSOLVE)
    color.rgb = mix(color.rgb, _EdgeColor.rgb * color.a, Dissolve(vEffect));
#elif defined(SHELL)
    color *= 0.15 + 1.2 * vEffect.x * vEffect.x;
#elif defined(REVEAL)
    color *= clamp((1.0 - vEffect.x - _Threshold * 1.05) * 20.0 + 1.0, 0.0, 1.0);
#endif
    fragment = color * Unclipped();
}
