/*
 * Edits one UTF-8 string for an open field. Type, Erase, Finish and Cancel act only while
 * IsTyping() holds, so the first Finish or Cancel blocks all four until Open starts afresh.
 */
#include "engine/input/screen_keyboard.h"

#include "engine/core/utf8.h"

namespace engine {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

void ScreenKeyboard::Open(std::string text) {
    _text = std::move(text);
    _open = true;
    _done = false;
    _canceled = false;
}

void ScreenKeyboard::Close() { _open = false; }

size_t ScreenKeyboard::Length() const {
    size_t n = 0;
    // Only the lead byte of a character counts: "é" is C3 A9, and A9 is a continuation byte, so it
    // adds one.
    for (char c : _text) n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

void ScreenKeyboard::Type(std::string_view utf8) {
    if (IsTyping()) _text += utf8;
}

void ScreenKeyboard::Erase() {
    if (IsTyping()) utf8::EraseLast(_text);
}

void ScreenKeyboard::Finish() {
    if (IsTyping()) _done = true;
}

void ScreenKeyboard::Cancel() {
    if (IsTyping()) _canceled = true;
}

} // namespace engine
