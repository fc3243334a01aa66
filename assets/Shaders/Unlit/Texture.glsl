// A picture times a tint, with no light: plain backgrounds.
// same as: Unlit
