#pragma once

namespace game {

/// What a part is to the invention, which decides how it takes part in a run.
enum class InventionPartType {
    undefined = 0,   // not set: its pose and bodies are left alone at start and stop
    levelObject = 1, // fixed by the level (or a played invention): the player cannot move it
    placeable = 2,   // placed by the player, or movable by them
    spawned = 3,     // made during a run; destroyed when the run stops or it falls out of play
};

/// The kind of part, where behaviour depends on it; equal kinds snap to each other.
enum class InventionPartLogicType {
    general = 0,
    rope = 1,
    belt = 2,
    beltConnection = 3,
    runHero = 4,
    balloon = 5,
    pipe = 6,
    buildingBlock = 7,
    platform = 8,
    domino = 9,
    cardboardBox = 10,
    metalBox = 11,
    cookooClock = 12,
    toyBuildingBlock = 13,
    timerClock = 14,
    dynamiteTimer = 15,
    bag = 16,
    egg = 17,
};

/// Whether a part is lying where it was put or is held by a finger.
enum class InventionPartState { undefined = 0, placed = 1, grabbed = 2 };

/// Set by templates; nothing in the game reads it.
enum class InventionGoalType { none = 0, physicalGoal = 1, logicalGoal = 2 };

/// The kind of end-to-end snapping of a part, and the parts that the editor's tutorials wait for.
enum class SnappingType {
    none = 0,
    migratedBeltConnection = 1,
    migratedPlatform = 2,
    cogPin = 3,
    cheeseTutorial = 4,
    BathingBallTutorial = 5,
    ConsequenceOldLadyTutorial = 6,
};

} // namespace game
