#pragma once
/// The text behind the on-screen keyboard: what the player has typed into the open field so far.
///
/// The platform's text entry feeds it (typed characters, Backspace, Return, and Escape to cancel); game
/// code reads `Text()` every frame while it is open and stops when `IsDone()` or `IsCanceled()`. Lengths
/// and erasing count characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class ScreenKeyboard {
public:
    /// Opens with `text` already in the field; clears the done and canceled marks.
    void Open(std::string text);
    void Close();
    bool IsOpen() const { return _open; }
    /// Return was pressed since it opened. It stays open until closed.
    bool IsDone() const { return _done; }
    /// The player backed out of typing. It stays open until closed.
    bool IsCanceled() const { return _canceled; }

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Characters (code points) in the text.
    size_t Length() const;

    /// Appends typed UTF-8 text. Ignored while closed or done.
    void Type(std::string_view utf8);
    /// Removes the last character, as Backspace does. Nothing when the text is empty.
    void Erase();
    /// Marks the entry done, as Return does.
    void Finish();
    /// Marks the entry canceled, as Escape does.
    void Cancel();
    /// Still taking typing: open, neither done nor canceled.
    bool IsTyping() const { return _open && !_done && !_canceled; }

private:
    std::string _text;
    bool _open = false;
    bool _done = false;
    bool _canceled = false;
};

} // namespace engine
