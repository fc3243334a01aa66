// Painted parts: texture times tint, lit by the ambient colour and the point lights.
// same as: Sprite
