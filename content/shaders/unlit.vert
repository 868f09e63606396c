uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _ScrollSpeed;
uniform float _Alpha;

out vec4 vColor;
out vec3 vFlash;
out vec2 vUv;
out vec2 vEffect;

uniform vec4 _FlashColor;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec4 color = aColor * _Color * uTint;
#ifdef TINT
    color *= _TintColor * 2.0;
#endif
    color.a = clamp(color.a * _Alpha, 0.0, 1.0);
#ifdef ADDITIVE
    float covers = 0.0;
#else
    float covers = 1.0 - aSurface.w;
#endif
    vColor = vec4(color.rgb, covers) * color.a;
    vFlash = _FlashColor.rgb * color.a;

#ifdef SCROLL
    vUv = MainTextureUv(aUv) + fract(aUv1 * uTime);
#else
    vUv = MainTextureUv(aUv);
#endif

#if defined(DISSOLVE)
    vEffect = aUv1 + mod(_ScrollSpeed.xy * uTime, 64.0);
#elif defined(SHELL)
    vEffect = vec2(1.0 - abs(dot(WorldNormal(), normalize(ToEye(world)))));
#else
    vEffect = aUv;
#endif
}
