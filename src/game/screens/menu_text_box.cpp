#include "game/screens/menu_text_box.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/screens/line_breaks.h"
#include "game/screens/menu_strip_config.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::TextMesh;
using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(MenuTextBox);

namespace {

/// Where a shadow sits when the caller gives no place: a little right of and below the text, behind it.
const Vec3 DEFAULT_SHADOW_OFFSET{3, -3, 0.1};

/// The rows of a text, split at every line feed and every carriage return. Empty rows are kept, so a
/// CR LF pair gives an empty row between its two sides.
std::vector<std::string_view> SplitRows(std::string_view text) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') {
            rows.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    rows.push_back(text.substr(start));
    return rows;
}

std::string Joined(const std::vector<std::string_view>& rows) {
    std::string joined;
    for (std::string_view row : rows) joined += row;
    return joined;
}

/// Breaks rows between words: a word that would end past the box starts a new row, unless it is the
/// first of its row (with `breakBeforeWideFirstWord`, a first word wider than the box gets an empty row
/// above it too). Every word is followed by a blank, the last of a row too.
std::string WrapAtBlanks(const std::vector<std::string_view>& rows, double charWidth, double boxWidth,
                         bool breakBeforeWideFirstWord) {
    std::string result;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string_view row = rows[r];
        double x = 0;
        size_t start = 0;
        for (bool first = true;; first = false) {
            const size_t blank = row.find(' ', start);
            const std::string_view word = row.substr(start, blank == std::string_view::npos ? row.npos : blank - start);
            const double length = double(engine::utf8::Length(word));
            if ((!first || breakBeforeWideFirstWord) && boxWidth < x + charWidth * length) {
                result += '\n';
                x = 0;
            }
            result += word;
            result += ' ';
            x += charWidth * (length + 1);
            if (blank == std::string_view::npos) break;
            start = blank + 1;
        }
        if (r + 1 < rows.size()) result += '\n';
    }
    return result;
}

/// Cuts each row into runs of at most `runLength` characters, at the breaks that Chinese and Japanese allow.
std::string CutIntoRuns(const std::vector<std::string_view>& rows, size_t runLength) {
    std::string result;
    for (size_t r = 0; r < rows.size(); ++r) {
        result += LineBreaks::CutRow(rows[r], runLength);
        if (r + 1 < rows.size()) result += '\n';
    }
    return result;
}

} // namespace

void MenuTextBox::Describe(engine::Fields& fields) {
    fields("textMesh", textMesh)("dropShadowTextMesh", dropShadowTextMesh)("rowHeight", rowHeight)("boxSize", boxSize);
}

SceneObject* MenuTextBox::LoadTextBox(MenuTextBoxTextStyle textStyle) {
    return engine::Templates::Instantiate(TemplateOf(textStyle));
}

MenuTextBox* MenuTextBox::Build(const Vec2& size, MenuTextBoxTextStyle textStyle) {
    SceneObject* object = LoadTextBox(textStyle);
    if (!object) return nullptr;
    auto& box = object->AddComponent<MenuTextBox>();
    box.textMesh = object->GetComponent<TextMesh>();
    if (!box.textMesh) engine::Log::Error("Text style '{}' has no text on its root", TemplateOf(textStyle));
    box.boxSize = size;
    return &box;
}

MenuTextBox* MenuTextBox::Create(const Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle) {
    MenuTextBox* box = Build(size, textStyle);
    if (box) box->SetTextAndWrap(text, true);
    return box;
}

MenuTextBox* MenuTextBox::Create(const Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                                 float fontSize) {
    return Create(size, text, textStyle, fontSize, true);
}

MenuTextBox* MenuTextBox::Create(const Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                                 float fontSize, bool insertLinebreaks) {
    MenuTextBox* box = Build(size, textStyle);
    if (!box) return nullptr;
    if (box->textMesh) box->textMesh->characterSize = fontSize;
    box->SetTextAndWrap(text, insertLinebreaks);
    return box;
}

