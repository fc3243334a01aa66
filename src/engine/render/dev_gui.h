#pragma once
/// A tiny immediate-mode layer for developer screens: labels, buttons and sliders stacked down the left
/// of the screen, drawn over everything.
///
///     gui.Begin(pointer, pointerDown);
///     gui.Label("Physics");
///     if (gui.Button("Reset")) Reset();
///     gui.Slider("Gravity", gravity, 0, 20);
///     gui.End();  // after the cameras have drawn: in a handler of `RenderSystem::drawOverlay`
///
/// Nothing is kept between frames but which slider is being dragged.

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/text_layout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font;

class DevGui {
public:
    DevGui();

    /// Starts a frame; the pointer is in screen points from the bottom left.
    void Begin(const Vec2& pointer, bool pointerDown);
    void Label(std::string_view text);
    /// True in the frame the pointer is released over it.
    bool Button(std::string_view text);
    /// Drags `value` between `min` and `max`; true when it changed.
    bool Slider(std::string_view label, float& value, float min, float max);
    /// Draws the frame's widgets over the screen (needs a graphics device; without one it only forgets them).
    void End();

    static constexpr double ROW_HEIGHT = 40; // screen points per widget
    static constexpr double WIDTH = 320;     // screen points
    static constexpr double MARGIN = 16;     // from the screen's top left, and between rows
    static constexpr double TEXT_SIZE = 20;  // screen points

private:
    Rect NextRow();
    void Box(const Rect& rect, const Color& color);
    void Text(const Rect& rect, std::string_view text, TextAlignment alignment);

    std::shared_ptr<Font> _font;
    Material _material{"Unlit"};
    DrawList _list;
    TextLayout _layout;
    Vec2 _pointer{0};
    bool _down = false, _wasDown = false;
    double _y = 0;
    int _widget = 0, _dragging = -1;
};

} // namespace engine
