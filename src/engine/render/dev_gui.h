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
/// Widgets can also stand at places of their own, for a screen laid out by hand; rectangles are screen
/// points from the bottom left, as the pointer is:
///
///     gui.Begin(pointer, pointerDown);
///     gui.Typing(Input::TypedText(), Input::KeyDown("Backspace"));
///     gui.BoxAt({16, 16, 1248, 688}, "Chat");
///     gui.TextFieldAt({40, 40, 900, 48}, line);
///     if (gui.ButtonAt({960, 40, 200, 48}, "Send")) Send(line);
///     gui.End();
///
/// Nothing is kept between frames but which slider is being dragged and which text field takes typing.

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

    /// The text size of the widgets from here on, in screen points.
    void SetTextSize(double points) { _textSize = points; }
    /// What was typed this frame, for the text field that has the focus; call after `Begin`.
    void Typing(std::string_view typed, bool backspace);
    /// A panel with its title along its top.
    void BoxAt(const Rect& rect, std::string_view title);
    void LabelAt(const Rect& rect, std::string_view text);
    /// True in the frame the pointer is released over it.
    bool ButtonAt(const Rect& rect, std::string_view text);
    /// A one-line field: a press on it gives it the focus (a press elsewhere takes it away), and then it
    /// takes what is typed. True when `text` changed.
    bool TextFieldAt(const Rect& rect, std::string& text);
    /// Rows of text that keep to their rectangle: when they are more than fit, the last ones show, as a
    /// view scrolled to its end.
    void TextAreaAt(const Rect& rect, std::string_view text);
    /// Rows that fit into `height` at the present text size.
    int RowsThatFit(double height) const;

    static constexpr double ROW_HEIGHT = 40; // screen points per widget
    static constexpr double WIDTH = 320;     // screen points
    static constexpr double MARGIN = 16;     // from the screen's top left, and between rows
    static constexpr double TEXT_SIZE = 20;  // screen points
    /// A row of text is this many times the text size high.
    static constexpr double LINE_HEIGHT = 1.25;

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
    double _textSize = TEXT_SIZE;
    Color _ink = Color::Hex(0xfff4e0);
    int _focus = -1; // the text field that takes typing, by its place among the frame's widgets
    std::string _typed;
    bool _backspace = false;
};

} // namespace engine
