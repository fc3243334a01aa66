#pragma once

namespace game {

/// What a hint bubble points at: it chooses the bubble's words and where it places itself.
enum class HintType {
    StartButton = 0,    // the start/stop button's own hint, with its localized words
    PlayModeButton = 1, // the function menu's play-mode button
    EditModeButton = 2, // the function menu's edit-mode button
    Inventory = 3,      // the tray's Inventory tab (set in a template only)
    FriendsList = 4,    // the friends list (set in a template only)
    tutorialStartButton = 5,
    tutorialStopButton = 6,
    tutorialInventory = 7,
    tutorialCheese = 8,
    tutorialPhysicsTab = 9,
    tutorialBallIntroduction = 10,
    tutorialBallPlacementIntroduction = 11,
    tutorialConsequenceTab = 12,
    tutorialOldLadyIntroduction = 13,
    tutorialOldLadyPlacementIntroduction = 14,
    tutorialOldLadyPickBallIntroduction = 15,
    tutorialHorizontalPlatformToInventionTabDrag = 16,
    tutorialInventionTab = 17,
    tutorialFunctionMenu = 18,
    tutorialFunctionMenuSave = 19,
    tutorialIntroductionTutorial = 20,
    tutorialFunctionMenuPlayMode = 21,
};

/// Which way a hint bubble's arrow points; the text is anchored on the arrow's side.
enum class HintDirectionType {
    none = 0,        // no arrow of its own: the bubble keeps the place and the words its creator gave it
    upleft = 1,      // arrow "UL"
    upright = 2,     // arrow "UR"
    downleft = 3,    // arrow "DL"
    downright = 4,   // arrow "DR"
    centermidle = 5, // no arrow, centred
};

} // namespace game
