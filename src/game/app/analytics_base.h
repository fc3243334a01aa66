#pragma once
/// Where the game's analytics events go. This build keeps no analytics: every sink takes its event and
/// records nothing, so that the game can report what the player does without any service behind it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace game {

class AnalyticsBase {
public:
    /// One parameter of an event.
    using Value = std::variant<std::string, int, bool, float>;
    using EventData = std::map<std::string, Value, std::less<>>;

    static inline std::string analyticsPrefix = "AN_";

    static void AnalyticsEvent(std::string_view eventName, const EventData& eventData) {}
    static void SimpleEvent(std::string_view eventName) {}
    static void SimpleEvent(std::string_view eventName, std::string_view key, std::string_view value) {}
    static void SimpleEvent(std::string_view eventName, std::string_view key, int value) {}
    static void SimpleEvent(std::string_view eventName, std::string_view key, bool value) {}
    static void PressedButtonEvent(std::string_view eventName, std::string_view value) {}
    static void OneShotPressedButtonEvent(std::string_view eventName, std::string_view value) {}
    /// Whether the event was sent for the first time; never, as nothing is sent.
    static bool OneShotEvent(std::string_view eventName, const EventData& eventData) { return false; }

    /// Whole seconds since 1970-01-01 00:00:00 UTC, truncated to 32 bits.
    static int32_t UnixTimeStampNow();
};

} // namespace game
