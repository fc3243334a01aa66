// Frozen parts: the painted sprite under a tiled frost overlay, lit by the ambient colour and the point
// lights.
// same as: Sprite
