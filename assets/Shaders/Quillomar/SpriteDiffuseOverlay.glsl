// Frozen parts: the painted sprite turned to ice. Its colours cool to a blue ramp (dark stays dark, so
// the outline still reads), a rim of rime whitens it where its picture ends, and the tiled frost overlay
// lays white crystals across it. `_OverlayPower` is the strength: 0.7 when the part freezes, falling to
// 0 as it thaws; at 0 the sprite looks exactly as painted. Lit by the ambient colour and the point lights.
// same as: Sprite
#define FROZEN
