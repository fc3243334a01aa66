// Painted surfaces: texture times tint, an overlay multiplied over them, lit by the ambient colour and
// the point lights. With white ambient light and no lights, a sprite looks exactly as painted.
// With FROZEN defined (the frozen parts' shader) the sprite is turned to ice instead, and the overlay is
// the frost's crystals.
// blend: premultiplied
// coverage: picture times tint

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

#ifdef FROZEN
// Frost at full power (1): how far the colours go over to ice, and how white the rime and crystals get.
const float ICE_GRADE = 0.65;
const float RIME_WHITE = 0.95;
const float CRYSTAL_WHITE = 1.0;
// The rime's reach inward from the picture's edge, as a share of the sprite's shorter side, and its
// least and most reach in texels, so that it shows on a small cog as on a long plank.
const float RIME_SHARE = 0.06;
const float RIME_MIN_TEXELS = 8.0;
const float RIME_MAX_TEXELS = 22.0;
// The dark outline left outside the rime, texels: the outline of world art is about 7.7 wide.
const float OUTLINE_TEXELS = 7.0;
const float FULL_POWER = 0.7;
const vec3 ICE_DARK = vec3(0.13, 0.24, 0.42);
const vec3 ICE_MID = vec3(0.50, 0.76, 0.95);
const vec3 ICE_LIGHT = vec3(0.90, 0.97, 1.00);
const vec3 RIME = vec3(0.96, 0.99, 1.00);
uniform float u_OverlayPower;

// Coverage of the picture at `uv`; nothing outside it (the texture would repeat).
float Coverage(vec2 uv) {
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) return 0.0;
    return texture(uMainTex, uv).a;
}

// The painted colour `color` (premultiplied) turned to ice at the frost's power.
vec4 Frost(vec4 color) {
    float power = clamp(u_OverlayPower / FULL_POWER, 0.0, 1.0);
    if (color.a <= 0.0 || power <= 0.0) return color;
    vec3 rgb = color.rgb / color.a;

    // Ice: the painted brightness carried over onto a ramp of blues.
    float luma = dot(rgb, vec3(0.299, 0.587, 0.114));
    vec3 ice = luma < 0.5 ? mix(ICE_DARK, ICE_MID, luma * 2.0) : mix(ICE_MID, ICE_LIGHT, luma * 2.0 - 1.0);
    rgb = mix(rgb, ice, ICE_GRADE * power);

    // Rime: near the edge of the picture, where a neighbour at the rime's reach is see-through; the
    // outermost texels stay dark, so the part keeps its outline.
    vec2 size = vec2(textureSize(uMainTex, 0));
    float reach = clamp(min(size.x, size.y) * RIME_SHARE, RIME_MIN_TEXELS, RIME_MAX_TEXELS);
    float inside = 1.0, near = 1.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.785398;
        vec2 d = vec2(cos(angle), sin(angle)) / size;
        inside = min(inside, Coverage(vUv + d * reach));
        inside = min(inside, mix(1.0, Coverage(vUv + d * reach * 0.5), 0.6));
        if (i % 2 == 0) near = min(near, Coverage(vUv + d * OUTLINE_TEXELS));
    }
    float rime = smoothstep(0.85, 0.15, inside) * smoothstep(0.2, 0.9, near);

    float crystal = 0.0;
#ifdef OVERLAY
    vec4 overlay = texture(uOverlayTex, vOverlayUv);
    crystal = overlay.a;
    rime *= 0.8 + 0.4 * overlay.a; // crystals make the rime ragged
    rgb = mix(rgb, overlay.rgb, crystal * CRYSTAL_WHITE * power);
#endif
    rgb = mix(rgb, RIME, clamp(rime, 0.0, 1.0) * RIME_WHITE * power);

    return vec4(rgb * color.a, color.a);
}
#endif

void main() {
    vec4 color = texture(uMainTex, vUv) * vColor;
#if defined(FROZEN)
    color = Frost(color);
#elif defined(OVERLAY)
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
