#pragma once

namespace game {

/// The heading of a block of the credits. The numbers are those the credits asset is written in.
enum class TitleType {
    CONCEPT_AND_IDEA = 0,
    LEAD_ARTIST = 1,
    LEAD_PROGRAMMER = 2,
    PROGRAMMERS = 3,
    INVENTION_CREATORS = 4,
    SOUND_DESIGN = 5,
    PRODUCER = 6,
    PLATFORM_MANAGER = 7,
    AUDIO_CREDITS = 8,
    SPECIAL_THANKS = 9,
    TESTING = 10,
    MARKETING_GRAPHICS = 11,
};

} // namespace game
