// A flat tint whose alpha fades it in and out: dimming planes and fade planes.
// same as: Unlit
