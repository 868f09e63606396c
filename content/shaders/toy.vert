// Whatever changes slowly over a surface is worked out here rather than for each pixel.

uniform vec4 _Color;
uniform vec4 _SideColor;
uniform vec4 _ShadowColor;
uniform float _Alpha;
uniform mat4 uToShadowMap;
uniform float uShadowOffset;
uniform vec4 uHazeRange;    // start, 1 / length and most, by distance
uniform vec4 uAbyssRange;   // the same by depth
uniform vec4 uGroundShade;  // level, 1 / height, strength

out vec4 vColor;
out vec3 vNormal;
out vec3 vToEye;
out vec3 vSurface;  // glow, gloss, haze
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWS
out vec3 vInShadowMap;
#endif
#ifdef DISSOLVE
out vec2 vNoiseAt;
#endif

const vec3 darkestShade = vec3(0.52, 0.5, 0.64);

vec3 Wind(vec3 at) {
    float phase = uTime * 2.1 + at.x * 0.9 + at.z * 0.6;
    return vec3(sin(phase), 0.3 * sin(phase * 1.9), 0.7 * sin(phase * 1.3 + at.y * 2.0)) * 0.14;
}

float Ramp(float value, vec4 range) {
    return clamp((value - range.x) * range.y, 0.0, 1.0) * range.z;
}

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    world += Wind(world) * aSurface.w;
    gl_Position = uViewProjection * vec4(world, 1.0);

    vNormal = WorldNormal();
    vec3 toEye = ToEye(world);
    vToEye = normalize(toEye);

    vColor = aColor * _Color * uTint;
    vColor.a *= _Alpha;
    vColor.rgb *= mix(vec3(1.0), _SideColor.rgb, aSurface.x);
    vColor.rgb *= mix(darkestShade, vec3(1.0), _ShadowColor.rgb);
    // The ground itself faces up, and stays bright.
    float low = (uGroundShade.z - Ramp(world.y, uGroundShade)) * (1.0 - max(vNormal.y, 0.0));
    vColor.rgb *= 1.0 - low * vec3(1.0, 1.0, 0.7);

    float haze = max(Ramp(length(toEye), uHazeRange), Ramp(-world.y, uAbyssRange));
    vSurface = vec3(aSurface.yz, haze);
#ifdef TEXTURED
    vUv = MainTextureUv(aUv);
#endif
#ifdef SHADOWS
    vInShadowMap = (uToShadowMap * vec4(world + vNormal * uShadowOffset, 1.0)).xyz;
#endif
#ifdef DISSOLVE
    vNoiseAt = world.xy + world.z * 0.5;
#endif
}
