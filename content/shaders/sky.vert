// Positions are in clip space already, and as far away as anything can be.

out vec4 vColor;

void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vColor = aColor;
}
