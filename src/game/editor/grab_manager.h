#pragma once
/// The pool of grab ids that orders held parts on screen: a part claims one when a finger takes it and
/// gives it back when it is let go or destroyed. A held part draws at its own sorting orders plus
/// `InventionController::ON_TOP_SORT_ORDER` plus its id, so the part taken last (the highest free id)
/// draws above the others.
///
///     GrabManager::ClaimID(part);     // part.grabID is 9 for the first held part, then 8 ...
///     GrabManager::ReleaseID(part);   // part.grabID is -1 again
///
/// Ids run from 9 down to 1; 0 is never handed out.

#include <array>

namespace game {

class InventionPart;

class GrabManager {
public:
    /// How many ids the pool holds, 0 included.
    static constexpr int SLOTS = 10;
    /// A part's grab id while no finger holds it.
    static constexpr int NO_ID = -1;

    /// Makes the pool once per run of the program; later calls do nothing.
    static void Init();
    /// Gives the part's current id back, then gives it the highest free one. With none free, the error
    /// is logged and the part's id is -1 (it is still held, only drawn a little lower).
    static void ClaimID(InventionPart& part);
    /// Frees the part's id; nothing when it holds none.
    static void ReleaseID(InventionPart& part);
    /// Frees every id, for tests that boot several engines.
    static void Reset();

private:
    static inline bool _initialized = false;
    /// true = taken.
    static inline std::array<bool, SLOTS> _availableGrabIDs{};
};

} // namespace game
