uniform vec4 _Color;
uniform float _Alpha;

out vec2 vAt;
out vec2 vOffset;
out vec4 vColor;

void main() {
    vec3 position = aPosition;
#ifdef SHOT
    // From the origin toward -x, so that a mirror sends it the other way.
    position.x = -aUv.x;
#endif
    gl_Position = uViewProjection * (uModel * vec4(position, 1.0));
    vAt = aUv;
    vOffset = _MainTex_ST.zw;
    vColor = vec4(_Color.rgb, _Color.a * _Alpha) * uTint;
}
