#pragma once
/// The server's list of one user's uploaded inventions: for each, its id on the server, its slot, the
/// version of the game that made it and when it was uploaded.
///
///     InventionCreationData list("[7 3 4 2026-12-29 14:05:09][9: 5: 4: 2026-12-30 08:00:00]");
///     list.HasInfoAboutInventionInSlot(3) == true
///
/// An entry that does not read as five fields, numbers and a real date and time, is skipped with a log line,
/// and the list then counts as incomplete.

#include <chrono>
#include <string>
#include <vector>

namespace game {

struct InventionCreationInfo {
    std::chrono::system_clock::time_point creationTime;
    int slotId = 0;
    int databaseId = 0;
    int appVersion = 0;
};

class InventionCreationData {
public:
    explicit InventionCreationData(std::string reply);

    bool HasInfoAboutInventionInSlot(int slot) const;
    /// Whether every bit of the reply was read: only whole bracketed entries, each of them understood. A
    /// reply that was cut off or is something else altogether may leave entries out, so nothing may be
    /// deleted on its word.
    bool IsComplete() const { return complete; }

    std::vector<InventionCreationInfo> datas;
    std::string dataString;

private:
    bool complete = true;
};

} // namespace game
