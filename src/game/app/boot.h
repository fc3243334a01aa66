#pragma once
/// The way into the game, in the first scene "Boot": counts the start, applies the edition, makes the
/// cross-promotion object and loads the logo.

#include "engine/scene/component.h"

namespace game {

class Boot : public engine::Component {
public:
    static constexpr const char* BOOT_COUNT_KEY = "BOOT_BootCount";
    static constexpr const char* DEV_SERVERS_KEY = "useDevServers";

    /// How often the game has started before, 0 on a fresh install.
    static int GetNrofBoots();
    void UpdateBootCounter();
    /// Keeps the screen from sleeping on a phone, where nobody touches it while a contraption runs.
    void InitializeAndroid();
    /// The start path of the Windows-store build; false everywhere else.
    bool InitializeMetro();
    void LoadGame();
    /// Makes the persistent cross-promotion object, where cross-promotion is shown.
    static void InitializeCrossPromo();
    /// The desktop store's edition plays full screen: the window fills the display at its own
    /// resolution. The boot scene is gone before its first frame ends, so the render system keeps the
    /// request and switches the window itself.
    static void LateStartSteam();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace game
