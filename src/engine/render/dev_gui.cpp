/*
 * Draws widgets and answers for them in the same call: each records its shapes in `_list` and
 * tests the pointer against its own rectangle. A widget is known only by its number in the order
 * of calls, which `_dragging` and `_focus` keep from frame to frame, so that order must hold while
 * a slider is dragged or a field has the focus. `Begin` comes first and clears the typed text;
 * `Typing` must follow it and precede the text fields, and `End` draws the list.
 */
#include "engine/render/dev_gui.h"

#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "engine/render/graphics_device.h"
#include "engine/render/text_drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr Color PANEL = Color::Hex(0x3b2a24, 0.85f);
constexpr Color HOT = Color::Hex(0x6b4a3a, 0.95f);
constexpr Color TRACK = Color::Hex(0x1e1512, 0.9f);
constexpr Color KNOB = Color::Hex(0xd9a441);
constexpr Color FIELD = Color::Hex(0xfff4e0, 0.95f);
constexpr Color FIELD_INK = Color::Hex(0x3b2a24);
constexpr Color INK = Color::Hex(0xfff4e0);
constexpr int GUI_ORDER = 1 << 30; // over everything

// One world unit is one screen point: 360 either side of y 360 covers 0 to 720, and the aspect
// makes x cover 0 to 1280. Shapes at z 0 lie 1 unit in front, between the clip planes.
CameraView ScreenView() {
    CameraView view;
    view.projection = ProjectionKind::Orthographic;
    view.orthographicSize = 360;
    view.position = {640, 360, -1};
    view.nearClip = 0.01;
    view.farClip = 10;
    view.pixelRect = {0, 0, 1280, 720};
    return view;
}
} // namespace

DevGui::DevGui() : _font(Font::Default()) {}

void DevGui::Begin(const Vec2& pointer, bool pointerDown) {
    _pointer = pointer;
    // The old state must be saved before it is overwritten: down now but not before is a press,
    // the reverse a release.
    _wasDown = _down;
    _down = pointerDown;
    _y = 720 - MARGIN;
    _widget = 0;
    _typed.clear();
    _backspace = false;
    // Widget numbers start at 1, so -1 matches none.
    if (!_down) _dragging = -1;
    const GraphicsDevice* device = GraphicsDevice::Current();
    _list.Begin(ScreenView(), {}, nullptr, device ? device->PixelsPerPoint() : 1.0);
}

Rect DevGui::NextRow() {
    // Rows go down from the top edge as y counts from the bottom; the 4 points taken off the
    // height are the gap between rows.
    _y -= ROW_HEIGHT;
    const Rect row{MARGIN, _y, WIDTH, ROW_HEIGHT - 4};
    ++_widget;
    return row;
}

