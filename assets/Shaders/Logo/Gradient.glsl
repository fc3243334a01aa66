// The logo's light: texture times tint, shown fully at the world height _Start and fading out to
// nothing at the distance of _End from it, above and below alike. GradientLock moves both heights
// with a part of the logo, so that the light stays on it.
// blend: premultiplied

#ifdef VERTEX
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vPosition;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vPosition = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uMainTex;
uniform vec3 uViewPosition;
uniform float u_Start;
uniform float u_End;
in vec2 vUv;
in vec4 vColor;
in vec3 vPosition;
out vec4 fragColor;

void main() {
    float height = vPosition.y + uViewPosition.y;
    float reach = max(abs(u_End - u_Start), 0.0001);
    float shown = 1.0 - smoothstep(0.0, 1.0, abs(height - u_Start) / reach);
    fragColor = texture(uMainTex, vUv) * vColor * shown; // premultiplied: colour and alpha fade together
}
#endif
