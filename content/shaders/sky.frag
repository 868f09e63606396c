in vec4 vColor;

void main() {
    fragment = vColor;
}