MenuTextBox* MenuTextBox::Create(const Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                                 const Color& textColor) {
    MenuTextBox* box = Create(size, text, textStyle);
    if (box && box->textMesh) box->textMesh->color = textColor;
    return box;
}

MenuTextBox* MenuTextBox::Create(const Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                                 const Color& textColor, float fontSize) {
    MenuTextBox* box = Create(size, text, textStyle, fontSize);
    if (box && box->textMesh) box->textMesh->color = textColor;
    return box;
}

bool MenuTextBox::IsTextWithoutSpace() {
    const Language language = MenuStripConfig::Instance().LanguageUsed();
    return language == Language::Chinese || language == Language::Japanese;
}

void MenuTextBox::SetTextAndWrap(const std::string& text, bool wrap) {
    if (!textMesh) return;
    textMesh->text = text;
    MeasureRowHeight();
    if (wrap) InsertLinebreaks();
}

void MenuTextBox::UpdateText(const std::string& text) {
    SetTextAndWrap(text, true);
    if (dropShadowTextMesh && textMesh) dropShadowTextMesh->text = textMesh->text;
}

void MenuTextBox::MeasureRowHeight() { rowHeight = float(textMesh->WorldBounds().Size().y); }

void MenuTextBox::InsertLinebreaks() {
    const std::string text = textMesh->text;
    textMesh->text = Joined(SplitRows(text));
    const double measured = textMesh->WorldBounds().Size().x;
    textMesh->text = Wrap(text, measured, boxSize.x, IsTextWithoutSpace());
}

void MenuTextBox::WrapTextMesh(TextMesh& textMesh, double maxWidth) {
    const std::string text = textMesh.text;
    textMesh.text = Joined(SplitRows(text));
    const double measured = textMesh.WorldBounds().Size().x;
    textMesh.text = Wrap(text, measured, maxWidth, IsTextWithoutSpace(), true);
}

std::string MenuTextBox::Wrap(std::string_view text, double measuredWidth, double boxWidth, bool withoutSpace,
                              bool breakBeforeWideFirstWord) {
    const std::vector<std::string_view> rows = SplitRows(text);
    const size_t characters = engine::utf8::Length(Joined(rows));
    if (measuredWidth <= boxWidth || characters == 0) return std::string(text);
    const double charWidth = measuredWidth / double(characters);
    if (!withoutSpace) return WrapAtBlanks(rows, charWidth, boxWidth, breakBeforeWideFirstWord);
    const double fitting = std::floor(boxWidth / charWidth);
    return CutIntoRuns(rows, fitting >= 1 ? size_t(fitting) : 1);
}

void MenuTextBox::AddDropShadow(const Color& shadowColor) { AddDropShadow(shadowColor, DEFAULT_SHADOW_OFFSET); }

void MenuTextBox::AddDropShadow(const Color& shadowColor, const Vec3& shadowLocalPosition) {
    if (!textMesh) return;
    // A copy of the live text, at the text's own world pose, then hung under it: its local pose is then
    // plain, whatever the text's scale.
    SceneObject& copy = SceneObject::Clone(object());
    if (auto* own = copy.GetComponent<MenuTextBox>()) SceneObject::DestroyImmediate(own);
    dropShadowTextMesh = copy.GetComponent<TextMesh>();
    dropShadowTextMesh->text = textMesh->text;
    dropShadowTextMesh->color = shadowColor;
    copy.transform().SetParent(&transform());
    copy.transform().SetLocalPosition(shadowLocalPosition);
}

Vec2 MenuTextBox::GetSize() const {
    if (!textMesh) return Vec2(0);
    return Vec2(textMesh->WorldBounds().Size());
}

void MenuTextBox::RemoveTrailingNewline() {
    if (textMesh && !textMesh->text.empty() && textMesh->text.back() == '\n') textMesh->text.pop_back();
}

} // namespace game
