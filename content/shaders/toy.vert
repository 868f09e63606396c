uniform vec4 _Color;
uniform vec4 _SideColor;
uniform vec4 _ShadowColor;
uniform float _Alpha;
uniform mat4 uToShadowMap;
uniform float uShadowOffset;
uniform float uShadowStrength;
// Each of these is a start, 1 / a length and an amount.
uniform vec3 uHazeRange;
uniform vec3 uAbyssRange;
uniform vec3 uGroundShade;

const vec3 darkestShade = vec3(0.52, 0.5, 0.64);

vec3 Wind(vec3 at) {
    float phase = uTime * 2.1 + at.x * 0.9 + at.z * 0.6;
    float gust = sin(phase);
    return vec3(gust, 0.4 * gust * gust - 0.2, 0.7 * sin(phase * 1.3 + at.y * 2.0)) * 0.14;
}

float Ramp(float value, vec3 range) {
    return clamp((value - range.x) * range.y, 0.0, 1.0) * range.z;
}

vec4 Paint(vec3 world, vec3 normal) {
    vec4 paint = aColor * _Color * uTint;
    paint.a *= _Alpha;
    paint.rgb *= mix(vec3(1.0), _SideColor.rgb, aSurface.x);
    paint.rgb *= mix(darkestShade, vec3(1.0), _ShadowColor.rgb);
    // The ground itself faces up, and stays bright.
    float low = (uGroundShade.z - Ramp(world.y, uGroundShade)) * (1.0 - max(normal.y, 0.0));
    paint.rgb *= 1.0 - low * vec3(1.0, 1.0, 0.7);
    return paint;
}

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    world += Wind(world) * aSurface.w;
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec3 normal = WorldNormal();
    vec3 toEye = ToEye(world);
    float haze = max(Ramp(length(toEye), uHazeRange), Ramp(-world.y, uAbyssRange));
    vColor = Paint(world, normal);
    vec3 inShadowMap = (uToShadowMap * vec4(world + normal * uShadowOffset, 1.0)).xyz;
#ifdef VERTEX_LIT
#ifdef SHADOWS
    vInShade = Shade(vColor.rgb, normal, normalize(toEye), 1.0 - uShadowStrength, aSurface.y,
                     aSurface.z, haze);
    vInShadowMap = inShadowMap;
#endif
    vColor.rgb = Shade(vColor.rgb, normal, normalize(toEye), 1.0, aSurface.y, aSurface.z, haze);
#else
    vNormalAndGlow = vec4(normal, aSurface.y);
    vToEyeAndGloss = vec4(normalize(toEye), aSurface.z);
    vInShadowMapAndHaze = vec4(inShadowMap, haze);
#endif
#ifdef TEXTURED
    vUv = MainTextureUv(aUv);
#endif
#ifdef DISSOLVE
    vNoiseAt = world.xy + world.z * 0.5;
#endif
}
