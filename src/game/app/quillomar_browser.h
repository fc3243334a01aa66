#pragma once
/// Opens the maker's pages in the in-app browser, under the maker's name, white on black.

#include <string_view>

namespace game {

class QuillomarBrowser {
public:
    static constexpr const char* PAGE_TITLE = "Quillomar";
    static constexpr const char* BAR_BACKGROUND = "#000000";
    static constexpr const char* BAR_TEXT = "#FFFFFF";

    static void OpenURL(std::string_view url);
};

} // namespace game
