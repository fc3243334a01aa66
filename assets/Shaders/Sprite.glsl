// Painted surfaces: texture times tint, an overlay multiplied over them, lit by the ambient colour and
// the point lights. With white ambient light and no lights, a sprite looks exactly as painted.
// blend: premultiplied

#ifdef VERTEX
uniform mat4 uViewProjection;
out vec2 vUv;
out vec2 vOverlayUv;
out vec4 vColor;
out vec3 vPosition;

void main() {
    vUv = aUv;
    vOverlayUv = aOverlayUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vPosition = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
const int MAX_LIGHTS = 8;
uniform sampler2D uMainTex;
uniform sampler2D uOverlayTex;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightPosition[MAX_LIGHTS];
uniform vec3 uLightColor[MAX_LIGHTS];
uniform float uLightRange[MAX_LIGHTS];
in vec2 vUv;
in vec2 vOverlayUv;
in vec4 vColor;
in vec3 vPosition;
out vec4 fragColor;

void main() {
    vec4 color = texture(uMainTex, vUv) * vColor;
#ifdef OVERLAY
    vec4 overlay = texture(uOverlayTex, vOverlayUv);
    color.rgb *= overlay.rgb + (1.0 - overlay.a);
#endif
    vec3 light = uAmbient;
#ifdef POINT_LIGHTS
    for (int i = 0; i < uLightCount; ++i) {
        float fade = clamp(1.0 - distance(vPosition, uLightPosition[i]) / uLightRange[i], 0.0, 1.0);
        light += uLightColor[i] * fade * fade;
    }
#endif
    fragColor = vec4(color.rgb * light, color.a);
}
#endif
