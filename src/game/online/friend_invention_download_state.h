#pragma once
/// What of one friend's slot has been fetched: which version (by its creation time on the server), and
/// whether its text and its picture arrived.

#include <chrono>
#include <string_view>

namespace game {

struct FriendInventionDownloadState {
    static constexpr std::string_view NRBF_CLASS = "FriendInventionDownloadState";
    std::chrono::system_clock::time_point timeStamp;
    int slotId = 0;
    bool inventionDataDownloaded = false;
    bool screenshotDownloaded = false;

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("timeStamp", timeStamp)("slotId", slotId)("inventionDataDownloaded", inventionDataDownloaded)(
            "screenshotDownloaded", screenshotDownloaded);
    }
    bool operator==(const FriendInventionDownloadState&) const = default;
};

} // namespace game
