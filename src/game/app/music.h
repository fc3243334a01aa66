#pragma once
/// The pieces of music, by name, under `PATH`.

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace game {

class Music {
public:
    static constexpr std::string_view PATH = "Sound/Music/";
    static constexpr const char* MENU = "Menu";
    static constexpr const char* CHAPTER1 = "Chapter1";
    static constexpr const char* CHAPTER2 = "Chapter2";
    static constexpr const char* CHAPTER3 = "Chapter3";
    static constexpr const char* CHAPTER4 = "Chapter4";
    static constexpr const char* CHAPTER5 = "Chapter5";
    static constexpr const char* CHAPTER6 = "Chapter6";
    static constexpr const char* CHAPTER7 = "Chapter7";
    static constexpr const char* CHAPTER7Night = "Chapter7Night";

    /// The piece of that name, or none, with an error logged, when there is no such piece.
    static std::shared_ptr<const engine::AudioClip> Load(std::string_view key);
};

} // namespace game
