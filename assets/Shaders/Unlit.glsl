// Texture times tint, with no light: interface pieces, text, dimming planes.
// blend: premultiplied
// coverage: picture times tint

#ifdef VERTEX
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uMainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() { fragColor = texture(uMainTex, vUv) * vColor; }
#endif
