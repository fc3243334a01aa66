// Glows that add light to what lies behind them: sparks, flames, shine.
// blend: additive
// same as: Unlit
