/*
 * Parses the server's bracketed list into records and keeps track of whether the whole reply made
 * sense. The constructor first scans the brackets, then splits the text into entries and turns
 * each one's five fields into numbers and a moment. A bad entry is left out and clears the
 * complete flag, while the good ones around it are kept. The flag is never set back to true, so
 * one fault anywhere marks the whole list.
 */
#include "game/online/invention_creation_data.h"
#include "game/online/text_pieces.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace game {

namespace {

// Drops colons first, so "9:" reads as 9. The whole text must then be one int: "7a", an empty text
// and a number too big for an int all give nothing.
std::optional<int> Number(std::string text) {
    std::erase(text, ':');
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "2026-12-29" and "14:05:09" as a moment, read as universal time; nothing for a date that does not exist.
std::optional<std::chrono::system_clock::time_point> Moment(const std::string& date, const std::string& time) {
    const std::vector<std::string> ymd = SplitAtAny(date, "-"), hms = SplitAtAny(time, ":");
    if (ymd.size() != 3 || hms.size() != 3) return std::nullopt;
    std::optional<int> parts[6];
    for (int i = 0; i < 3; ++i) {
        parts[i] = Number(ymd[i]);
        parts[3 + i] = Number(hms[i]);
    }
    for (const auto& part : parts)
        if (!part) return std::nullopt;
    using namespace std::chrono;
    const year_month_day day{year(*parts[0]), month(unsigned(*parts[1])), std::chrono::day(unsigned(*parts[2]))};
    // Second 60, a leap second, is let through and rolls over: 23:59:60 comes out as midnight of
    // the next day.
    if (!day.ok() || *parts[3] < 0 || *parts[3] > 23 || *parts[4] < 0 || *parts[4] > 59 || *parts[5] < 0 ||
        *parts[5] > 60)
        return std::nullopt;
    return sys_days(day) + hours(*parts[3]) + minutes(*parts[4]) + seconds(*parts[5]);
}

constexpr int MAX_SLOT = 16; // a user's save slots; also keeps a slot inside its user's invention keys

} // namespace

InventionCreationData::InventionCreationData(std::string reply) : dataString(std::move(reply)) {
    bool inside = false;
    // The split below cannot tell a cut-off entry from a whole one. "[7 3 4 2026-12-29 14:05:0"
    // still yields five good fields and is added to the list; only this scan, ending inside a
    // bracket, marks the reply as incomplete.
    for (const char c : dataString) {
        if (c == '[' || c == ']') {
            if (inside == (c == '[')) complete = false; // nested, or closed without opening
            inside = c == '[';
        } else if (!inside && !std::isspace(static_cast<unsigned char>(c))) {
            complete = false;
        }
    }
    if (inside) complete = false;
    for (const std::string& entry : SplitAtAny(dataString, "[]")) {
        if (std::all_of(entry.begin(), entry.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
            continue; // the blanks and line ends between entries
        const std::vector<std::string> fields = SplitAtAny(entry, " ");
        if (fields.size() != 5) {
            complete = false;
            continue;
        }
        const std::optional<int> id = Number(fields[0]), slot = Number(fields[1]), version = Number(fields[2]);
        const auto created = Moment(fields[3], fields[4]);
        if (!id || !slot || *slot < 1 || *slot > MAX_SLOT || !version || !created) {
            engine::Log::Warn("An invention list entry that is not one was skipped: [{}]", entry);
            complete = false;
            continue;
        }
        // The reply gives id, slot, version, but the record holds the time first, then slot, id,
        // version. Entries stay in the reply's order, and two for the same slot are both kept.
        datas.push_back({*created, *slot, *id, *version});
    }
}

bool InventionCreationData::HasInfoAboutInventionInSlot(int slot) const {
    return std::any_of(datas.begin(), datas.end(),
                       [slot](const InventionCreationInfo& info) { return info.slotId == slot; });
}

} // namespace game