void DevGui::Box(const Rect& r, const Color& color) {
    _list.BeginShape(_material, GUI_ORDER, {r.x, r.y, 0});
    const Vec3 corners[4] = {
        {r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    _list.AddQuad(corners, {0, 0, 1, 1}, color);
}

void DevGui::Text(const Rect& r, std::string_view text, TextAlignment alignment) {
    // Without a font only the text is left out; boxes and pointer answers still work.
    if (!_font) return;
    const TextAnchor anchor = alignment == TextAlignment::Center ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft;
    _layout.Build(*_font, text, {anchor, alignment, 1});
    const double x = alignment == TextAlignment::Center ? r.x + r.width / 2 : r.x + 10;
    const Mat4 emToWorld = math::Compose({x, r.y + r.height / 2, 0}, Quat(1, 0, 0, 0), Vec3(_textSize));
    DrawText(_list, *_font, _layout, emToWorld, _material, _ink, GUI_ORDER);
}

void DevGui::Label(std::string_view text) {
    const Rect row = NextRow();
    Text(row, text, TextAlignment::Left);
}

bool DevGui::Button(std::string_view text) {
    const Rect row = NextRow();
    const bool over = row.Contains(_pointer);
    Box(row, over ? HOT : PANEL);
    Text(row, text, TextAlignment::Center);
    // The click comes in the single frame of the release, with the pointer still over the row.
    return over && _wasDown && !_down;
}

bool DevGui::Slider(std::string_view label, float& value, float min, float max) {
    const Rect row = NextRow();
    Box(row, PANEL);
    const Rect track{row.x + WIDTH * 0.5, row.y + row.height / 2 - 4, WIDTH * 0.5 - 12, 8};
    Box(track, TRACK);
    // A drag starts only with a press inside the row, then follows the pointer even outside it
    // until the release.
    if (_down && !_wasDown && row.Contains(_pointer)) _dragging = _widget;
    bool changed = false;
    // An empty range leaves the value alone. From 0 to 10, a pointer a quarter along the track
    // gives 2.5.
    if (_dragging == _widget && max > min) {
        const double t = math::Clamp01((_pointer.x - track.x) / track.width);
        const float next = float(min + (max - min) * t);
        changed = next != value;
        value = next;
    }
    const double t = max > min ? math::Clamp01((value - min) / (max - min)) : 0;
    // Half the knob's 12 points are taken off to centre it on the value.
    Box({track.x + track.width * t - 6, row.y + 6, 12, row.height - 12}, KNOB);
    Text({row.x, row.y, WIDTH * 0.5, row.height}, fmt::format("{} {:.2f}", label, value), TextAlignment::Left);
    return changed;
}

void DevGui::Typing(std::string_view typed, bool backspace) {
    _typed = typed;
    _backspace = backspace;
}

void DevGui::BoxAt(const Rect& rect, std::string_view title) {
    // Boxes and labels take a number too, so adding one shifts the numbers of all widgets after
    // it.
    ++_widget;
    Box(rect, PANEL);
    const double row = _textSize * LINE_HEIGHT;
    Text({rect.x, rect.y + rect.height - row, rect.width, row}, title, TextAlignment::Center);
}

void DevGui::LabelAt(const Rect& rect, std::string_view text) {
    ++_widget;
    Text(rect, text, TextAlignment::Left);
}

bool DevGui::ButtonAt(const Rect& rect, std::string_view text) {
    ++_widget;
    const bool over = rect.Contains(_pointer);
    Box(rect, over ? HOT : PANEL);
    Text(rect, text, TextAlignment::Center);
    return over && _wasDown && !_down;
}

bool DevGui::TextFieldAt(const Rect& rect, std::string& text) {
    const int id = ++_widget;
    // Focus changes only on a press. A field gives up only its own focus: if field 2 has just
    // taken it, field 3 sees a number that is not its own and leaves it.
    if (_down && !_wasDown) {
        if (rect.Contains(_pointer))
            _focus = id;
        else if (_focus == id)
            _focus = -1;
    }
    // Compared as a whole at the end, so erasing a "b" and typing "b" in one frame counts as no
    // change.
    const std::string before = text;
    if (_focus == id) {
        if (_backspace) utf8::EraseLast(text);
        for (const char c : _typed)
            if (c != '\n' && c != '\r') text += c;
    }
    Box(rect, FIELD);
    // `Text` draws with this shared colour, so it must be put back or later widgets would be
    // written in the field's dark ink.
    _ink = FIELD_INK;
    Text(rect, _focus == id ? text + "|" : text, TextAlignment::Left);
    _ink = INK;
    return text != before;
}

int DevGui::RowsThatFit(double height) const { return std::max(0, int(height / (_textSize * LINE_HEIGHT))); }

void DevGui::TextAreaAt(const Rect& rect, std::string_view text) {
    ++_widget;
    std::vector<std::string_view> rows;
    // The `<=` keeps a last empty row: "a\n" gives "a" and "", and an empty text gives one empty
    // row.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        rows.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const int shown = std::min<int>(RowsThatFit(rect.height), int(rows.size()));
    const double row = _textSize * LINE_HEIGHT;
    for (int i = 0; i < shown; ++i) {
        // The end of the text is shown: of 10 rows where 4 fit, these are rows 6 to 9, counted
        // from 0.
        const std::string_view line = rows[rows.size() - shown + i];
        Text({rect.x, rect.y + rect.height - row * (i + 1), rect.width, row}, line, TextAlignment::Left);
    }
}

void DevGui::End() {
    // With no device the list is begun anew instead of drawn.
    if (GraphicsDevice::Current())
        _list.Draw();
    else
        _list.Begin(ScreenView(), {});
}

} // namespace engine
